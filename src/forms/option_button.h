#pragma once
// An option button. The options of one container form a group in which at
// most one is selected. Selecting an option, by the user or by the program,
// runs its click handler at once (also while it is disabled); deselecting
// runs nothing, and selecting the selected option again runs nothing. A
// mouse release reaches the MouseUp handler after the option has taken it.

#include "forms/control.h"

class QRadioButton;

namespace tarvik {

class OptionButton : public Control {
public:
    OptionButton(ParentRef parent, const std::string& caption, TwipRect geometry);

    std::string caption() const;
    void set_caption(const std::string& caption);
    bool value() const;
    void set_value(bool selected);

    std::function<void()> on_click;

private:
    QRadioButton& option() const;
};

}  // namespace tarvik
