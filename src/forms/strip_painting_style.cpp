#include "forms/strip_painting_style.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleOption>

#include "forms/raster_strips.h"

namespace tarvik {

void StripPaintingStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                            QPainter* painter, const QWidget* widget) const {
    if (control != CC_ScrollBar || !drawn_alike_in_strips()) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const qreal ratio = painter->device()->devicePixelRatio();
    for_each_strip(option->rect, [&](const QRect& strip) {
        QImage image(strip.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        {
            QPainter strip_painter(&image);
            strip_painter.translate(-strip.topLeft());
            // The hints and font the style finds on the window's painter.
            strip_painter.setRenderHints(painter->renderHints());
            strip_painter.setFont(painter->font());
            // Lines through a clip of one rectangle are written pixel by pixel.
            strip_painter.setClipRect(strip);
            QProxyStyle::drawComplexControl(control, option, &strip_painter, widget);
        }
        painter->drawImage(strip.topLeft(), image);
    });
}

// Fusion, Qt's own style on Linux desktops, draws a scroll bar the same strip
// by strip. The Windows style lays its patterns from where its painter
// starts and would draw some pixels otherwise; other styles are untried.
bool StripPaintingStyle::drawn_alike_in_strips() const {
    return baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

void use_strip_painting_style() {
    QStyle* style = QApplication::style();
    if (dynamic_cast<StripPaintingStyle*>(style) != nullptr) return;
    // The proxy takes the style in force as its base and owns it from here.
    QApplication::setStyle(new StripPaintingStyle(style));
}

}  // namespace tarvik
