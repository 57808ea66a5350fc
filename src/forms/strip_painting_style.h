#pragma once
// The program's widget style: the platform's own, except that in Fusion,
// Qt's own style on Linux desktops, a scroll bar is painted strip by strip
// (see raster_strips.h), each strip into an image of its own that is then
// copied to the bar. Fusion fills a scroll bar with a gradient, a span per
// row, and draws its edges in translucent colours, which Qt blends a span
// per pixel where a window's region clips them: the edges of a tall or wide
// bar went to the thread pool. In an image of its own a strip has at most 64
// rows, and Qt writes its lines straight into the pixels. A clip of the strip
// on the window's painter would not do: the style sets clips of its own.

#include <QProxyStyle>

namespace tarvik {

class StripPaintingStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;

private:
    bool drawn_alike_in_strips() const;
};

// Makes the application's style paint in strips, once; the style it had
// stays the one drawn.
void use_strip_painting_style();

}  // namespace tarvik
