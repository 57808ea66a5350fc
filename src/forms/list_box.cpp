#include "forms/list_box.h"

#include <QListWidget>

namespace tarvik {

ListBox::ListBox(ParentRef parent, TwipRect geometry) : Control(new QListWidget(parent.widget()), parent, geometry) {
    // Double clicks on the entries arrive at the list's viewport.
    listen_to(list_widget().viewport());
    QObject::connect(&list_widget(), &QListWidget::currentRowChanged, &list_widget(), [this](int row) {
        if (row >= 0 && on_click) on_click();
    });
}

QListWidget& ListBox::list_widget() const { return static_cast<QListWidget&>(*widget()); }

void ListBox::add_item(const std::string& item) { list_widget().addItem(QString::fromStdString(item)); }

void ListBox::remove_item(int index) { delete list_widget().takeItem(index); }

void ListBox::clear() { list_widget().clear(); }

int ListBox::list_count() const { return list_widget().count(); }

std::string ListBox::list(int index) const {
    const QListWidgetItem* item = list_widget().item(index);
    return item ? item->text().toStdString() : std::string{};
}

int ListBox::list_index() const { return list_widget().currentRow(); }

void ListBox::set_list_index(int index) { list_widget().setCurrentRow(index); }

}  // namespace tarvik
