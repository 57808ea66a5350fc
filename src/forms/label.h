#pragma once
// A label: a caption that wraps within its width, at blanks only, or sizes
// itself to its text.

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
    // A name on one line: where it does not fit, its start and its end with
    // "…" between them, the blanks around it kept; the caption keeps it whole.
    void set_elide_middle(bool elide);
    // The width the caption takes on one line, border included, in twips.
    double text_width() const;
    // The gap kept between this label's text and a neighbour's: a blank of its font, in twips.
    double text_gap() const;
    // A single line around the label.
    void set_border(bool border);
    bool border() const { return border_; }

    std::function<void()> on_click;

protected:
    void clicked_by_mouse() override;
    void apply_font() override;
    bool handle_event(QWidget* source, QEvent& event) override;

private:
    QLabel& label() const;
    void fit_to_text();
    void show_caption();

    std::string caption_;
    bool auto_size_ = false;
    bool elide_middle_ = false;
    bool border_ = false;
};

}  // namespace tarvik
