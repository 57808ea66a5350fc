#include "forms/strip_painting_style.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>

#include "forms/raster_strips.h"

namespace tarvik {

void StripPaintingStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                            QPainter* painter, const QWidget* widget) const {
    if (control != CC_ScrollBar) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QRect area =
        painter->hasClipping() ? option->rect & painter->clipBoundingRect().toAlignedRect() : option->rect;
    for_each_strip(area, [&](const QRect& strip) {
        painter->save();
        painter->setClipRect(strip, Qt::IntersectClip);
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        painter->restore();
    });
}

void use_strip_painting_style() {
    QStyle* style = QApplication::style();
    if (dynamic_cast<StripPaintingStyle*>(style) != nullptr) return;
    // The proxy takes the style in force as its base and owns it from here.
    QApplication::setStyle(new StripPaintingStyle(style));
}

}  // namespace tarvik
