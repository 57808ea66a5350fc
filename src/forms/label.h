#pragma once
// A label: a caption that wraps within its width, at blanks only, or sizes
// itself to its text.

#include "forms/control.h"

class QFont;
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
    // A caption wider than the label drawn in letters narrowed just enough
    // to stand whole on one line within it (down to half their width): a
    // number in a narrow place of a design. The font's own letters where
    // the caption fits.
    void set_narrowed_to_fit(bool narrowed);
    // As wide as the whole caption on one line, ending at `right` at most (in
    // its container's twips), and as high as the line.
    void fit_to_caption_within(double right);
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
    void geometry_changed() override;

private:
    QLabel& label() const;
    void fit_to_text();
    void show_caption();
    void narrow_to_fit();
    // Captions that stand on one line do not wrap.
    void wrap_unless_on_one_line();
    double text_width_in(const QFont& font) const;
    // The text shown stands whole on one line within the label.
    bool fits_its_text() const;

    std::string caption_;
    bool auto_size_ = false;
    bool elide_middle_ = false;
    bool narrowed_to_fit_ = false;
    bool border_ = false;
};

}  // namespace tarvik
