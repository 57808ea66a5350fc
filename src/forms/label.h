#pragma once
// A label: a caption that wraps within its width, or sizes itself to its text.

#include "forms/control.h"

class QLabel;

namespace tarvik {

enum class TextAlignment { Left, Right, Center };

class Label : public Control {
public:
    Label(ParentRef parent, const std::string& caption, TwipRect geometry);

    std::string caption() const;
    void set_caption(const std::string& caption);
    void set_alignment(TextAlignment alignment);
    // A label that sizes itself keeps its left and top and takes the size of its text.
    void set_auto_size(bool auto_size);
    // The width the caption takes on one line, in twips.
    double text_width() const;
    // A single line around the label.
    void set_border(bool border);
    bool border() const { return border_; }
    // The width the caption takes on one line, border included, in twips.
    double one_line_width() const;

    std::function<void()> on_click;

protected:
    void clicked_by_mouse() override;
    void apply_font() override;

private:
    QLabel& label() const;
    void fit_to_text();

    bool auto_size_ = false;
    bool border_ = false;
};

}  // namespace tarvik
