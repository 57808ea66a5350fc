#pragma once
// The program's widget style: the platform's own, except that scroll bars
// are painted strip by strip (see raster_strips.h), each strip through a
// clip of its own rectangle. The styles draw a scroll bar's groove with a
// gradient, a fill of a span per row, and its edges in translucent colours:
// through a clip of one rectangle Qt writes such lines straight into the
// pixels, else it blends them a span per pixel, several hundred spans for
// the edge of a wide bar.

#include <QProxyStyle>

namespace tarvik {

class StripPaintingStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
};

// Makes the application's style paint in strips, once; the style it had
// stays the one drawn.
void use_strip_painting_style();

}  // namespace tarvik
