// The windows on two monitors side by side under openbox, on the display
// that UnderAWindowManager starts for them (framed_windows_test.cpp): a
// laptop's 1366 x 768 at (0, 0), the primary one, and a full-HD 1920 x 1080
// at (1366, 0). Step 1, moved by another program onto the second monitor,
// opens the windows and dialogs that come from it there: the settings
// window and Step 2 in the middle of the second monitor, as on a screen of
// its own; a message box and an open dialog over its middle, kept on the
// monitor that holds the most of it where it still reaches onto the first
// (Qt places dialogs so; the test keeps them there).

#include <QApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <filesystem>
#include <optional>
#include <string>

#include "core/files/settings_file.h"
#include "core/support/skip_unless_ci.h"
#include "forms/qt_ui.h"
#include "settings/frm_set_is.h"
#include "timesel/frm2_up.h"
#include "timesel/step2_fixture.h"
#include "window_manager/server_windows.h"
#include "window_manager/test_desktop.h"
#include "window_manager/user_input.h"

namespace tarvik {
namespace {

using testing::describe;

xcb_window_t x_window(const QWidget& window) { return static_cast<xcb_window_t>(window.winId()); }

// The frame once it has settled at `expected` (testing::frame_settled_at).
std::optional<QRect> settled_frame_at(const Form& form, const QRect& expected) {
    return testing::frame_settled_at(x_window(*form.window_widget()), expected);
}

class FramedTwoMonitors : public testing::Step2Road {
protected:
    void SetUp() override {
        if (!testing::on_a_window_manager() || testing::window_manager() != "openbox-two-monitors")
            GTEST_SKIP() << "runs on the display of two monitors that UnderAWindowManager starts";
        ASSERT_EQ(QGuiApplication::screens().size(), 2) << "Qt does not see the two monitors";
    }

    // The frame of the dialog that `open` shows, read once it has settled
    // on the screen at `expected`, the whole screen saved as `picture`; the
    // dialog is then closed.
    std::optional<QRect> dialog_frame(const std::function<void()>& open, const QRect& expected,
                                      const std::string& picture) {
        std::optional<QRect> frame;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = nullptr;
            testing::wait_until([&] { return (dialog = QApplication::activeModalWidget()) != nullptr; });
            if (dialog == nullptr) return;
            frame = testing::frame_settled_at(x_window(*dialog), expected);
            save_both_monitors(picture);
            dialog->close();
        });
        open();
        return frame;
    }

    // Both monitors as the user sees them.
    static void save_both_monitors(const std::string& name) {
        QCoreApplication::processEvents();
        const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
        EXPECT_TRUE(QGuiApplication::primaryScreen()
                        ->grabWindow(0, desktop.x(), desktop.y(), desktop.width(), desktop.height())
                        .save(QString::fromStdString(picture_path(name))))
            << name;
    }

    // Step 1 of `mode`, opened in the middle of the primary monitor, its
    // client moved by another program to `client`.
    frm1_Settings& step1_moved_to(QPoint client, int mode = 0) {
        frm1_Settings& step1 = start(mode);
        const QRect opened = mode == 0 ? QRect(389, 36, 588, 703) : QRect(389, 36, 588, 601);
        EXPECT_EQ(settled_frame_at(step1, opened), opened) << "Step 1 opened elsewhere on the primary monitor";
        EXPECT_EQ(testing::move_from_another_program(x_window(*step1.window_widget()), client), "");
        const QRect moved(client - QPoint(1, 20), opened.size());
        EXPECT_EQ(settled_frame_at(step1, moved), moved);
        QWidget* owner = step1.window_widget();
        desktop.set_owner([owner] { return owner; });
        return step1;
    }

    // The frame of a warning that Step 1 shows, once at `expected`, the
    // screen saved as `picture`.
    std::optional<QRect> message_box_frame(const QRect& expected, const std::string& picture) {
        return dialog_frame(
            [&] {
                MessageRequest warning;
                warning.text = "The data file has no isotope of the internal standard.";
                desktop.message_box(warning);
            },
            expected, picture);
    }

    QtUi desktop;
};

// Step 1 reaches 67 pixels onto the first monitor, 521 lie on the second:
// the message box comes over its middle, the open dialog as near as the
// second monitor's left edge lets it.
TEST_F(FramedTwoMonitors, DialogsOpenedFromStepOneComeOverItsMiddleOnTheMonitorThatHoldsMostOfIt) {
    step1_moved_to({1300, 200});
    const QRect box_expected(1411, 463, 362, 93);
    const std::optional<QRect> box = message_box_frame(box_expected, "message-box-from-step1-on-the-second-monitor");
    ASSERT_TRUE(box) << "the message box was not shown";
    EXPECT_EQ(*box, box_expected) << "the message box at " << describe(*box);
    const QRect files_expected(1366, 293, 626, 437);
    const std::optional<QRect> files = dialog_frame(
        [&] {
            FileDialogRequest data_file;
            data_file.title = "Open a data file";
            data_file.filter = "Data files|*.csv";
            data_file.start_folder = TARVIK_STARTKIT_DIR;
            desktop.open_file_dialog(data_file);
        },
        files_expected, "open-dialog-from-step1-on-the-second-monitor");
    ASSERT_TRUE(files) << "the open dialog was not shown";
    EXPECT_EQ(*files, files_expected) << "the open dialog at " << describe(*files);
}

// Step 1 wholly on the second monitor: a message box comes over its middle;
// Step 2 in the middle of the monitor, placed as in the middle of a 1920 x
// 1080 screen of its own (framed_windows_test.cpp) 1366 pixels to the
// right; so the settings window.
TEST_F(FramedTwoMonitors, WindowsOpenedFromStepOneOnTheSecondMonitorComeInItsMiddle) {
    frm1_Settings& step1 = step1_moved_to({2000, 200});
    const QRect box_expected(2111, 463, 362, 93);
    const std::optional<QRect> box =
        message_box_frame(box_expected, "message-box-from-step1-wholly-on-the-second-monitor");
    ASSERT_TRUE(box) << "the message box was not shown";
    EXPECT_EQ(*box, box_expected) << "the message box at " << describe(*box);

    step1.mnuSettingsItem(1).click();
    settle();
    ASSERT_TRUE(forms.is_loaded<frm_SetIS>());
    const QRect settings_expected(1366 + 443, 232, 1034, 623);
    const std::optional<QRect> settings = settled_frame_at(forms.get<frm_SetIS>(), settings_expected);
    ASSERT_TRUE(settings);
    EXPECT_EQ(*settings, settings_expected) << "the settings window at " << describe(*settings);
    forms.get<frm_SetIS>().unload();
    settle();

    frm2_Time& step2 = through_step1(step1);
    const QRect step2_expected(1366 + 529, 168, 862, 560);
    const std::optional<QRect> step2_frame = settled_frame_at(step2, step2_expected);
    ASSERT_TRUE(step2_frame);
    EXPECT_EQ(*step2_frame, step2_expected) << "trace Step 2 at " << describe(*step2_frame);
    wait_until_exposed(*step2.window_widget());
    save_both_monitors("trace-step2-from-step1-on-the-second-monitor");
}

// Trace Step 2 on the real NIST 610 export, moved and widened by another
// program on the second monitor: its Settings button unloads it and opens
// the settings dialog in the middle of that monitor; Cancel brings it back
// where it was, as wide; maximised there, it comes back maximised there.
TEST_F(FramedTwoMonitors, TraceStepTwoBroughtBackAfterItsSettingsComesWhereItWasAtItsSizeAndState) {
    if (!std::filesystem::exists(nist610_export())) TARVIK_SKIP_UNLESS_CI("the real exports are not on this host");
    step1_moved_to({2000, 200});
    frm2_Time& step2 = open_in_step2(nist610_export().string());
    const QRect opened(1366 + 529, 168, 862, 560);
    ASSERT_EQ(settled_frame_at(step2, opened), opened) << "trace Step 2 opened elsewhere";
    EXPECT_EQ(testing::move_from_another_program(x_window(*step2.window_widget()), {2150, 300}), "");
    EXPECT_EQ(testing::size_from_another_program(x_window(*step2.window_widget()), {1000, 535}), "");
    const QRect put(2149, 280, 1002, 560);
    ASSERT_EQ(settled_frame_at(step2, put), put) << "trace Step 2 was not moved and widened";

    // Settings, seen where it opens, then Cancel: the Step 2 brought back.
    const auto through_settings = [&](frm2_Time& from) -> frm2_Time& {
        from.cmsSettings.click();
        settle();
        EXPECT_TRUE(forms.is_loaded<frm_SetIS>());
        const QRect settings_expected(1366 + 443, 232, 1034, 623);
        const std::optional<QRect> settings = settled_frame_at(forms.get<frm_SetIS>(), settings_expected);
        EXPECT_EQ(settings, settings_expected) << "the settings window at " << describe(settings.value_or(QRect()));
        forms.get<frm_SetIS>().cmdCancel.click();
        settle();
        EXPECT_TRUE(forms.is_loaded<frm2_Time>()) << "trace Step 2 was not brought back";
        return forms.get<frm2_Time>();
    };
    frm2_Time& back = through_settings(step2);
    const std::optional<QRect> back_frame = settled_frame_at(back, put);
    ASSERT_TRUE(back_frame);
    EXPECT_EQ(*back_frame, put) << "trace Step 2 brought back at " << describe(*back_frame);
    wait_until_exposed(*back.window_widget());
    save_both_monitors("trace-step2-brought-back-after-its-settings-on-the-second-monitor");

    testing::ask_window_manager_to_maximise(x_window(*back.window_widget()), true);
    testing::wait_until([&] { return back.window_state() == WindowState::Maximized; });
    const QRect second_monitor(1366, 0, 1920, 1080);
    ASSERT_EQ(settled_frame_at(back, second_monitor), second_monitor) << "not maximised on the second monitor";
    frm2_Time& maximised = through_settings(back);
    const std::optional<QRect> maximised_frame = settled_frame_at(maximised, second_monitor);
    ASSERT_TRUE(maximised_frame);
    EXPECT_EQ(*maximised_frame, second_monitor) << "trace Step 2 brought back at " << describe(*maximised_frame);
    EXPECT_EQ(maximised.window_state(), WindowState::Maximized);
}

// U-Pb Step 1 on the second monitor: "Browse and next step" on the real
// 91500 export unloads Step 1 and opens U-Pb Step 2 in the middle of the
// second monitor, as "Next Step" opens trace Step 2.
TEST_F(FramedTwoMonitors, UPbStepTwoFromBrowseAndNextStepOpensOnTheMonitorOfStepOne) {
    const std::filesystem::path export_91500 =
        std::filesystem::path(TARVIK_REALDATA_DIR) / "agilent_cps_2015_91500_spot9.csv";
    if (!std::filesystem::exists(export_91500)) TARVIK_SKIP_UNLESS_CI("the real exports are not on this host");
    frm1_Settings& step1 = step1_moved_to({2000, 200}, 1);
    EXPECT_TRUE(Load_Defaults_UP(*store, ui, (kit() / "Tarvik-default-UPb.def").string()));
    step1.cmdIndividual.click();
    ui.queue_path(export_91500.string());
    step1.cmdChooseUP.click();
    settle();
    ASSERT_TRUE(forms.is_loaded<frm2_UP>());
    frm2_UP& step2 = forms.get<frm2_UP>();
    const QRect expected(1366 + 529, 169, 862, 753);
    const std::optional<QRect> frame = settled_frame_at(step2, expected);
    ASSERT_TRUE(frame);
    EXPECT_EQ(*frame, expected) << "U-Pb Step 2 at " << describe(*frame);
    wait_until_exposed(*step2.window_widget());
    save_both_monitors("upb-step2-from-browse-and-next-step-on-the-second-monitor");
}

}  // namespace
}  // namespace tarvik
