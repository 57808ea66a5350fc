#pragma once
// A multi-line text box with a vertical scroll bar. Its words wrap at
// blanks; a text with a word longer than some lines wraps anywhere, since
// Qt's word wrap takes time of the square of a word's length (a line of
// 100 kB without a blank: seconds at every change).

#include <cstdint>
#include <functional>

#include "forms/control.h"

class QPlainTextEdit;
class QString;

namespace tarvik {

class TextArea : public Control {
public:
    TextArea(ParentRef parent, TwipRect geometry);

    std::string text() const;
    // Line breaks may be CR LF, CR or LF.
    void set_text(const std::string& text);
    void set_locked(bool locked);

    // The most bytes (UTF-8) the text may hold. Text typed, pasted or dropped
    // that would make it longer is refused whole, before it is laid out, and
    // on_refused runs with the bytes still free and those of the text.
    // Unset: any length.
    std::function<std::uintmax_t()> most_bytes;
    std::function<void(std::uintmax_t free, std::uintmax_t offered)> on_refused;

private:
    QPlainTextEdit& edit() const;
    // Whether `inserted`, put over the selection, leaves the text within most_bytes.
    bool admits(const QString& text_after, const QString& inserted);
};

}  // namespace tarvik
