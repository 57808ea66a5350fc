#include "forms/qt_ui.h"

#include <QApplication>
#include <QCursor>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "forms_fixture.h"

namespace tarvik {
namespace {

class QtUiTest : public testing::FormsTest {
protected:
    // Runs inspect on the dialog the next call shows, which must close it.
    template <class Dialog>
    void when_shown(std::function<void(Dialog&)> inspect) {
        QTimer::singleShot(0, [inspect] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            inspect(*dialog);
        });
    }

    QtUi qt_ui;
};

TEST_F(QtUiTest, MessageBoxShowsTheButtonsIconTitleAndDefault) {
    struct Case {
        MessageRequest request;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton default_button;
        QMessageBox::Icon icon;
        QString title;
    };
    const Case cases[] = {
        {{"Overwrite existing file?", MsgButtons::YesNo, MsgIcon::Question, "", 2},
         QMessageBox::Yes | QMessageBox::No,
         QMessageBox::No,
         QMessageBox::Question,
         "TARVIK"},
        {{"Error occurred while trying to load file: a.csv", MsgButtons::Ok, MsgIcon::Exclamation, "TARVIK", 1},
         QMessageBox::Ok,
         QMessageBox::Ok,
         QMessageBox::Warning,
         "TARVIK"},
        {{"Go on?", MsgButtons::YesNoCancel, MsgIcon::Information, "Sequence", 3},
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
         QMessageBox::Cancel,
         QMessageBox::Information,
         "Sequence"},
    };
    for (const Case& c : cases) {
        QMessageBox::StandardButtons seen_buttons;
        QMessageBox::StandardButton seen_default = QMessageBox::NoButton;
        QMessageBox::Icon seen_icon = QMessageBox::NoIcon;
        QString seen_title;
        when_shown<QMessageBox>([&](QMessageBox& box) {
            seen_buttons = box.standardButtons();
            seen_default = box.standardButton(box.defaultButton());
            seen_icon = box.icon();
            seen_title = box.windowTitle();
            box.defaultButton()->click();
        });
        const MsgAnswer answer = qt_ui.message_box(c.request);
        EXPECT_EQ(seen_buttons, c.buttons) << c.request.text;
        EXPECT_EQ(seen_default, c.default_button) << c.request.text;
        EXPECT_EQ(seen_icon, c.icon) << c.request.text;
        EXPECT_EQ(seen_title, c.title) << c.request.text;
        EXPECT_EQ(answer, default_answer(c.request.buttons, c.request.default_button)) << c.request.text;
    }
}

TEST_F(QtUiTest, OpenDialogTakesFilterFolderAndNameAndCancelGivesNothing) {
    const std::string folder = QDir::tempPath().toStdString();
    QStringList filters;
    QString selected_filter;
    QString directory;
    when_shown<QFileDialog>([&](QFileDialog& dialog) {
        filters = dialog.nameFilters();
        selected_filter = dialog.selectedNameFilter();
        directory = dialog.directory().absolutePath();
        dialog.reject();
    });
    const std::string chosen =
        qt_ui.open_file_dialog({"", "All Files (*.*)|*.*|Setting Files (*.set)|*.set", 2, folder, ""});

    EXPECT_EQ(chosen, "");
    EXPECT_EQ(filters.size(), 2);
    EXPECT_EQ(selected_filter, "Setting Files (*.set)");  // shown without its pattern
    EXPECT_EQ(directory, QDir(QString::fromStdString(folder)).absolutePath());
}

TEST_F(QtUiTest, SaveDialogReturnsTheChosenPath) {
    const QString folder = QDir::tempPath();
    when_shown<QFileDialog>([](QFileDialog& dialog) { static_cast<QDialog&>(dialog).accept(); });
    const std::string chosen =
        qt_ui.save_file_dialog({"", "Master Files (*.msf)|*.msf|", 1, folder.toStdString(), "0-Run7.msf"});
    EXPECT_EQ(chosen, QDir(folder).filePath("0-Run7.msf").toStdString());
}

TEST_F(QtUiTest, ClipboardKeepsText) {
    qt_ui.clipboard_set_text("Pb206\tPb207\r1\t2\r");
    EXPECT_EQ(qt_ui.clipboard_text(), "Pb206\tPb207\r1\t2\r");
    qt_ui.clipboard_clear();
    EXPECT_EQ(qt_ui.clipboard_text(), "");
}

// The busy pointer of a write that waits for a file stands over the whole
// program until the wait ends; shown twice, it still goes with one hiding.
TEST_F(QtUiTest, BusyPointerStandsUntilTheWaitEnds) {
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    qt_ui.show_busy(true);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    qt_ui.show_busy(true);
    qt_ui.show_busy(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    qt_ui.show_busy(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace tarvik
