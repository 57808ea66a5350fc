#pragma once
// A combo box: a drop-down list, with or without a text field to type in.
// Its click handler runs on a choice from the list and when the program sets
// the list index to another entry; typed text and a text set by the program
// are no choice.

#include <vector>

#include "forms/control.h"

class QComboBox;

namespace tarvik {

enum class ComboStyle { DropdownCombo, DropdownList };

class ComboBox : public Control {
public:
    ComboBox(ParentRef parent, TwipRect geometry, ComboStyle style = ComboStyle::DropdownCombo);

    void add_item(const std::string& item);
    // Many entries at once, as one change of the list.
    void add_items(const std::vector<std::string>& items);
    void clear();
    int list_count() const;
    std::string list(int index) const;
    // -1 while no entry is chosen.
    int list_index() const;
    void set_list_index(int index);
    std::string text() const;
    void set_text(const std::string& text);

    std::function<void()> on_click;

private:
    QComboBox& combo() const;

    int chosen_ = -1;
};

}  // namespace tarvik
