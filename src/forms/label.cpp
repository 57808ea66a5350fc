#include "forms/label.h"

#include <QEvent>
#include <QLabel>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>

#include "forms/text_width.h"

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

void Label::wrap_unless_on_one_line() { label().setWordWrap(!auto_size_ && !elide_middle_ && !narrowed_to_fit_); }

std::string Label::caption() const { return caption_; }

void Label::set_caption(const std::string& caption) {
    caption_ = caption;
    show_caption();
    if (auto_size_) fit_to_text();
}

void Label::set_elide_middle(bool elide) {
    elide_middle_ = elide;
    wrap_unless_on_one_line();
    show_caption();
}

namespace {

// A wrapped caption breaks its lines at blanks only: a word joiner (U+2060,
// drawn as nothing) at each place inside a word where the text layout could
// also break, after a hyphen or a slash.
QString joined_within_words(const QString& text) {
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    QString joined;
    qsizetype from = 0;
    for (qsizetype at = breaks.toNextBoundary(); at > 0 && at < text.size(); at = breaks.toNextBoundary()) {
        if (text[at - 1].isSpace()) continue;
        joined += text.mid(from, at - from);
        joined += QChar(0x2060);
        from = at;
    }
    return joined + text.mid(from);
}

}  // namespace

void Label::set_narrowed_to_fit(bool narrowed) {
    narrowed_to_fit_ = narrowed;
    wrap_unless_on_one_line();
    show_caption();
}

// The widest letters, by halving the stretch, at which the caption fits;
// the narrowest tried where none does.
void Label::narrow_to_fit() {
    QFont letters = font();
    if (text_width_in(letters) > width()) {
        constexpr int kNarrowest = 50;  // half the width of a font's normal letters
        int fits = kNarrowest, too_wide = 100;
        while (too_wide - fits > 1) {
            const int middle = (fits + too_wide) / 2;
            letters.setStretch(middle);
            (text_width_in(letters) <= width() ? fits : too_wide) = middle;
        }
        letters.setStretch(fits);
    }
    label().setFont(letters);
}

void Label::show_caption() {
    QLabel& l = label();
    QString whole = QString::fromStdString(caption_);
    if (l.wordWrap()) whole = joined_within_words(whole);
    l.setText(whole);
    if (narrowed_to_fit_) narrow_to_fit();
    if (!elide_middle_ || fits_its_text()) return;
    qsizetype lead = 0, trail = 0;
    while (lead < whole.size() && whole[lead] == ' ') ++lead;
    while (trail < whole.size() - lead && whole[whole.size() - 1 - trail] == ' ') ++trail;
    const QString name = whole.mid(lead, whole.size() - lead - trail);
    const QFontMetrics metrics = l.fontMetrics();
    // The elision counts the characters' advances, the laid-out line may end
    // a pixel further: the room narrows until the label holds what it shows.
    int room =
        l.contentsRect().width() - 2 * l.margin() - metrics.horizontalAdvance(whole.left(lead) + whole.right(trail));
    for (; room > 0; --room) {
        l.setText(whole.left(lead) + metrics.elidedText(name, Qt::ElideMiddle, room) + whole.right(trail));
        if (fits_its_text()) return;
    }
    l.setText(whole.left(lead) + whole.right(trail));
}

void Label::fit_to_caption_within(double right) {
    label().setText(QString::fromStdString(caption_));
    const QSize whole = label().sizeHint();
    set_geometry(
        {left(), top(), std::max(0.0, std::min(to_twips(whole.width()), right - left())), to_twips(whole.height())});
    show_caption();
}

bool Label::fits_its_text() const { return label().sizeHint().width() <= label().width(); }

bool Label::handle_event(QWidget* source, QEvent& event) {
    if (elide_middle_ && source == widget() && event.type() == QEvent::Resize) show_caption();
    return Control::handle_event(source, event);
}

void Label::set_alignment(TextAlignment alignment) {
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (alignment == TextAlignment::Right) horizontal = Qt::AlignRight;
    if (alignment == TextAlignment::Center) horizontal = Qt::AlignHCenter;
    label().setAlignment(horizontal | Qt::AlignTop);
}

void Label::set_auto_size(bool auto_size) {
    auto_size_ = auto_size;
    wrap_unless_on_one_line();
    show_caption();
    if (auto_size) fit_to_text();
}

double Label::text_width() const { return text_width_in(label().font()); }

double Label::text_width_in(const QFont& font) const {
    const QLabel& l = label();
    if (l.text().isEmpty()) return 0;
    return to_twips(TextWidth(font).pixels(caption()) + 2 * (l.frameWidth() + l.margin()));
}

double Label::text_gap() const { return to_twips(std::ceil(TextWidth(label().font()).blank())); }

void Label::set_border(bool border) {
    border_ = border;
    label().setFrameStyle(border ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    label().setLineWidth(1);
    // Qt would indent the text of a framed label by half an "x" from its
    // top, past the foot of a label one line high.
    label().setIndent(border ? 0 : -1);
}

void Label::fit_to_text() {
    const QSize size = label().sizeHint();
    set_geometry({left(), top(), to_twips(size.width()), to_twips(size.height())});
}

void Label::geometry_changed() {
    if (narrowed_to_fit_) narrow_to_fit();
}

void Label::apply_font() {
    Control::apply_font();
    if (elide_middle_ || narrowed_to_fit_) show_caption();
    if (auto_size_) fit_to_text();
}

void Label::clicked_by_mouse() {
    if (on_click) on_click();
}

}  // namespace tarvik
