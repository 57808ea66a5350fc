#pragma once
// A one-line text box. Its change handler runs whenever the text changes,
// typed or set by the program.

#include "forms/control.h"

class QLineEdit;

namespace tarvik {

class TextBox : public Control {
public:
    TextBox(ParentRef parent, const std::string& text, TwipRect geometry);

    std::string text() const;
    void set_text(const std::string& text);
    // A locked box shows its text but takes no typing.
    void set_locked(bool locked);

    std::function<void()> on_change;

private:
    QLineEdit& edit() const;
};

}  // namespace tarvik
