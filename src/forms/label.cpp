#include "forms/label.h"

#include <QFontMetricsF>
#include <QLabel>
#include <cmath>

namespace tarvik {

Label::Label(ParentRef parent, const std::string& caption, TwipRect geometry)
    : Control(new QLabel(parent.widget()), parent, geometry) {
    label().setTextFormat(Qt::PlainText);
    keep_mouse_events();
    label().setWordWrap(true);
    label().setAlignment(Qt::AlignLeft | Qt::AlignTop);
    set_caption(caption);
}

QLabel& Label::label() const { return static_cast<QLabel&>(*widget()); }

std::string Label::caption() const { return label().text().toStdString(); }

void Label::set_caption(const std::string& caption) {
    label().setText(QString::fromStdString(caption));
    if (auto_size_) fit_to_text();
}

void Label::set_alignment(TextAlignment alignment) {
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (alignment == TextAlignment::Right) horizontal = Qt::AlignRight;
    if (alignment == TextAlignment::Center) horizontal = Qt::AlignHCenter;
    label().setAlignment(horizontal | Qt::AlignTop);
}

void Label::set_auto_size(bool auto_size) {
    auto_size_ = auto_size;
    label().setWordWrap(!auto_size);
    if (auto_size) fit_to_text();
}

double Label::text_width() const {
    // A pixel to spare: a wrapping label as wide as its text may break its last word.
    return to_twips(label().fontMetrics().horizontalAdvance(label().text()) + 2 * label().frameWidth() + 1);
}

void Label::set_border(bool border) {
    border_ = border;
    label().setFrameStyle(border ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    label().setLineWidth(1);
}

double Label::one_line_width() const {
    const QLabel& l = label();
    if (l.text().isEmpty()) return 0;
    // The advance of the laid-out line may reach into the next pixel.
    const double text = QFontMetricsF(l.font()).horizontalAdvance(l.text());
    return to_twips(std::ceil(text) + 1 + 2 * (l.frameWidth() + l.margin()));
}

void Label::fit_to_text() {
    const QSize size = label().sizeHint();
    set_geometry({left(), top(), to_twips(size.width()), to_twips(size.height())});
}

void Label::apply_font() {
    Control::apply_font();
    if (auto_size_) fit_to_text();
}

void Label::clicked_by_mouse() {
    if (on_click) on_click();
}

}  // namespace tarvik
