#pragma once
// A vertical or horizontal scroll bar running from min (top or left end) to
// max (bottom or right end); a min above the max reverses the direction. Its
// change handler runs whenever the value changes: an arrow, a click on the
// track, the release of the dragged thumb, or a value set by the program.

#include "forms/control.h"

class QScrollBar;

namespace tarvik {

enum class ScrollOrientation { Vertical, Horizontal };

class ScrollBar : public Control {
public:
    ScrollBar(ParentRef parent, TwipRect geometry, ScrollOrientation orientation);

    int min() const { return min_; }
    int max() const { return max_; }
    void set_min(int min);
    void set_max(int max);
    int value() const { return value_; }
    // A value outside the range is moved to its nearer end.
    void set_value(int value);
    int small_change() const;
    void set_small_change(int step);
    int large_change() const;
    void set_large_change(int step);

    std::function<void()> on_change;

private:
    QScrollBar& bar() const;
    // Qt runs its bars from the smaller to the larger value; a reversed bar
    // is kept there as the negated range.
    int direction() const { return min_ <= max_ ? 1 : -1; }
    void apply_range();
    void take_value(int value);

    int min_ = 0;
    int max_ = 32767;
    int value_ = 0;
};

}  // namespace tarvik
