#pragma once
// A list box. Its click handler runs whenever the chosen entry changes, by the
// user or by the program.

#include "forms/control.h"

class QListWidget;

namespace tarvik {

class ListBox : public Control {
public:
    ListBox(ParentRef parent, TwipRect geometry);

    void add_item(const std::string& item);
    void remove_item(int index);
    void clear();
    int list_count() const;
    std::string list(int index) const;
    // -1 while no entry is chosen.
    int list_index() const;
    void set_list_index(int index);

    std::function<void()> on_click;

private:
    QListWidget& list_widget() const;
};

}  // namespace tarvik
