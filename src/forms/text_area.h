#pragma once
// A multi-line text box with a vertical scroll bar, for texts to read.

#include "forms/control.h"

class QPlainTextEdit;

namespace tarvik {

class TextArea : public Control {
public:
    TextArea(ParentRef parent, TwipRect geometry);

    std::string text() const;
    // Line breaks may be CR LF, CR or LF.
    void set_text(const std::string& text);
    void set_locked(bool locked);

private:
    QPlainTextEdit& edit() const;
};

}  // namespace tarvik
