#include "forms/scroll_bar.h"

#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

namespace tarvik {

ScrollBar::ScrollBar(ParentRef parent, TwipRect geometry, ScrollOrientation orientation)
    : Control(
          new QScrollBar(orientation == ScrollOrientation::Vertical ? Qt::Vertical : Qt::Horizontal, parent.widget()),
          parent, geometry) {
    // A dragged thumb changes the value when it is released.
    bar().setTracking(false);
    bar().setSingleStep(1);
    bar().setPageStep(1);
    apply_range();
    QObject::connect(&bar(), &QScrollBar::valueChanged, &bar(),
                     [this](int qt_value) { take_value(qt_value * direction()); });
}

QScrollBar& ScrollBar::bar() const { return static_cast<QScrollBar&>(*widget()); }

void ScrollBar::set_min(int min) {
    min_ = min;
    apply_range();
}

void ScrollBar::set_max(int max) {
    max_ = max;
    apply_range();
}

void ScrollBar::apply_range() {
    {
        const QSignalBlocker quiet(&bar());
        bar().setRange(std::min(min_ * direction(), max_ * direction()),
                       std::max(min_ * direction(), max_ * direction()));
        bar().setValue(value_ * direction());
    }
    take_value(bar().value() * direction());
}

void ScrollBar::set_value(int value) { bar().setValue(value * direction()); }

void ScrollBar::take_value(int value) {
    if (value == value_) return;
    value_ = value;
    if (on_change) on_change();
}

int ScrollBar::small_change() const { return bar().singleStep(); }

void ScrollBar::set_small_change(int step) { bar().setSingleStep(step); }

int ScrollBar::large_change() const { return bar().pageStep(); }

void ScrollBar::set_large_change(int step) { bar().setPageStep(step); }

}  // namespace tarvik
