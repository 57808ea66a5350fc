// Where the windows open and where they stay, on the displays that
// UnderAWindowManager starts (framed_windows_test.cpp): Step 1 opens in the
// middle of the screen on each of twenty launches of the program, every
// core busy; a window the user drags
// by its title bar past an edge of the screen, or that another program
// moves there, stays where it was put; and a window restored from maximised
// has the size the user last gave it by its frame's corner or another
// program gave it. The pointer is pressed, moved and released through the
// X server, as a hand does it; the window manager is asked to maximise and
// restore from a connection of its own, as its title bar asks.

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/support/skip_unless_ci.h"
#include "core/support/temp_folder_test.h"
#include "forms/twips.h"
#include "settings/frm_set_is.h"
#include "timesel/step2_fixture.h"
#include "timesel/upb_window_fixture.h"
#include "window_manager/program_folder_copy.h"
#include "window_manager/server_windows.h"
#include "window_manager/test_desktop.h"
#include "window_manager/user_input.h"
#include "window_manager/virtual_display.h"

namespace tarvik {
namespace {

using testing::describe;
using testing::window_manager;

// "1366x768": the size of the screen.
std::string screen_name() {
    const QSize size = QGuiApplication::primaryScreen()->geometry().size();
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

xcb_window_t x_window(const Form& form) { return static_cast<xcb_window_t>(form.window_widget()->winId()); }

std::optional<QRect> settled_frame(const Form& form) { return testing::settled_frame_on_server(x_window(form)); }

// The frame once it has settled at `expected` (testing::frame_settled_at).
std::optional<QRect> settled_frame_at(const Form& form, const QRect& expected) {
    return testing::frame_settled_at(x_window(form), expected);
}

QSize client_size(const Form& form) { return testing::client_on_server(x_window(form)).size(); }

// A process for every core that only computes, as long as the object
// lives: a machine busy with other work while the program starts.
class BusyCores {
public:
    BusyCores() {
        const pid_t parent = ::getpid();
        for (unsigned core = 0; core < std::max(1u, std::thread::hardware_concurrency()); ++core) {
            const pid_t child = ::fork();
            if (child != 0) {
                children_.push_back(child);
                continue;
            }
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != parent) ::_exit(0);
            volatile unsigned long turns = 0;
            for (;;) turns = turns + 1;
        }
    }
    ~BusyCores() {
        for (const pid_t child : children_) {
            ::kill(child, SIGKILL);
            testing::wait_for_exit(child, std::chrono::seconds(5));
        }
    }
    BusyCores(const BusyCores&) = delete;
    BusyCores& operator=(const BusyCores&) = delete;

private:
    std::vector<pid_t> children_;
};

class FramedLaunches : public testing::FormsTest {
protected:
    void SetUp() override {
        if (!testing::on_a_window_manager()) GTEST_SKIP() << "runs on the display that UnderAWindowManager starts";
    }
};

// The program started anew twenty times from a copy of its program folder
// on the kit, every core busy meanwhile: each time Step 1 opens in the middle of
// the screen, placed for the usual frame (4, 26, 4, 4) that openbox has not
// reported yet, and stays there. Ten of the screens are saved.
TEST_F(FramedLaunches, StepOneOpensInTheMiddleOnEachOfTwentyLaunchesOnABusyMachine) {
    struct Case {
        const char* desktop;
        int screen_width;
        QRect frame;
    };
    const Case cases[] = {
        {"openbox", 1920, {666, 192, 588, 703}},
        {"openbox", 1366, {389, 36, 588, 703}},
        {"none", 1920, {667, 201, 586, 678}},
        {"none", 1366, {390, 45, 586, 678}},
    };
    const Case* expected = testing::case_for_this_display(cases);
    ASSERT_NE(expected, nullptr) << "no launch expected on " << window_manager() << " at " << screen_name();

    const testing::ProgramFolderCopy installed;
    const BusyCores busy;
    for (int launch = 1; launch <= 20; ++launch) {
        SCOPED_TRACE("launch " + std::to_string(launch));
        const testing::TempFolder folder;
        const pid_t program = testing::start_process({installed.program().string()},
                                                     {"XDG_CONFIG_HOME=" + installed.configuration().string()},
                                                     folder.path() / "tarvik.log");
        std::optional<xcb_window_t> step1;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!(step1 = testing::shown_window_of(program)) && std::chrono::steady_clock::now() < until)
            testing::let_events_run(std::chrono::milliseconds(50));
        std::optional<QRect> frame;
        if (step1) frame = testing::frame_settled_at(*step1, expected->frame);
        if (step1 && launch <= 10) {
            const std::string name =
                "launch-" + std::to_string(launch) + "-step1-" + window_manager() + "-" + screen_name();
            EXPECT_TRUE(
                QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromStdString(picture_path(name))));
        }
        testing::end_process(program);
        ASSERT_TRUE(step1) << "Step 1 was not shown within 60 s";
        ASSERT_TRUE(frame) << "Step 1 did not settle";
        EXPECT_EQ(*frame, expected->frame) << "Step 1 opened at " << describe(*frame);
    }
}

// Runs on the display that UnderAWindowManager starts, with xdotool to press the pointer.
class UserOnTheDisplay : public testing::UPbWindowTest {
protected:
    void SetUp() override {
        if (!testing::on_a_window_manager()) GTEST_SKIP() << "runs on the display that UnderAWindowManager starts";
        if (!testing::find_program("xdotool"))
            TARVIK_SKIP_UNLESS_CI("xdotool is not installed (Debian 12: apt-get install xdotool)");
    }
};

class FramedUserMoves : public UserOnTheDisplay {
protected:
    // Dragged `by` pixels from where it lies, by its title bar, or by its
    // middle with Alt held, as openbox moves windows too; where it lies then,
    // once it has settled at `to`, its top left corner.
    std::optional<QRect> drag_window(const Form& form, QPoint by, QPoint to, bool with_alt = false) {
        const std::optional<QRect> frame = settled_frame(form);
        if (!frame) return std::nullopt;
        const QPoint grip = with_alt ? frame->center() : QPoint(frame->center().x(), frame->top() + 10);
        EXPECT_EQ(testing::drag(grip, grip + by, with_alt ? "Alt_L" : ""), "");
        return settled_frame_at(form, QRect(to, frame->size()));
    }
};

// Step 1, opened in the middle of the screen, dragged by its title bar
// until a third of it lies past the right, the left or the bottom edge of
// the screen, and by its middle with Alt held until its title bar lies 110
// pixels above the top (the pointer cannot take the title bar that far):
// each time it stays where it was released, and a drag back brings it back
// where it was.
TEST_F(FramedUserMoves, StepOneDraggedPastEachEdgeOfTheScreenStaysWhereItIsReleased) {
    struct Drag {
        const char* edge;
        QPoint by, top_left;
        bool with_alt;
    };
    struct Case {
        int screen_width;
        QPoint opened;
        std::vector<Drag> drags;
    };
    const Case cases[] = {
        {1920,
         {666, 192},
         {{"right", {862, 0}, {1528, 192}, false},
          {"left", {-862, 0}, {-196, 192}, false},
          {"bottom", {0, 611}, {666, 803}, false},
          {"top", {0, -302}, {666, -110}, true}}},
        {1366,
         {389, 36},
         {{"right", {585, 0}, {974, 36}, false},
          {"left", {-585, 0}, {-196, 36}, false},
          {"bottom", {0, 263}, {389, 299}, false},
          {"top", {0, -146}, {389, -110}, true}}},
    };
    const Case* expected = testing::case_for_this_display(cases);
    ASSERT_NE(expected, nullptr) << "no drags at " << screen_name();

    frm1_Settings& step1 = start(0);
    const std::optional<QRect> shown = settled_frame(step1);
    ASSERT_TRUE(shown);
    const std::optional<QRect> opened = settled_frame_at(step1, QRect(expected->opened, shown->size()));
    ASSERT_TRUE(opened);
    ASSERT_EQ(opened->topLeft(), expected->opened) << "Step 1 opened at " << describe(*opened);
    for (const Drag& drag : expected->drags) {
        SCOPED_TRACE(std::string("past the ") + drag.edge + " edge");
        const std::optional<QRect> released = drag_window(step1, drag.by, drag.top_left, drag.with_alt);
        ASSERT_TRUE(released);
        EXPECT_EQ(released->topLeft(), drag.top_left) << "Step 1 released at " << describe(*released);
        save_screen_with(*step1.window_widget(),
                         std::string("step1-dragged-past-the-") + drag.edge + "-edge-" + screen_name());
        const std::optional<QRect> back = drag_window(step1, -drag.by, expected->opened, drag.with_alt);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->topLeft(), expected->opened) << "Step 1 dragged back to " << describe(*back);
    }
}

// U-Pb Step 2 on the real 91500 export, marked by presses, dragged by its
// title bar until a third of it lies past the right edge of the screen:
// released, it stays there, and so after the user comes back to it.
TEST_F(FramedUserMoves, UPbStepTwoOnARealExportDraggedPastTheRightEdgeStaysWhereItIsReleased) {
    if (!real_exports_here()) TARVIK_SKIP_UNLESS_CI("the real exports are not on this host");
    struct Case {
        int screen_width;
        QPoint opened, by, released;
    };
    const Case cases[] = {
        {1920, {529, 169}, {816, 0}, {1345, 169}},
        {1366, {252, 13}, {539, 0}, {791, 13}},
    };
    const Case* expected = testing::case_for_this_display(cases);
    ASSERT_NE(expected, nullptr) << "no drag at " << screen_name();

    const testing::TempFolder folder;
    frm2_UP& step2 = open_marked_91500_in(folder.path());
    const std::optional<QRect> shown = settled_frame(step2);
    ASSERT_TRUE(shown);
    const std::optional<QRect> opened = settled_frame_at(step2, QRect(expected->opened, shown->size()));
    ASSERT_TRUE(opened);
    ASSERT_EQ(opened->topLeft(), expected->opened) << "U-Pb Step 2 opened at " << describe(*opened);
    const std::optional<QRect> released = drag_window(step2, expected->by, expected->released);
    ASSERT_TRUE(released);
    EXPECT_EQ(released->topLeft(), expected->released) << "U-Pb Step 2 released at " << describe(*released);
    save_screen_with(*step2.window_widget(), "upb-step2-91500-dragged-past-the-right-edge-" + screen_name());
    reactivate(step2);
    const std::optional<QRect> again = settled_frame_at(step2, QRect(expected->released, released->size()));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->topLeft(), expected->released) << "U-Pb Step 2 activated again at " << describe(*again);
}

// Another program (xdotool) moves Step 1's client so that it reaches past
// the right edge of the screen: it stays there.
TEST_F(FramedUserMoves, StepOneMovedPastTheRightEdgeByAnotherProgramStaysThere) {
    struct Case {
        int screen_width;
        QPoint client;
    };
    const Case cases[] = {{1920, {1720, 212}}, {1366, {1200, 56}}};
    const Case* expected = testing::case_for_this_display(cases);
    ASSERT_NE(expected, nullptr) << "no move at " << screen_name();

    frm1_Settings& step1 = start(0);
    ASSERT_TRUE(settled_frame(step1));
    EXPECT_EQ(testing::move_from_another_program(x_window(step1), expected->client), "");
    ASSERT_TRUE(settled_frame(step1));
    testing::wait_until([&] { return testing::client_on_server(x_window(step1)).topLeft() == expected->client; });
    const QRect client = testing::client_on_server(x_window(step1));
    EXPECT_EQ(client.topLeft(), expected->client) << "Step 1's client ended at " << describe(client);
}

class FramedUserSizes : public UserOnTheDisplay {
protected:
    // Maximised and restored by the window manager, as by its title bar's
    // box; the client's size then, once it is `restored` (the size comes
    // after the state), or after 10 s.
    QSize maximised_and_restored(Form& form, QSize restored) {
        for (const bool maximised : {true, false}) {
            testing::ask_window_manager_to_maximise(x_window(form), maximised);
            const WindowState state = maximised ? WindowState::Maximized : WindowState::Normal;
            testing::wait_until([&] { return form.window_state() == state; });
            EXPECT_EQ(form.window_state(), state);
            EXPECT_TRUE(settled_frame(form));
        }
        testing::wait_until([&] { return client_size(form) == restored; });
        return client_size(form);
    }

    // The window's frame corner dragged three times, the last back to the
    // size of the first, maximised and restored after each drag; then sized
    // by another program three times, the last as the first, maximised and
    // restored after each: each restore gives back the client's last size,
    // also where the program has asked for that size before.
    void expect_restored_to_the_last_size(Form& form, const std::string& name, QSize opened,
                                          const std::vector<std::pair<QPoint, QSize>>& corner_drags,
                                          const std::vector<QSize>& sizes_given) {
        ASSERT_TRUE(settled_frame(form));
        testing::wait_until([&] { return client_size(form) == opened; });
        ASSERT_EQ(client_size(form), opened) << name << " opened at another size";
        for (const auto& [by, size] : corner_drags) {
            SCOPED_TRACE("the corner dragged to " + std::to_string(size.width()) + "x" + std::to_string(size.height()));
            const std::optional<QRect> before = settled_frame(form);
            ASSERT_TRUE(before);
            const QPoint corner = before->bottomRight() - QPoint(2, 2);
            EXPECT_EQ(testing::drag(corner, corner + by), "");
            ASSERT_TRUE(settled_frame(form));
            testing::wait_until([&] { return client_size(form) == size; });
            ASSERT_EQ(client_size(form), size) << name << " was not sized by its corner";
            EXPECT_EQ(maximised_and_restored(form, size), size) << name << " restored to another size";
        }
        for (const QSize& size : sizes_given) {
            SCOPED_TRACE("sized to " + std::to_string(size.width()) + "x" + std::to_string(size.height()));
            EXPECT_EQ(testing::size_from_another_program(x_window(form), size), "");
            ASSERT_TRUE(settled_frame(form));
            testing::wait_until([&] { return client_size(form) == size; });
            ASSERT_EQ(client_size(form), size) << name << " was not sized by another program";
            EXPECT_EQ(maximised_and_restored(form, size), size) << name << " restored to another size";
        }
        save_screen_with(*form.window_widget(), name + "-restored-" + screen_name());
    }
};

TEST_F(FramedUserSizes, StepOneRestoredFromMaximisedHasTheSizeLastGiven) {
    frm1_Settings& step1 = start(0);
    expect_restored_to_the_last_size(step1, "step1", {586, 678},
                                     {{{-40, -30}, {546, 648}}, {{-20, -20}, {526, 628}}, {{20, 20}, {546, 648}}},
                                     {{600, 660}, {570, 640}, {600, 660}});
}

TEST_F(FramedUserSizes, UPbStepTwoRestoredFromMaximisedHasTheSizeLastGiven) {
    frm2_UP& step2 = open_upb(zircon());
    expect_restored_to_the_last_size(step2, "upb-step2", {860, 728},
                                     {{{40, -30}, {900, 698}}, {{24, -20}, {924, 678}}, {{-24, 20}, {900, 698}}},
                                     {{998, 700}, {972, 690}, {998, 700}});
}

// Step 1 maximised by the window manager, then switched to the U-Pb mode by
// the kit's settings file, which asks for its U-Pb height: it stays
// maximised, its menu bar and client laid out to the window the desktop
// shows.
TEST_F(FramedUserSizes, StepOneMaximisedKeepsTheDesktopsSizeThroughAModeSwitch) {
    frm1_Settings& step1 = start(0);
    ASSERT_TRUE(settled_frame(step1));
    testing::ask_window_manager_to_maximise(x_window(step1), true);
    testing::wait_until([&] { return step1.window_state() == WindowState::Maximized; });
    ASSERT_TRUE(settled_frame(step1));
    settle();
    const QSize maximised = client_size(step1);

    ui.queue_path((kit() / "Tarvik-UPb.set").string());
    step1.mnuSettingsItem(0).click();
    settle();
    ASSERT_EQ(store->Method, 1);
    ASSERT_TRUE(settled_frame(step1));
    settle();
    EXPECT_EQ(step1.window_state(), WindowState::Maximized);
    EXPECT_EQ(client_size(step1), maximised);
    EXPECT_EQ(step1.window_widget()->size(), maximised);
    EXPECT_EQ(to_pixels(step1.scale_height()) + step1.menu_bar().height(), maximised.height());
    save_screen_with(*step1.window_widget(), "step1-maximised-through-a-mode-switch-" + screen_name());
}

// Step 1 shrunk by its frame's corner to 646 x 640 pixels, less high than
// its controls: its client scrolls, and the mouse wheel brings its Exit
// button, cut at the foot, wholly into sight.
TEST_F(FramedUserSizes, StepOneShrunkByItsCornerScrollsToItsExitButton) {
    frm1_Settings& step1 = start(0);
    const std::optional<QRect> opened = settled_frame(step1);
    ASSERT_TRUE(opened);
    const QPoint corner = opened->bottomRight() - QPoint(2, 2);
    EXPECT_EQ(testing::drag(corner, corner + QPoint(646 - opened->width(), 640 - opened->height())), "");
    const std::optional<QRect> shrunk = settled_frame_at(step1, QRect(opened->topLeft(), QSize(646, 640)));
    ASSERT_TRUE(shrunk);
    ASSERT_EQ(shrunk->size(), QSize(646, 640)) << "Step 1 shrunk to " << describe(*shrunk);

    const QWidget& viewport = *step1.client_widget()->parentWidget();
    const auto* scroll = qobject_cast<const QScrollArea*>(viewport.parentWidget());
    ASSERT_NE(scroll, nullptr);
    const QWidget& exit = *step1.cmdClose.widget();
    const auto exit_in_sight = [&] {
        return viewport.rect().contains(QRect(exit.mapTo(&viewport, QPoint(0, 0)), exit.size()));
    };
    testing::wait_until([&] { return scroll->verticalScrollBar()->isVisible(); });
    EXPECT_TRUE(scroll->verticalScrollBar()->isVisible())
        << "no scroll bar in a client of " << viewport.width() << "x" << viewport.height();
    EXPECT_FALSE(exit_in_sight()) << "the Exit button was whole before the client scrolled";
    const QPoint middle = viewport.mapToGlobal(viewport.rect().center());
    EXPECT_EQ(testing::run_xdotool({"mousemove", std::to_string(middle.x()), std::to_string(middle.y()), "click",
                                    "--repeat", "10", "--delay", "50", "5"}),
              "");
    testing::wait_until(exit_in_sight);
    EXPECT_TRUE(exit_in_sight()) << "the Exit button is not wholly in sight after the wheel";
    save_screen_with(*step1.window_widget(), "step1-shrunk-and-scrolled-to-its-exit-button-" + screen_name());
}

// Trace Step 2 on the real NIST 610 export dragged by its title bar to
// (69, 140): its Settings button, then Cancel, bring it back there.
class FramedTraceStep2Dragged : public testing::Step2Road {
protected:
    void SetUp() override {
        if (!testing::on_a_window_manager()) GTEST_SKIP() << "runs on the display that UnderAWindowManager starts";
        if (!testing::find_program("xdotool"))
            TARVIK_SKIP_UNLESS_CI("xdotool is not installed (Debian 12: apt-get install xdotool)");
        if (!std::filesystem::exists(nist610_export())) TARVIK_SKIP_UNLESS_CI("the real exports are not on this host");
    }
};

TEST_F(FramedTraceStep2Dragged, BroughtBackAfterItsSettingsItComesWhereItWasDragged) {
    start(0);
    frm2_Time& step2 = open_in_step2(nist610_export().string());
    const std::optional<QRect> opened = settled_frame(step2);
    ASSERT_TRUE(opened);
    const QPoint grip(opened->center().x(), opened->top() + 10);
    const QRect dragged(QPoint(69, 140), opened->size());
    EXPECT_EQ(testing::drag(grip, grip + dragged.topLeft() - opened->topLeft()), "");
    ASSERT_EQ(settled_frame_at(step2, dragged), dragged) << "trace Step 2 was not dragged";

    step2.cmsSettings.click();
    settle();
    ASSERT_TRUE(forms.is_loaded<frm_SetIS>());
    ASSERT_TRUE(settled_frame(forms.get<frm_SetIS>()));
    forms.get<frm_SetIS>().cmdCancel.click();
    settle();
    ASSERT_TRUE(forms.is_loaded<frm2_Time>());
    frm2_Time& back = forms.get<frm2_Time>();
    const std::optional<QRect> back_frame = settled_frame_at(back, dragged);
    ASSERT_TRUE(back_frame);
    EXPECT_EQ(*back_frame, dragged) << "trace Step 2 brought back at " << describe(*back_frame);
    save_screen_with(*back.window_widget(), "trace-step2-dragged-and-brought-back-" + screen_name());
}

}  // namespace
}  // namespace tarvik
