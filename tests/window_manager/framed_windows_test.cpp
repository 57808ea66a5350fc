// The step windows under a real window manager: Xvfb with openbox, at a
// laptop's 1366 x 768 and at 1920 x 1080. Each window's frame, as openbox
// draws it, title bar included, lies inside the screen's free area, and the
// program's own Left, Top, Width and Height are that frame.
//
// Each screen size gets a display of its own and a test process of its own
// on it (this program again, its Framed* tests on the xcb platform); the
// windows' tests skip when they are not run on such a display.

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QWindow>
#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <xcb/xcb.h>

#include "core/support/skip_unless_ci.h"
#include "core/support/temp_folder_test.h"
#include "forms/twips.h"
#include "sequence/frm_chose_dir.h"
#include "timesel/step2_fixture.h"
#include "timesel/upb_window_fixture.h"
#include "window_manager/virtual_display.h"

namespace tarvik {
namespace {

constexpr const char* kDesktop = "window-manager";

bool on_a_window_manager() {
    const char* desktop = std::getenv("TARVIK_TEST_DESKTOP");
    return desktop != nullptr && std::string(desktop) == kDesktop;
}

// The frame window that the window manager has put around `window`, as the
// X server holds it; nothing while the window is not framed and shown.
std::optional<QRect> frame_on_server(const QWidget& window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11->connection();
    xcb_window_t framed = static_cast<xcb_window_t>(window.winId());
    for (;;) {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, framed), nullptr);
        if (tree == nullptr) return std::nullopt;
        const bool top = tree->parent == tree->root;
        const xcb_window_t parent = tree->parent;
        std::free(tree);
        if (top) break;
        framed = parent;
    }
    if (framed == static_cast<xcb_window_t>(window.winId())) return std::nullopt;
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, framed), nullptr);
    const bool shown = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, framed), nullptr);
    if (!shown || geometry == nullptr) {
        std::free(geometry);
        return std::nullopt;
    }
    const int border = geometry->border_width;
    const QRect frame(geometry->x, geometry->y, geometry->width + 2 * border, geometry->height + 2 * border);
    std::free(geometry);
    return frame;
}

// The frame once the window manager has framed the window and neither it
// nor the program moves it any more (the same for half a second).
std::optional<QRect> settled_frame(const QWidget& window) {
    using namespace std::chrono;
    const auto until = steady_clock::now() + seconds(20);
    std::optional<QRect> last;
    auto since = steady_clock::now();
    while (steady_clock::now() < until) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
        const std::optional<QRect> now = frame_on_server(window);
        if (now != last) {
            last = now;
            since = steady_clock::now();
        } else if (last && steady_clock::now() - since > milliseconds(500)) {
            return last;
        }
    }
    return std::nullopt;
}

std::string describe(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// The window's frame inside the free area, and the window's own outer
// position and size that frame; the whole screen saved to `picture`.
void expect_framed_on_screen(const Form& form, const std::string& name, const std::string& picture) {
    const QWidget& window = *form.window_widget();
    ASSERT_TRUE(window.isVisible()) << name;
    const std::optional<QRect> frame = settled_frame(window);
    ASSERT_TRUE(frame) << name << ": the window manager did not show the window framed";
    const QRect free = window.screen()->availableGeometry();
    EXPECT_GE(frame->top(), free.top()) << name << ": the title bar begins above the screen, " << describe(*frame);
    EXPECT_TRUE(free.contains(*frame)) << name << ": the frame at " << describe(*frame) << " leaves the free area "
                                       << describe(free);
    EXPECT_EQ(QRect(to_pixels(form.left()), to_pixels(form.top()), to_pixels(form.width()), to_pixels(form.height())),
              *frame)
        << name << ": the window's Left, Top, Width and Height are not the frame drawn";
    const QPixmap screen = window.screen()->grabWindow(0);
    EXPECT_TRUE(screen.save(QString::fromStdString(picture))) << picture;
}

// "1366x768": the size of the window's screen, for the pictures' names.
std::string screen_size(const Form& form) {
    const QSize size = form.window_widget()->screen()->geometry().size();
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

class FramedTraceRoad : public testing::Step2Road {
protected:
    void SetUp() override {
        if (!on_a_window_manager()) GTEST_SKIP() << "runs on the display that UnderAWindowManager starts";
    }
};

TEST_F(FramedTraceRoad, StepOneAndStepTwoLieOnTheScreenWithTheirFrames) {
    frm1_Settings& step1 = start(0);
    expect_framed_on_screen(step1, "Step 1", picture_path("step1-" + screen_size(step1)));
    frm2_Time& step2 = through_step1(step1);
    expect_framed_on_screen(step2, "trace Step 2", picture_path("trace-step2-" + screen_size(step2)));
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
    const std::optional<QRect> switched = settled_frame(*step1.window_widget());
    ASSERT_TRUE(switched);
    EXPECT_EQ(switched->height(), 601) << describe(*switched);
    EXPECT_EQ(switched->width(), before->width()) << describe(*switched);
    expect_framed_on_screen(step1, "Step 1 in the U-Pb mode", picture_path("step1-upb-" + screen_size(step1)));

    directory.cmdClose.click();
    settle();
    const std::optional<QRect> closed = settled_frame(*step1.window_widget());
    ASSERT_TRUE(closed);
    EXPECT_EQ(closed->size(), switched->size()) << describe(*closed);
}

class FramedUPbRoad : public testing::UPbWindowTest {
protected:
    void SetUp() override {
        if (!on_a_window_manager()) GTEST_SKIP() << "runs on the display that UnderAWindowManager starts";
    }
};

TEST_F(FramedUPbRoad, StepTwoLiesOnTheScreenWithItsTitleBar) {
    frm2_UP& step2 = open_upb(zircon());
    expect_framed_on_screen(step2, "U-Pb Step 2", picture_path("upb-step2-" + screen_size(step2)));
}

struct Screen {
    int width, height;
    const char* name;
};

void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.width << " x " << screen.height; }

class UnderAWindowManager : public ::testing::TestWithParam<Screen> {};

// This program's window tests, run on the display in a process of their own
// that the test ends where it outruns its time.
TEST_P(UnderAWindowManager, EachStepsWindowLiesWithItsFrameOnTheFreeArea) {
    const Screen screen = GetParam();
    const testing::TempFolder folder;
    const testing::VirtualDisplay display(screen.width, screen.height, folder.path());
    if (!display.failure().empty()) TARVIK_SKIP_UNLESS_CI(display.failure());

    const std::filesystem::path log = folder.path() / "windows.log";
    const pid_t windows = testing::start_process(
        {std::filesystem::read_symlink("/proc/self/exe").string(), "--gtest_filter=Framed*"},
        {"DISPLAY=" + display.name(), "QT_QPA_PLATFORM=xcb", std::string("TARVIK_TEST_DESKTOP=") + kDesktop}, log);
    ASSERT_GT(windows, 0) << "the window tests did not start";
    const std::optional<int> status = testing::wait_for_exit(windows, std::chrono::minutes(4));
    if (!status) testing::end_process(windows);
    std::ifstream text(log);
    const std::string output{std::istreambuf_iterator<char>(text), std::istreambuf_iterator<char>()};
    ASSERT_TRUE(status) << "the window tests did not end within 4 minutes:\n" << output;
    EXPECT_EQ(*status, 0) << output;
    for (const char* test : {"FramedTraceRoad.StepOneAndStepTwoLieOnTheScreenWithTheirFrames",
                             "FramedTraceRoad.AModeSwitchWithTheDirectoryWindowOpenGivesStepOneItsUPbHeight",
                             "FramedUPbRoad.StepTwoLiesOnTheScreenWithItsTitleBar",
                             "FramedHeldFileWait.TheWindowPaintsAndStaysOpenWhileTheAppendWaitsAndItsWindowCancelsIt"})
        EXPECT_NE(output.find(std::string("[       OK ] ") + test), std::string::npos) << test << " did not pass";
}

INSTANTIATE_TEST_SUITE_P(Screens, UnderAWindowManager,
                         ::testing::Values(Screen{1366, 768, "Laptop"}, Screen{1920, 1080, "FullHd"}),
                         [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvik
