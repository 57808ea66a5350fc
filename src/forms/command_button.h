#pragma once
// A command button.

#include "forms/control.h"

class QPushButton;

namespace tarvik {

class CommandButton : public Control {
public:
    CommandButton(ParentRef parent, const std::string& caption, TwipRect geometry);

    std::string caption() const;
    void set_caption(const std::string& caption);

    // Presses the button as the user would: nothing happens while it is disabled.
    void click();

    std::function<void()> on_click;

private:
    QPushButton& button() const;
};

}  // namespace tarvik
