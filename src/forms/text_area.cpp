#include "forms/text_area.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "forms/dialog_text.h"

namespace tarvik {

namespace {

// The longest run of characters without a blank that wraps at blanks: a few
// lines of the box. Qt's word wrap looks for the end of a longer run on each
// line it breaks.
constexpr qsizetype kLongestWordWrapped = 200;

bool has_long_word(const QString& text) {
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > kLongestWordWrapped) return true;
    }
    return false;
}

// What a key press inserts, as the text edit takes it; empty for a key that
// inserts nothing (a move, a deletion, a shortcut).
QString typed_text(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return QStringLiteral("\n");
    const QString text = event.text();
    if (text.isEmpty() || !(text.front().isPrint() || text.front() == u'\t')) return {};
    return text;
}

// The text edit that checks what is typed, pasted or dropped into it before
// it takes it, and sets its wrap before the text is laid out.
class CheckedTextEdit : public QPlainTextEdit {
public:
    using Admits = std::function<bool(const QString& text_after, const QString& inserted)>;

    CheckedTextEdit(QWidget* parent, Admits admits) : QPlainTextEdit(parent), admits_(std::move(admits)) {
        connect(this, &QPlainTextEdit::textChanged, this, [this] { wrap_for(toPlainText()); });
    }

    void wrap_for(const QString& text) {
        const QTextOption::WrapMode mode =
            has_long_word(text) ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
        if (wordWrapMode() != mode) setWordWrapMode(mode);
    }

protected:
    void insertFromMimeData(const QMimeData* source) override {
        if (take(source->text())) QPlainTextEdit::insertFromMimeData(source);
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (take(typed_text(*event)))
            QPlainTextEdit::keyPressEvent(event);
        else
            event->accept();
    }
    void inputMethodEvent(QInputMethodEvent* event) override {
        if (take(event->commitString()))
            QPlainTextEdit::inputMethodEvent(event);
        else
            event->accept();
    }

private:
    // Whether `inserted` over the selection is taken; the wrap set for the text it makes.
    bool take(const QString& inserted) {
        if (inserted.isEmpty() || isReadOnly()) return true;
        const QTextCursor cursor = textCursor();
        QString after = toPlainText();
        after.replace(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart(), inserted);
        if (!admits_(after, inserted)) return false;
        wrap_for(after);
        return true;
    }

    Admits admits_;
};

}  // namespace

TextArea::TextArea(ParentRef parent, TwipRect geometry)
    : Control(new CheckedTextEdit(parent.widget(),
                                  [this](const QString& after, const QString& inserted) {
                                      return admits(after, inserted);
                                  }),
              parent, geometry) {
    edit().setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

QPlainTextEdit& TextArea::edit() const { return static_cast<QPlainTextEdit&>(*widget()); }

std::string TextArea::text() const { return edit().toPlainText().toStdString(); }

void TextArea::set_text(const std::string& text) {
    const QString shown = display_text(text);
    static_cast<CheckedTextEdit&>(edit()).wrap_for(shown);
    edit().setPlainText(shown);
}

void TextArea::set_locked(bool locked) { edit().setReadOnly(locked); }

bool TextArea::admits(const QString& text_after, const QString& inserted) {
    if (!most_bytes) return true;
    const std::uintmax_t most = most_bytes();
    const auto after = static_cast<std::uintmax_t>(text_after.toUtf8().size());
    if (after <= most) return true;
    const auto offered = static_cast<std::uintmax_t>(inserted.toUtf8().size());
    const std::uintmax_t kept = after - offered;
    if (on_refused) on_refused(most > kept ? most - kept : 0, offered);
    return false;
}

}  // namespace tarvik
