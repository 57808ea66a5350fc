#pragma once
// A check box with the value 0 (clear) or 1 (ticked). Its click handler runs
// whenever the value changes, by the user or by the program: a value set in
// code runs the handler at once, before the assignment returns, also while
// the box is disabled.

#include "forms/control.h"

class QCheckBox;

namespace tarvik {

class CheckBox : public Control {
public:
    CheckBox(ParentRef parent, const std::string& caption, TwipRect geometry);

    std::string caption() const;
    void set_caption(const std::string& caption);
    int value() const;
    void set_value(int value);

    std::function<void()> on_click;

private:
    QCheckBox& box() const;
};

}  // namespace tarvik
