// The step windows on an X display of their own (Xvfb), at a laptop's
// 1366 x 768 and at 1920 x 1080, under each of: openbox with its usual theme;
// openbox with a title bar twice as high; the tests' scripted window manager,
// which frames each window only once the program has shown and placed it;
// the scripted window manager placing windows elsewhere than asked, half
// past the screen's right edge with their title bars above the screen; and
// no window manager at all. Each
// window's frame as drawn, title bar included, lies inside the screen's
// free area, and the program's own Left, Top, Width and Height are that
// frame. A window whose height the program asks for is that high with its
// frame as drawn, its client area what the frame leaves, also when the frame
// comes late, changes, or comes with a window manager started after the
// window was shown.
//
// Each screen and desktop gets a display of its own and a test process of
// its own on it (this program again, its Framed* and Reframed* tests on the
// xcb platform, less those for other desktops); every test that process
// runs must pass there. The windows' tests skip when they are not run on
// such a display.

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/support/skip_unless_ci.h"
#include "core/support/temp_folder_test.h"
#include "forms/twips.h"
#include "sequence/frm_chose_dir.h"
#include "timesel/step2_fixture.h"
#include "timesel/upb_window_fixture.h"
#include "window_manager/gtest_filter.h"
#include "window_manager/server_windows.h"
#include "window_manager/test_desktop.h"
#include "window_manager/virtual_display.h"

namespace tarvik {
namespace {

using testing::connection;
using testing::describe;
using testing::kWindowManagerVariable;
using testing::on_a_window_manager;
using testing::root;
using testing::window_manager;

// The frame openbox draws with its usual theme, which the scripted window
// manager draws unless a test asks for another.
const QMargins kOpenboxFrame(1, 20, 1, 5);

// The heights the program asks for, title bar included: U-Pb Step 2 11300
// twips, Step 1 in the U-Pb mode 9015, trace Step 2 8400; in pixels.
constexpr int kUPbStep2Height = 753;
constexpr int kUPbStep1Height = 601;
constexpr int kTraceStep2Height = 560;

using testing::Reply;

xcb_atom_t frame_request_atom() { return testing::atom(connection(), "_TARVIK_TEST_FRAME"); }

// Asks the scripted window manager to frame every window with `frame`.
void ask_for_frames(const QMargins& frame) {
    const std::uint32_t extents[] = {static_cast<std::uint32_t>(frame.left()),
                                     static_cast<std::uint32_t>(frame.right()), static_cast<std::uint32_t>(frame.top()),
                                     static_cast<std::uint32_t>(frame.bottom())};
    xcb_change_property(connection(), XCB_PROP_MODE_REPLACE, root(), frame_request_atom(), XCB_ATOM_CARDINAL, 32, 4,
                        extents);
    xcb_flush(connection());
}

// The frame last asked of the scripted window manager, or openbox's.
QMargins frame_asked() {
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection(), xcb_get_property(connection(), 0, root(), frame_request_atom(), XCB_ATOM_CARDINAL, 0, 4),
        nullptr));
    if (!reply.get || xcb_get_property_value_length(reply.get) != 16) return kOpenboxFrame;
    const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get));
    return QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]), static_cast<int>(v[3]));
}

QRect client_on_server(const QWidget& window) {
    return testing::client_on_server(static_cast<xcb_window_t>(window.winId()));
}

std::optional<QRect> frame_on_server(const QWidget& window) {
    return testing::frame_on_server(static_cast<xcb_window_t>(window.winId()));
}

// Runs the program's events until the window has been shown and its showing
// handled: the program has placed it.
void wait_until_placed(const QWidget& window) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!window.windowHandle()->isExposed() && std::chrono::steady_clock::now() < until) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
    ASSERT_TRUE(window.windowHandle()->isExposed()) << "the window was never shown";
    // What its showing queued.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// The frame once the window manager has framed the window and neither it
// nor the program moves it any more. The scripted window manager that frames
// late is asked for the window's frame only once the program has placed the
// window.
std::optional<QRect> settled_frame(const QWidget& window) {
    if (window_manager() == "late-frames") {
        wait_until_placed(window);
        ask_for_frames(frame_asked());
    }
    return testing::settled_frame_on_server(static_cast<xcb_window_t>(window.winId()));
}

// The settled frame once it is `expected` (testing::frame_settled_at).
std::optional<QRect> settled_frame_at(const QWidget& window, const QRect& expected) {
    if (!settled_frame(window)) return std::nullopt;
    return testing::frame_settled_at(static_cast<xcb_window_t>(window.winId()), expected);
}

// The window's frame inside the free area, the window's own outer position
// and size that frame, and its client area as the program counts it; where
// the program asked for the window's height, `asked_height` pixels, that
// height with the frame. The whole screen saved to `picture`.
void expect_framed_on_screen(const Form& form, const std::string& name, const std::string& picture,
                             std::optional<int> asked_height = std::nullopt) {
    const QWidget& window = *form.window_widget();
    ASSERT_TRUE(window.isVisible()) << name;
    ASSERT_TRUE(settled_frame(window)) << name << ": the window was not shown framed";
    const auto program_frame = [&form] {
        return QRect(to_pixels(form.left()), to_pixels(form.top()), to_pixels(form.width()), to_pixels(form.height()));
    };
    // The program hears of the frame drawn, and of its client, in its own time.
    testing::wait_until([&] {
        const std::optional<QRect> drawn = frame_on_server(window);
        return drawn && *drawn == program_frame() && client_on_server(window) == window.geometry() &&
               (!asked_height || drawn->height() == *asked_height);
    });
    const std::optional<QRect> frame = frame_on_server(window);
    ASSERT_TRUE(frame) << name << ": the window is no longer shown";
    const QRect free = window.screen()->availableGeometry();
    EXPECT_GE(frame->top(), free.top()) << name << ": the title bar begins above the screen, " << describe(*frame);
    EXPECT_TRUE(free.contains(*frame)) << name << ": the frame at " << describe(*frame) << " leaves the free area "
                                       << describe(free);
    EXPECT_EQ(program_frame(), *frame) << name << ": the window's Left, Top, Width and Height are not the frame drawn";
    const QRect client = client_on_server(window);
    EXPECT_EQ(client, window.geometry()) << name
                                         << ": the client drawn is not where and as large as the program counts";
    if (asked_height) {
        EXPECT_EQ(frame->height(), *asked_height)
            << name << ": the frame drawn " << describe(*frame) << " around a client of " << describe(client)
            << " is not the height asked";
    }
    const QPixmap screen = window.screen()->grabWindow(0);
    EXPECT_TRUE(screen.save(QString::fromStdString(picture))) << picture;
}

// "upb-step2-openbox-1366x768": a picture's name, with the window manager
// and the size of the window's screen.
std::string picture_name(const std::string& window, const Form& form) {
    const QSize size = form.window_widget()->screen()->geometry().size();
    return window + "-" + window_manager() + "-" + std::to_string(size.width()) + "x" + std::to_string(size.height());
}

class FramedTraceRoad : public testing::Step2Road {
protected:
    void SetUp() override {
        if (!on_a_window_manager()) GTEST_SKIP() << "runs on the display that UnderAWindowManager starts";
    }
};

TEST_F(FramedTraceRoad, StepOneAndStepTwoLieOnTheScreenWithTheirFrames) {
    frm1_Settings& step1 = start(0);
    expect_framed_on_screen(step1, "Step 1", picture_path(picture_name("step1", step1)));
    frm2_Time& step2 = through_step1(step1);
    expect_framed_on_screen(step2, "trace Step 2", picture_path(picture_name("trace-step2", step2)), kTraceStep2Height);
}

// Step 1 and trace Step 2 open in the middle of the screen, placed for the
// usual frame (4, 26, 4, 4) where the desktop has not reported its own yet,
// wherever the window manager holds them before it frames them: the late
// one holds them in the screen's top left corner, as openbox does for a
// moment. Trace Step 2 is first placed at its load's height, 726 pixels
// with its menu bar, and keeps its top when it takes its own. The
// misplacing window manager shows them half past the right edge with their
// title bars above the screen: they are moved the least onto the screen, to
// its right edge and top, not to its middle. Step 1 opened again by Step
// 2's Back comes where Step 1 first came.
TEST_F(FramedTraceRoad, StepOneAndStepTwoOpenInTheMiddleOrAreMovedTheLeastOntoTheScreen) {
    struct Case {
        const char* desktop;
        int screen_width;
        QRect step1, step2;
    };
    const Case cases[] = {
        {"openbox", 1920, {666, 192, 588, 703}, {529, 168, 862, 560}},
        {"openbox", 1366, {389, 36, 588, 703}, {252, 12, 862, 560}},
        // The title bar twice as high comes above the client: trace Step 2, first
        // placed 726 pixels high, would begin above the laptop's screen.
        {"openbox-thick-title", 1920, {666, 172, 588, 723}, {529, 148, 862, 560}},
        {"openbox-thick-title", 1366, {389, 16, 588, 723}, {252, 0, 862, 560}},
        {"late-frames", 1920, {666, 192, 588, 703}, {529, 168, 862, 560}},
        {"late-frames", 1366, {389, 36, 588, 703}, {252, 12, 862, 560}},
        {"misplacing", 1920, {1332, 0, 588, 703}, {1058, 0, 862, 560}},
        {"misplacing", 1366, {778, 0, 588, 703}, {504, 0, 862, 560}},
        {"none", 1920, {667, 201, 586, 678}, {530, 177, 860, 560}},
        {"none", 1366, {390, 45, 586, 678}, {253, 21, 860, 560}},
    };
    const Case* expected = testing::case_for_this_display(cases);
    ASSERT_NE(expected, nullptr) << "no placement expected on " << window_manager();

    frm1_Settings& step1 = start(0);
    const std::optional<QRect> step1_frame = settled_frame_at(*step1.window_widget(), expected->step1);
    ASSERT_TRUE(step1_frame);
    EXPECT_EQ(*step1_frame, expected->step1) << "Step 1 at " << describe(*step1_frame);
    frm2_Time& step2 = through_step1(step1);
    const std::optional<QRect> step2_frame = settled_frame_at(*step2.window_widget(), expected->step2);
    ASSERT_TRUE(step2_frame);
    EXPECT_EQ(*step2_frame, expected->step2) << "trace Step 2 at " << describe(*step2_frame);
    save_screen_with(*step2.window_widget(), picture_name("trace-step2-placed", step2));
    step2.cmdBack.click();
    frm1_Settings& again = forms.get<frm1_Settings>();
    const std::optional<QRect> again_frame = settled_frame_at(*again.window_widget(), expected->step1);
    ASSERT_TRUE(again_frame);
    EXPECT_EQ(*again_frame, expected->step1) << "Step 1 opened again at " << describe(*again_frame);
}

// The switch to the U-Pb mode by the kit's settings file, with the directory
// window open: Step 1 takes its U-Pb height of 9015 twips, title bar
// included, and keeps its width, while the directory window is open and
// after it closes.
TEST_F(FramedTraceRoad, AModeSwitchWithTheDirectoryWindowOpenGivesStepOneItsUPbHeight) {
    frm1_Settings& step1 = start(0);
    const std::optional<QRect> before = settled_frame(*step1.window_widget());
    ASSERT_TRUE(before);
    step1.mnuSettingsItem(3).click();
    settle();
    frm_ChoseDir& directory = forms.get<frm_ChoseDir>();
    ASSERT_TRUE(settled_frame(*directory.window_widget()));

    ui.queue_path((kit() / "Tarvik-UPb.set").string());
    step1.mnuSettingsItem(0).click();
    settle();
    ASSERT_EQ(store->Method, 1);
    expect_framed_on_screen(step1, "Step 1 in the U-Pb mode", picture_path(picture_name("step1-upb", step1)),
                            kUPbStep1Height);
    EXPECT_EQ(to_pixels(step1.width()), before->width());

    directory.cmdClose.click();
    settle();
    expect_framed_on_screen(step1, "Step 1 in the U-Pb mode, the directory window closed",
                            picture_path(picture_name("step1-upb-alone", step1)), kUPbStep1Height);
    EXPECT_EQ(to_pixels(step1.width()), before->width());
}

class FramedUPbRoad : public testing::UPbWindowTest {
protected:
    void SetUp() override {
        if (!on_a_window_manager()) GTEST_SKIP() << "runs on the display that UnderAWindowManager starts";
    }
};

// U-Pb Step 2 is the 11300 twips high that it asks for, title bar included:
// 753 pixels, which read 11295 twips. The user's first widening lays it out
// to the client that height leaves, whatever frame the desktop draws: the
// diagram 2665 twips above the client's foot, "Selection Refinement" 3495
// above the diagram and below "Rough concordance" (which ends at 4380). With
// the design's title bar, menu bar and frame (695 twips) the client would be
// 10600 twips high and "Selection Refinement" at its designed 4440. Openbox's
// frame and menu bar leave a client 35 twips higher, no window manager one
// 410 twips higher; a title bar twice as high leaves a lower one, where
// "Selection Refinement" stays at 4440, under "Rough concordance".
TEST_F(FramedUPbRoad, StepTwoIsAsHighAsAskedAndItsFirstWideningLaysItOutToThatHeight) {
    const std::map<std::string, double> refinement_tops = {
        {"openbox", 4475}, {"openbox-thick-title", 4440}, {"late-frames", 4475}, {"misplacing", 4475}, {"none", 4850}};
    ASSERT_EQ(refinement_tops.count(window_manager()), 1u) << window_manager();
    frm2_UP& step2 = open_upb(zircon());
    expect_framed_on_screen(step2, "U-Pb Step 2", picture_path(picture_name("upb-step2", step2)), kUPbStep2Height);
    EXPECT_EQ(step2.height(), 11295);

    step2.set_width(step2.width() + 1500);
    settle();
    EXPECT_EQ(step2.pict3.top(), step2.scale_height() - 2665);
    EXPECT_EQ(step2.FrameBzzz.top(), refinement_tops.at(window_manager()));
    expect_framed_on_screen(step2, "U-Pb Step 2 widened", picture_path(picture_name("upb-step2-widened", step2)),
                            kUPbStep2Height);
}

class ReframedUPbRoad : public FramedUPbRoad {};

// The scripted window manager, which lists the frame reports among its hints
// after 64 others, frames U-Pb Step 2 only after the program has shown and
// placed it, and frames it again with a title bar twice as high:
// each time the window is as high as asked, the frame taking its room from
// the client.
TEST_F(ReframedUPbRoad, AFrameReportedLateAndAThickerOneTakeTheirRoomFromTheClient) {
    if (window_manager() != "late-frames") GTEST_SKIP() << "runs under the scripted window manager";
    frm2_UP& step2 = open_upb(zircon());
    const QWidget& window = *step2.window_widget();
    wait_until_placed(window);
    ASSERT_FALSE(frame_on_server(window)) << "the window manager framed the window before the program placed it";
    // It says that it reports frames, far down its list of hints: until it
    // has, the window keeps room for a usual frame (4, 26, 4, 4).
    EXPECT_EQ(window.height(), kUPbStep2Height - 30);

    ask_for_frames(kOpenboxFrame);
    expect_framed_on_screen(step2, "U-Pb Step 2 framed late",
                            picture_path(picture_name("upb-step2-framed-after-placing", step2)), kUPbStep2Height);
    EXPECT_EQ(window.height(), kUPbStep2Height - 25);

    ask_for_frames(QMargins(4, 44, 4, 8));
    expect_framed_on_screen(step2, "U-Pb Step 2 in a thicker frame",
                            picture_path(picture_name("upb-step2-thicker", step2)), kUPbStep2Height);
    EXPECT_EQ(window.height(), kUPbStep2Height - 52);
}

// Without a window manager U-Pb Step 2 has no frame and its client area is
// the whole height asked; a window manager started then frames it, and the
// frame takes its room from the client.
TEST_F(ReframedUPbRoad, AWindowManagerStartedAfterTheWindowIsShownFramesItAtItsAskedHeight) {
    if (window_manager() != "none") GTEST_SKIP() << "runs on the display without a window manager";
    frm2_UP& step2 = open_upb(zircon());
    const QWidget& window = *step2.window_widget();
    expect_framed_on_screen(step2, "U-Pb Step 2 without a frame", picture_path(picture_name("upb-step2", step2)),
                            kUPbStep2Height);
    EXPECT_EQ(window.height(), kUPbStep2Height);

    ask_for_frames(kOpenboxFrame);
    const testing::TempFolder folder;
    const auto manager = testing::start_scripted_window_manager(std::getenv("DISPLAY"), folder.path());
    ASSERT_EQ(manager->failure(), "");
    expect_framed_on_screen(step2, "U-Pb Step 2 framed by a window manager started later",
                            picture_path(picture_name("upb-step2-framed-later", step2)), kUPbStep2Height);
    EXPECT_EQ(window.height(), kUPbStep2Height - 25);
}

// A window manager that ends leaves its frame report on the window, and
// the window on the screen without a frame: the window's Left, Top, Width
// and Height are its client's again, and its client the whole height asked.
TEST_F(ReframedUPbRoad, AFrameReportLeftByAWindowManagerThatHasEndedCountsForNothing) {
    if (window_manager() != "none") GTEST_SKIP() << "runs on the display without a window manager";
    frm2_UP& step2 = open_upb(zircon());
    const QWidget& window = *step2.window_widget();
    ask_for_frames(QMargins(4, 44, 4, 8));
    const testing::TempFolder folder;
    auto manager = testing::start_scripted_window_manager(std::getenv("DISPLAY"), folder.path());
    ASSERT_EQ(manager->failure(), "");
    expect_framed_on_screen(step2, "U-Pb Step 2 in a thick frame", picture_path(picture_name("upb-step2-thick", step2)),
                            kUPbStep2Height);
    ASSERT_EQ(window.height(), kUPbStep2Height - 52);

    manager.reset();
    expect_framed_on_screen(step2, "U-Pb Step 2 after its window manager ended",
                            picture_path(picture_name("upb-step2-manager-ended", step2)), kUPbStep2Height);
    EXPECT_EQ(window.height(), kUPbStep2Height);
}

struct Screen {
    int width, height;
    const char* name;
    // Monitors side by side on the screen; none, the screen is one.
    std::vector<testing::Monitor> monitors = {};
};

void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.width << " x " << screen.height; }

struct DesktopRun {
    testing::Desktop desktop;
    // As the window tests know it, and as the test's name gives it.
    const char* name;
    const char* test_name;
    // The window tests of this run alone, as gtest's filter names them: the
    // program's launches, which take long, run apart from the others, and
    // the tests of two monitors on a display of their own.
    const char* only = nullptr;
};

// The window tests that run on some desktops only, as gtest's filter names
// them, with those desktops; every other Framed* and Reframed* test runs on
// every desktop.
struct DesktopTests {
    const char* tests;
    std::vector<std::string> desktops;
};
const DesktopTests kDesktopTests[] = {
    // Step 2's walks are laid out for the usual title bar. The orders in which
    // a late or misplacing window manager frames and places a window are the
    // window policy's table's (tests/window_policy/); on their displays the
    // placements and frames alone are run.
    {"FramedTraceStep2AtEachSize.*:FramedUPbStep2AtEachSize.*", {"openbox", "none"}},
    // The user's title bar and frame, and the window manager's maximise box.
    {"*RestoredFromMaximised*:FramedUserMoves.*Dragged*:FramedUserSizes.*:FramedTraceStep2Dragged.*", {"openbox"}},
    {"FramedHeldFileWait.*", {"openbox", "openbox-thick-title"}},
    // A window of the program's own placing, looked at under the usual desktop.
    {"FramedAverConcPreview.*", {"openbox"}},
    {"FramedUserMoves.*AnotherProgram*", {"openbox", "none"}},
    {"FramedTraceStep2UnderAThickTitleBar.*", {"openbox-thick-title"}},
    {"ReframedUPbRoad.AFrameReportedLate*", {"late-frames"}},
    {"ReframedUPbRoad.AWindowManagerStarted*:ReframedUPbRoad.AFrameReportLeft*:*WithoutAWindowManager*", {"none"}},
};

constexpr const char* kLaunches = "FramedLaunches.*";
constexpr const char* kTwoMonitors = "FramedTwoMonitors.*";

// The filter of gtest that gives the window tests of `run`.
std::string tests_of(const DesktopRun& run) {
    if (run.only) return run.only;
    std::string others = std::string(kLaunches) + ":" + kTwoMonitors;
    for (const DesktopTests& tests : kDesktopTests)
        if (std::find(tests.desktops.begin(), tests.desktops.end(), run.name) == tests.desktops.end())
            others += ":" + std::string(tests.tests);
    return "Framed*:Reframed*-" + others;
}

void PrintTo(const DesktopRun& desktop, std::ostream* out) { *out << desktop.name; }

using Run = std::tuple<Screen, DesktopRun>;

class UnderAWindowManager : public ::testing::TestWithParam<Run> {};

// The tests that a run of gtest reports with `mark`, "[       OK ]" or
// "[  SKIPPED ]" for instance, in the order it ran them.
std::vector<std::string> reported(const std::string& output, const std::string& mark) {
    std::vector<std::string> tests;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(mark)) continue;
        const std::string test = line.substr(mark.size() + 1);
        tests.push_back(test.substr(0, test.find(' ')));
    }
    return tests;
}

// The report of the leaks that the leak suppressions hid in a process, from
// "Suppressions used:" to the line that closes it; nothing where none was hidden.
std::string suppressed_leaks(const std::string& output) {
    const std::size_t from = output.find("Suppressions used:");
    if (from == std::string::npos) return {};
    const std::size_t closing = output.find("\n---", from);
    const std::size_t to = closing == std::string::npos ? std::string::npos : output.find('\n', closing + 1);
    return output.substr(from, to == std::string::npos ? std::string::npos : to + 1 - from);
}

// This program's window tests for the desktop, run on the display in a
// process of their own that the test ends where it outruns its time: each
// test that the process runs passes, none is skipped (a skip fails with
// TARVIK_CI set), and the process ends well.
TEST_P(UnderAWindowManager, EachStepsWindowLiesWithItsFrameOnTheFreeAreaAtItsAskedSize) {
    const auto& [screen, desktop] = GetParam();
    const testing::TempFolder folder;
    const testing::VirtualDisplay display(screen.width, screen.height, folder.path(), desktop.desktop, screen.monitors);
    if (!display.failure().empty()) TARVIK_SKIP_UNLESS_CI(display.failure());

    const std::filesystem::path log = folder.path() / "windows.log";
    const pid_t windows = testing::start_process(
        {std::filesystem::read_symlink("/proc/self/exe").string(), "--gtest_filter=" + tests_of(desktop)},
        {"DISPLAY=" + display.name(), "QT_QPA_PLATFORM=xcb",
         // No session bus: Qt's xcb platform would try to start one, and libdbus
         // keeps the buffer of that failed start to the end, a leak past our reach.
         "DBUS_SESSION_BUS_ADDRESS=disabled:", std::string("TARVIK_TEST_DESKTOP=") + testing::kWindowManagerDesktop,
         std::string(kWindowManagerVariable) + "=" + desktop.name},
        log);
    ASSERT_GT(windows, 0) << "the window tests did not start";
    const std::optional<int> status = testing::wait_for_exit(windows, std::chrono::minutes(8));
    if (!status) testing::end_process(windows);
    std::ifstream text(log);
    std::string output{std::istreambuf_iterator<char>(text), std::istreambuf_iterator<char>()};
    std::cout << suppressed_leaks(output);
    const std::vector<std::string> ran = reported(output, "[ RUN      ]");
    const std::vector<std::string> passed = reported(output, "[       OK ]");
    const std::vector<std::string> skipped = reported(output, "[  SKIPPED ]");
    // A window test skipped on this desktop must not make ctest take this test's failure for a skip.
    for (std::size_t at = output.find("[  SKIPPED ]"); at != std::string::npos; at = output.find("[  SKIPPED ]", at))
        output.replace(at, 12, "[ skipped  ]");
    ASSERT_TRUE(status) << "the window tests did not end within 8 minutes:\n" << output;
    EXPECT_EQ(*status, 0) << output;
    EXPECT_FALSE(ran.empty()) << output;
    for (const std::string& test : ran) {
        const bool skip = std::find(skipped.begin(), skipped.end(), test) != skipped.end();
        EXPECT_TRUE(skip || std::find(passed.begin(), passed.end(), test) != passed.end()) << test << " did not pass";
    }
    if (!skipped.empty()) {
        std::string names;
        for (const std::string& test : skipped) names += "\n  " + test;
        TARVIK_SKIP_UNLESS_CI("window tests skipped on this desktop:" + names + "\n" + output);
    }
}

// PATH for the life of the object.
class PathSet {
public:
    explicit PathSet(const std::string& path) : kept_(std::getenv("PATH") ? std::getenv("PATH") : "") {
        setenv("PATH", path.c_str(), 1);
    }
    ~PathSet() { setenv("PATH", kept_.c_str(), 1); }
    PathSet(const PathSet&) = delete;
    PathSet& operator=(const PathSet&) = delete;

private:
    std::string kept_;
};

// On a host with Xvfb but without openbox, the displays that need no
// openbox start, and those that need it say what is missing.
TEST(DesktopsWithoutOpenbox, TheScriptedWindowManagerAndNoneStartOnlyOpenboxIsMissed) {
    const std::optional<std::filesystem::path> xvfb = testing::find_program("Xvfb");
    if (!xvfb) TARVIK_SKIP_UNLESS_CI("Xvfb is not installed (Debian 12: apt-get install xvfb)");
    const testing::TempFolder programs;
    std::filesystem::create_symlink(*xvfb, programs.path() / "Xvfb");
    const PathSet path(programs.path().string());
    const std::string missing = "openbox is not installed (Debian 12: apt-get install openbox)";
    const std::pair<testing::Desktop, std::string> cases[] = {{testing::Desktop::LateFrames, ""},
                                                              {testing::Desktop::Misplacing, ""},
                                                              {testing::Desktop::None, ""},
                                                              {testing::Desktop::Openbox, missing},
                                                              {testing::Desktop::OpenboxThickTitle, missing}};
    for (const auto& [desktop, failure] : cases) {
        const testing::TempFolder folder;
        const testing::VirtualDisplay display(640, 480, folder.path(), desktop);
        EXPECT_EQ(display.failure(), failure) << "desktop " << static_cast<int>(desktop);
    }
}

const DesktopRun kDesktopRuns[] = {
    DesktopRun{testing::Desktop::Openbox, "openbox", "Openbox"},
    DesktopRun{testing::Desktop::Openbox, "openbox", "OpenboxLaunches", kLaunches},
    DesktopRun{testing::Desktop::OpenboxThickTitle, "openbox-thick-title", "OpenboxThickTitle"},
    DesktopRun{testing::Desktop::LateFrames, "late-frames", "LateFrames"},
    DesktopRun{testing::Desktop::Misplacing, "misplacing", "Misplacing"},
    DesktopRun{testing::Desktop::None, "none", "NoWindowManager"},
    DesktopRun{testing::Desktop::None, "none", "NoWindowManagerLaunches", kLaunches},
};

INSTANTIATE_TEST_SUITE_P(Desktops, UnderAWindowManager,
                         ::testing::Combine(::testing::Values(Screen{1366, 768, "Laptop"},
                                                              Screen{1920, 1080, "FullHd"}),
                                            ::testing::ValuesIn(kDesktopRuns)),
                         [](const ::testing::TestParamInfo<Run>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).test_name;
                         });

// A laptop's screen with a full-HD one on its right, under openbox.
const DesktopRun kTwoMonitorsRun{testing::Desktop::Openbox, "openbox-two-monitors", "Openbox", kTwoMonitors};
INSTANTIATE_TEST_SUITE_P(Monitors, UnderAWindowManager,
                         ::testing::Values(Run{
                             Screen{3286, 1080, "LaptopAndFullHd", {{0, 0, 1366, 768}, {1366, 0, 1920, 1080}}},
                             kTwoMonitorsRun}),
                         [](const ::testing::TestParamInfo<Run>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).test_name;
                         });

// Every test of this program runs somewhere: ctest runs the outer tests
// (TARVIK_OUTER_TESTS, the filter it is given), and each window test runs
// in the process of some desktop's run. A window test that every desktop
// leaves out, or a test of another suite, would run nowhere and pass
// unseen. Needs no display.
TEST(WindowTestRuns, EveryTestRunsOnSomeDesktopOrByItself) {
    std::vector<std::string> filters = {TARVIK_OUTER_TESTS, tests_of(kTwoMonitorsRun)};
    for (const DesktopRun& run : kDesktopRuns) filters.push_back(tests_of(run));
    const ::testing::UnitTest& program = *::testing::UnitTest::GetInstance();
    for (int suite = 0; suite < program.total_test_suite_count(); ++suite) {
        const ::testing::TestSuite& tests = *program.GetTestSuite(suite);
        for (int test = 0; test < tests.total_test_count(); ++test) {
            const std::string name = std::string(tests.name()) + "." + tests.GetTestInfo(test)->name();
            EXPECT_TRUE(std::any_of(filters.begin(), filters.end(),
                                    [&name](const std::string& filter) { return testing::filter_takes(filter, name); }))
                << name << " runs nowhere: neither ctest nor any desktop's run takes it";
        }
    }
}

}  // namespace
}  // namespace tarvik
