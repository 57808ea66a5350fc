#include "forms/qt_ui.h"

#include <QApplication>
#include <QCursor>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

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

// What a label painted, caption by caption, while `recording`.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QLabel& label) : label_(label) { label.installEventFilter(this); }
    bool recording = false;
    std::vector<std::string> painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (recording && watched == &label_ && event->type() == QEvent::Paint) painted.push_back(label_.text().toStdString());
        return false;
    }

private:
    QLabel& label_;
};

// A load that waits for a file to stand still before any window of the
// program shows, as at the start, shows a window that names the file and
// what it waits for, with nothing to press; the end of the wait takes it
// away. Once a window of the program shows, the busy pointer over it
// shows the wait, and no window opens.
TEST_F(QtUiTest, AStandStillWaitBeforeAnyWindowShowsNamesTheFile) {
    using std::chrono::milliseconds;
    const HeldFilePause pause{"/media/stick/kit/Tarvik-default-h.set", milliseconds(200), false,
                              HeldFileWaitFor::StandStill};
    QString text;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = box->isVisible();
        text = box->text();
        buttons = box->standardButtons();
        EXPECT_TRUE(box->grab().save(QString::fromStdString(picture_path("stand-still-window-at-the-start"))));
    });
    qt_ui.pause_for_held_file(pause);
    EXPECT_TRUE(shown);
    EXPECT_EQ(text,
              "The file\n/media/stick/kit/Tarvik-default-h.set\nhas just changed, or is stamped later than this "
              "computer's clock.\n\nIt is read once it has stood still for 2 seconds; the wait lasts at most 10 "
              "seconds.");
    EXPECT_EQ(buttons, QMessageBox::NoButton);
    qt_ui.held_file_wait_over();
    settle();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    QLabel window(QStringLiteral("Step 1"));
    window.show();
    settle();
    bool modal_meanwhile = true;
    QTimer::singleShot(0, [&] { modal_meanwhile = QApplication::activeModalWidget() != nullptr; });
    qt_ui.pause_for_held_file(pause);
    EXPECT_FALSE(modal_meanwhile);
    qt_ui.held_file_wait_over();
}

// A write that waits for a file that another program holds pauses with the
// windows painted: a caption changed before a pause is painted within it.
// The user's clicks meanwhile are lost, so that no second append starts,
// and no window is modal. From a few seconds on the pause shows a window of
// the program's title that names the file and offers Cancel alone, modal to
// the whole program, with the normal pointer over it although the busy
// pointer stands over the program; it alone takes clicks. Cancel ends the
// pause at once and says so; the end of the wait takes the window away and
// gives the busy pointer and the clicks back.
TEST_F(QtUiTest, AHeldFilePauseKeepsTheWindowsPaintedAndOnlyItsWindowTakesClicks) {
    using std::chrono::milliseconds;
    QLabel window(QStringLiteral("Step 2 before the wait"));
    window.resize(400, 100);
    window.show();
    QPushButton append(QStringLiteral("Append SUMMARY file"));
    append.show();
    int appends = 0;
    QObject::connect(&append, &QPushButton::clicked, [&appends] { ++appends; });
    settle();
    PaintRecorder recorder(window);
    qt_ui.set_owner([&window] { return &window; });
    qt_ui.show_busy(true);

    window.setText(QStringLiteral("Step 2 painted during the wait"));
    bool modal_meanwhile = true;
    QTimer::singleShot(0, [&] {
        modal_meanwhile = QApplication::activeModalWidget() != nullptr;
        QTest::mouseClick(&append, Qt::LeftButton);
    });
    recorder.recording = true;
    EXPECT_TRUE(qt_ui.pause_for_held_file({"/lab/data/0_summary", milliseconds(200), false}));
    recorder.recording = false;
    EXPECT_EQ(recorder.painted, std::vector<std::string>{"Step 2 painted during the wait"});
    EXPECT_FALSE(modal_meanwhile);
    EXPECT_EQ(appends, 0);

    QString title, text;
    QMessageBox::StandardButtons buttons;
    Qt::WindowModality modality = Qt::NonModal;
    Qt::CursorShape pointer = Qt::BlankCursor;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        buttons = box->standardButtons();
        modality = box->windowModality();
        pointer = QApplication::overrideCursor()->shape();
        EXPECT_TRUE(box->grab().save(QString::fromStdString(picture_path("held-file-window"))));
        save_screen_with(*box, "held-file-screen");
        QTest::mouseClick(&append, Qt::LeftButton);
        QTest::mouseClick(box->button(QMessageBox::Cancel), Qt::LeftButton);
    });
    // Long enough that only Cancel ends it within the test.
    EXPECT_FALSE(qt_ui.pause_for_held_file({"/lab/data/0_summary", milliseconds(60000), true}));
    EXPECT_EQ(title, "TARVIK");
    EXPECT_EQ(text,
              "Another program holds the file\n/lab/data/0_summary\n\nThe append waits for it, at most 30 seconds.\n"
              "Cancel ends the append with nothing written.");
    EXPECT_EQ(buttons, QMessageBox::Cancel);
    EXPECT_EQ(modality, Qt::ApplicationModal);
    EXPECT_EQ(pointer, Qt::ArrowCursor);
    EXPECT_EQ(appends, 0);

    qt_ui.held_file_wait_over();
    settle();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    qt_ui.show_busy(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    QTest::mouseClick(&append, Qt::LeftButton);
    EXPECT_EQ(appends, 1);
}

}  // namespace
}  // namespace tarvik
