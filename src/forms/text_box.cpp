#include "forms/text_box.h"

#include <QLineEdit>

namespace tarvik {

TextBox::TextBox(ParentRef parent, const std::string& text, TwipRect geometry)
    : Control(new QLineEdit(parent.widget()), parent, geometry) {
    set_text(text);
    QObject::connect(&edit(), &QLineEdit::textChanged, &edit(), [this] {
        if (on_change) on_change();
    });
}

QLineEdit& TextBox::edit() const { return static_cast<QLineEdit&>(*widget()); }

std::string TextBox::text() const { return edit().text().toStdString(); }

void TextBox::set_text(const std::string& text) { edit().setText(QString::fromStdString(text)); }

void TextBox::set_locked(bool locked) { edit().setReadOnly(locked); }

}  // namespace tarvik
