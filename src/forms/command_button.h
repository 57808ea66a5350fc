#pragma once
// A command button. A caption wider than the button wraps at its blanks
// onto further lines, centred, as the buttons of the window designs do.

#include "forms/control.h"

class QPushButton;

namespace tarvik {

class CommandButton : public Control {
public:
    CommandButton(ParentRef parent, const std::string& caption, TwipRect geometry);

    // The caption as set, whatever lines it is shown on.
    std::string caption() const { return caption_; }
    void set_caption(const std::string& caption);

    // Presses the button as the user would: nothing happens while it is disabled.
    void click();

    std::function<void()> on_click;

protected:
    bool handle_event(QWidget* source, QEvent& event) override;

private:
    QPushButton& button() const;
    void wrap_caption();

    std::string caption_;
};

}  // namespace tarvik
