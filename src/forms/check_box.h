#pragma once
// A check box with the value 0 (clear) or 1 (ticked). Its click handler runs
// whenever the value changes, by the user or by the program: a value set in
// code runs the handler at once, before the assignment returns, also while
// the box is disabled. A mouse release reaches the MouseUp handler after the
// box has taken it, so the handler sees the value a click gave the box.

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

protected:
    bool handle_event(QWidget* source, QEvent& event) override;

private:
    QCheckBox& box() const;

    bool releasing_ = false;
};

}  // namespace tarvik
