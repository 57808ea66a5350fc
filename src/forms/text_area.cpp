#include "forms/text_area.h"

#include <QPlainTextEdit>

#include "forms/dialog_text.h"

namespace tarvik {

TextArea::TextArea(ParentRef parent, TwipRect geometry)
    : Control(new QPlainTextEdit(parent.widget()), parent, geometry) {
    edit().setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

QPlainTextEdit& TextArea::edit() const { return static_cast<QPlainTextEdit&>(*widget()); }

std::string TextArea::text() const { return edit().toPlainText().toStdString(); }

void TextArea::set_text(const std::string& text) { edit().setPlainText(display_text(text)); }

void TextArea::set_locked(bool locked) { edit().setReadOnly(locked); }

}  // namespace tarvik
