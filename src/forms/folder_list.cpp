#include "forms/folder_list.h"

#include <QDir>
#include <QListWidget>

namespace tarvik {

namespace {
constexpr int kIndent = 2;
constexpr int kPathRole = Qt::UserRole;
}  // namespace

FolderList::FolderList(ParentRef parent, TwipRect geometry)
    : Control(new QListWidget(parent.widget()), parent, geometry) {
    listen_to(list().viewport());
    QObject::connect(&list(), &QListWidget::itemDoubleClicked, &list(),
                     [this](QListWidgetItem* item) { set_path(item->data(kPathRole).toString().toStdString()); });
    set_path(QDir::currentPath().toStdString());
}

QListWidget& FolderList::list() const { return static_cast<QListWidget&>(*widget()); }

bool FolderList::set_path(const std::string& path) {
    const QDir folder(QString::fromStdString(path));
    if (!folder.exists()) return false;
    const std::string chosen = QDir::cleanPath(folder.absolutePath()).toStdString();
    if (chosen == path_) return true;
    path_ = chosen;
    fill();
    if (on_change) on_change();
    return true;
}

void FolderList::fill() {
    list().clear();
    QStringList ancestors;
    QDir up(QString::fromStdString(path_));
    do {
        ancestors.prepend(up.absolutePath());
    } while (up.cdUp());
    auto add = [this](const QString& full_path, int depth) {
        const QString name = QDir(full_path).dirName();
        auto* item =
            new QListWidgetItem(QString(depth * kIndent, QLatin1Char(' ')) + (name.isEmpty() ? full_path : name));
        item->setData(kPathRole, full_path);
        list().addItem(item);
    };
    for (int depth = 0; depth < ancestors.size(); ++depth) add(ancestors[depth], depth);
    list().setCurrentRow(list().count() - 1);
    const QDir current(QString::fromStdString(path_));
    for (const QString& sub : current.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        add(current.filePath(sub), static_cast<int>(ancestors.size()));
}

}  // namespace tarvik
