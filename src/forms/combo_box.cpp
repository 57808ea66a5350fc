/*
 * Wraps a QComboBox and keeps the chosen index itself in chosen_. chosen_ changes only on a user
 * activation, set_list_index, set_text or clear. on_click runs on an activation and on
 * set_list_index to a new non-negative index.
 */
#include "forms/combo_box.h"

#include <QComboBox>
#include <QLineEdit>

namespace tarvik {

ComboBox::ComboBox(ParentRef parent, TwipRect geometry, ComboStyle style)
    : Control(new QComboBox(parent.widget()), parent, geometry) {
    if (style == ComboStyle::DropdownCombo) {
        combo().setEditable(true);
        combo().setInsertPolicy(QComboBox::NoInsert);
        // An editable box starts with no entry chosen, matching chosen_ of -1.
        combo().setCurrentIndex(-1);
        // Mouse presses on the text field reach the mouse handlers.
        listen_to(combo().lineEdit());
    }
    // activated fires only on a choice from the list, not on index changes made in code, so
    // set_list_index calls on_click itself.
    QObject::connect(&combo(), &QComboBox::activated, &combo(), [this](int index) {
        chosen_ = index;
        if (on_click) on_click();
    });
}

QComboBox& ComboBox::combo() const { return static_cast<QComboBox&>(*widget()); }

void ComboBox::add_item(const std::string& item) { add_items({item}); }

void ComboBox::add_items(const std::vector<std::string>& items) {
    // Setting the index back to -1 clears an editable box's text, so the typed text is saved here
    // and put back after.
    const QString typed = combo().currentText();
    QStringList entries;
    entries.reserve(static_cast<qsizetype>(items.size()));
    for (const std::string& item : items) entries << QString::fromStdString(item);
    combo().addItems(entries);
    // Adding the first entry would otherwise choose it.
    combo().setCurrentIndex(chosen_);
    if (combo().isEditable()) combo().setEditText(typed);
}

void ComboBox::clear() {
    combo().clear();
    chosen_ = -1;
}

int ComboBox::list_count() const { return combo().count(); }

std::string ComboBox::list(int index) const { return combo().itemText(index).toStdString(); }

int ComboBox::list_index() const { return chosen_; }

void ComboBox::set_list_index(int index) {
    // Setting the same index again runs nothing. An index of -1 clears the choice without running
    // on_click.
    if (index == chosen_) return;
    chosen_ = index;
    combo().setCurrentIndex(index);
    if (index >= 0 && on_click) on_click();
}

std::string ComboBox::text() const { return combo().currentText().toStdString(); }

void ComboBox::set_text(const std::string& text) {
    const QString qtext = QString::fromStdString(text);
    if (combo().isEditable()) {
        combo().setEditText(qtext);
        return;
    }
    // In a list without a text field, the text chooses the matching entry, or none (-1), and runs
    // no handler.
    chosen_ = combo().findText(qtext);
    combo().setCurrentIndex(chosen_);
}

}  // namespace tarvik
