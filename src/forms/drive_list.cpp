#include "forms/drive_list.h"

#include <QComboBox>
#include <QDir>

namespace tarvik {

DriveList::DriveList(ParentRef parent, TwipRect geometry) : Control(new QComboBox(parent.widget()), parent, geometry) {
    auto& combo = static_cast<QComboBox&>(*widget());
    for (const QFileInfo& root : QDir::drives()) combo.addItem(root.absolutePath());
    QObject::connect(&combo, &QComboBox::activated, &combo, [this] {
        if (on_change) on_change();
    });
}

std::string DriveList::drive() const { return static_cast<QComboBox&>(*widget()).currentText().toStdString(); }

}  // namespace tarvik
