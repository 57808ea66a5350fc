#include "forms/folder_list.h"

#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>

#include "forms_fixture.h"

namespace tarvik {
namespace {

struct FolderWindow : Form {
    explicit FolderWindow(Program& p) : Form(p) {
        Dir1.on_change = [this] { changes.push_back(Dir1.path()); };
    }
    std::vector<std::string> changes;
    FolderList Dir1{*this, {3960, 600, 3015, 2790}};
};

using FolderListTest = testing::FormsTest;

TEST_F(FolderListTest, ShowsParentsAndSubFoldersAndChangesByDoubleClick) {
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath("Run7/sub"));
    ASSERT_TRUE(QDir(root.path()).mkpath("Run8"));
    FolderWindow& window = forms.get<FolderWindow>();
    const std::string start = QDir(root.path()).absolutePath().toStdString();

    ASSERT_TRUE(window.Dir1.set_path(start));
    EXPECT_TRUE(window.Dir1.set_path(start));  // unchanged: no second change
    EXPECT_FALSE(window.Dir1.set_path(start + "/missing"));

    auto& list = static_cast<QListWidget&>(*window.Dir1.widget());
    ASSERT_GE(list.count(), 3);
    EXPECT_EQ(list.item(list.count() - 2)->text().trimmed(), "Run7");
    EXPECT_EQ(list.item(list.count() - 1)->text().trimmed(), "Run8");
    emit list.itemDoubleClicked(list.item(list.count() - 2));

    EXPECT_EQ(window.changes, (std::vector<std::string>{start, start + "/Run7"}));
    EXPECT_EQ(list.item(list.count() - 1)->text().trimmed(), "sub");
}

}  // namespace
}  // namespace tarvik
