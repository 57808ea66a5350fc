// The windows on two monitors side by side under openbox, on the display
// that UnderAWindowManager starts for them (framed_windows_test.cpp): a
// laptop's 1366 x 768 at (0, 0), the primary one, and a full-HD 1920 x 1080
// at (1366, 0). Step 1, moved by another program wholly onto the second
// monitor, opens the windows and dialogs that come from it there: a message
// box and an open dialog over its middle, the settings window and Step 2 in
// the middle of the second monitor, as on a screen of its own. A window of
// the program that comes from no window opens on the primary monitor.

#include <QApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <optional>
#include <string>

#include "forms/qt_ui.h"
#include "settings/frm_set_is.h"
#include "timesel/step2_fixture.h"
#include "window_manager/server_windows.h"
#include "window_manager/test_desktop.h"
#include "window_manager/user_input.h"

namespace tarvik {
namespace {

using testing::describe;

xcb_window_t x_window(const QWidget& window) { return static_cast<xcb_window_t>(window.winId()); }

std::optional<QRect> settled_frame(const Form& form) {
    return testing::settled_frame_on_server(x_window(*form.window_widget()));
}

class FramedTwoMonitors : public testing::Step2Road {
protected:
    void SetUp() override {
        if (!testing::on_a_window_manager() || testing::window_manager() != "openbox-two-monitors")
            GTEST_SKIP() << "runs on the display of two monitors that UnderAWindowManager starts";
        ASSERT_EQ(QGuiApplication::screens().size(), 2) << "Qt does not see the two monitors";
    }

    // The frame of the dialog that `open` shows, read once it has settled
    // on the screen, the whole screen saved as `picture`; the dialog is then
    // closed.
    std::optional<QRect> dialog_frame(const std::function<void()>& open, const std::string& picture) {
        std::optional<QRect> frame;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = nullptr;
            for (int tries = 0; tries < 200 && !(dialog = QApplication::activeModalWidget()); ++tries)
                testing::let_events_run(std::chrono::milliseconds(50));
            if (dialog == nullptr) return;
            frame = testing::settled_frame_on_server(x_window(*dialog));
            save_screen_with(*dialog, picture);
            dialog->close();
        });
        open();
        return frame;
    }

    frm1_Settings& step1_on_the_second_monitor() {
        frm1_Settings& step1 = start(0);
        EXPECT_EQ(settled_frame(step1), QRect(389, 36, 588, 703)) << "Step 1 opened elsewhere on the primary monitor";
        EXPECT_EQ(testing::move_from_another_program(x_window(*step1.window_widget()), {2000, 200}), "");
        EXPECT_EQ(settled_frame(step1), QRect(1999, 180, 588, 703));
        return step1;
    }

    QtUi desktop;
};

TEST_F(FramedTwoMonitors, DialogsOpenedFromStepOneOnTheSecondMonitorComeOverItsMiddle) {
    frm1_Settings& step1 = step1_on_the_second_monitor();
    QWidget* owner = step1.window_widget();
    desktop.set_owner([owner] { return owner; });
    const std::optional<QRect> box = dialog_frame(
        [&] {
            desktop.message_box({"The data file has no isotope of the internal standard.", MsgButtons::Ok});
        },
        "message-box-from-step1-on-the-second-monitor");
    ASSERT_TRUE(box) << "the message box was not shown";
    EXPECT_EQ(*box, QRect(2172, 490, 242, 102)) << "the message box at " << describe(*box);
    const std::optional<QRect> files = dialog_frame(
        [&] {
            desktop.open_file_dialog({"Open a data file", "Data files|*.csv", 1, TARVIK_STARTKIT_DIR, ""});
        },
        "open-dialog-from-step1-on-the-second-monitor");
    ASSERT_TRUE(files) << "the open dialog was not shown";
    EXPECT_EQ(*files, QRect(2000, 300, 600, 500)) << "the open dialog at " << describe(*files);
}

// Step 2 in the middle of the second monitor, placed as in the middle of a
// 1920 x 1080 screen of its own (framed_windows_test.cpp) 1366 pixels to
// the right; so the settings window.
TEST_F(FramedTwoMonitors, WindowsOpenedFromStepOneOnTheSecondMonitorComeInItsMiddle) {
    frm1_Settings& step1 = step1_on_the_second_monitor();
    step1.mnuSettingsItem(1).click();
    settle();
    ASSERT_TRUE(forms.is_loaded<frm_SetIS>());
    const std::optional<QRect> settings = settled_frame(forms.get<frm_SetIS>());
    ASSERT_TRUE(settings);
    EXPECT_EQ(*settings, QRect(1366 + 443, 120, 1034, 840)) << "the settings window at " << describe(*settings);
    forms.get<frm_SetIS>().unload();
    settle();

    frm2_Time& step2 = through_step1(step1);
    const std::optional<QRect> step2_frame = settled_frame(step2);
    ASSERT_TRUE(step2_frame);
    EXPECT_EQ(*step2_frame, QRect(1366 + 529, 168, 862, 560)) << "trace Step 2 at " << describe(*step2_frame);
    save_screen_with(*step2.window_widget(), "trace-step2-from-step1-on-the-second-monitor");
}

}  // namespace
}  // namespace tarvik
