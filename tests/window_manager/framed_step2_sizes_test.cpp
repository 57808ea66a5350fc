// The walks of both Step 2 windows through their sizes (layout/step2_sizes.h)
// under a real window manager: run by UnderAWindowManager on its displays of
// 1366 x 768 and 1920 x 1080, where openbox frames each window and gives it
// the size asked for, maximises it and restores it in its own time. Every
// control, scroll bars included, lies wholly inside the window the frame
// leaves, and the captions once covered are read whole. Under openbox the
// windows are also maximised and restored by the window manager, as by the
// title bar's maximise box, which the program learns of from it alone.

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>

#include "forms/window_layout_check.h"
#include "layout/step2_sizes.h"
#include "window_manager/test_desktop.h"
#include "window_manager/user_input.h"

namespace tarvik {
namespace {

// The window's frame and state, as the window manager last gave them.
struct Placement {
    QRect frame;
    Qt::WindowStates state;
    friend bool operator==(const Placement&, const Placement&) = default;
};

// Until the window manager has done with the window: the same frame and
// state for half a second, within ten.
void wait_until_placed(const Form& form) {
    using namespace std::chrono;
    const QWidget& window = *form.window_widget();
    const auto until = steady_clock::now() + seconds(10);
    Placement last{testing::outer_frame(window), window.windowState()};
    auto since = steady_clock::now();
    while (steady_clock::now() < until && steady_clock::now() - since < milliseconds(500)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
        const Placement now{testing::outer_frame(window), window.windowState()};
        if (now == last) continue;
        last = now;
        since = steady_clock::now();
    }
}

template <class Walks>
class Framed : public Walks {
protected:
    void SetUp() override {
        if (!testing::on_a_window_manager()) GTEST_SKIP() << "runs on the display that UnderAWindowManager starts";
        // The design sizes are laid out for the usual title bar; one twice as high
        // is there for the frame's own tests.
        if (testing::window_manager() == "openbox-thick-title") GTEST_SKIP() << "runs under the usual title bar";
    }
    void wait_for_size(const Form& form) override {
        wait_until_placed(form);
        this->settle();
    }
    // The window manager answers in its own time: until it has, within ten seconds.
    void maximise(Form& form, bool maximised) override {
        testing::ask_window_manager_to_maximise(static_cast<xcb_window_t>(form.window_widget()->winId()), maximised);
        const WindowState asked = maximised ? WindowState::Maximized : WindowState::Normal;
        testing::wait_until([&] { return form.window_state() == asked; });
    }
    // Openbox maximises and restores; the scripted window manager does not.
    static bool under_openbox() { return testing::window_manager() == "openbox"; }
    // "1366x768-": the screen's size.
    std::string picture_prefix() const override {
        const QSize size = QGuiApplication::primaryScreen()->geometry().size();
        return std::to_string(size.width()) + "x" + std::to_string(size.height()) + "-";
    }
};

class FramedTraceStep2AtEachSize : public Framed<testing::TraceStep2Sizes> {};

TEST_F(FramedTraceStep2AtEachSize, EveryControlWholeWithTheFormerIntervalsAndTheRatioPanel) {
    walk_former_intervals_and_ratio_panel();
}

TEST_F(FramedTraceStep2AtEachSize, TheRatioPanelFromTheSettingsWithAPairMemberDraggedIn) {
    walk_ratio_panel_from_the_settings();
}

// Given 734, 735, 736 and 1000 pixels, maximised and restored.
TEST_F(FramedTraceStep2AtEachSize, RestoredFromMaximisedAsAPlainResizeLaysItOut) {
    if (!under_openbox()) GTEST_SKIP() << "maximised and restored by openbox";
    walk_restores_of_a_glass();
}

// A fresh trace Step 2 asks for 8400 twips (560 pixels), title bar
// included: under openbox its frame and the menu bar leave a client of
// 7740 twips, without a window manager only the menu bar, 8115. From its
// first showing, before any resize, it is laid out for that client: both
// plots as high, the result plot and its zoom bar ending 210 twips above
// the client's foot, the right-hand panel at it; the real 2021 NIST 610
// export with the ratio panel beside the result plot.
TEST_F(FramedTraceStep2AtEachSize, AFreshWindowIsLaidOutForItsClientFromItsFirstShowing) {
    if (!std::filesystem::exists(nist610_export()))
        TARVIK_SKIP_UNLESS_CI("no real export at " + nist610_export().string());
    const struct {
        const char* desktop;
        double client_height, plot_height, result_plot_top;
    } cases[] = {{"openbox", 7740, 3217.5, 4312.5}, {"none", 8115, 3405, 4500}};
    const auto* expected = std::find_if(std::begin(cases), std::end(cases),
                                        [](const auto& c) { return c.desktop == testing::window_manager(); });
    ASSERT_NE(expected, std::end(cases)) << "no layout expected under " << testing::window_manager();
    frm2_Time& w = open_nist610_in_ratio_mode();
    wait_for_size(w);
    ASSERT_EQ(w.height(), 8400);
    EXPECT_EQ(w.scale_height(), expected->client_height);
    EXPECT_EQ(w.pict1.height(), expected->plot_height);
    EXPECT_EQ(w.pict2.height(), expected->plot_height);
    EXPECT_EQ(w.pict2.top(), expected->result_plot_top);
    EXPECT_EQ(w.pict2.top() + w.pict2.height(), expected->client_height - 210);
    EXPECT_EQ(w.VScroll3.top() + w.VScroll3.height(), expected->client_height - 210);
    EXPECT_EQ(w.pictRightSide.top() + w.pictRightSide.height(), expected->client_height);
    check(w, std::string("trace-step2-fresh-nist610-") + testing::window_manager(), testing::trace_step2_rules(w));
    if (testing::window_manager() == "none")
        save_screen_with(*w.window_widget(), picture_prefix() + "trace-step2-fresh-no-window-manager");
}

// Under a title bar twice the usual height the trace window, as high as it
// asks, leaves its panels less room than designed: the isotope list and the
// ratio panel end at the client's foot with "Deselect all" and "Delete
// Ratio Plot" whole, in both modes of the panel.
class FramedTraceStep2UnderAThickTitleBar : public Framed<testing::TraceStep2Sizes> {
protected:
    void SetUp() override {
        if (!testing::on_a_window_manager() || testing::window_manager() != "openbox-thick-title")
            GTEST_SKIP() << "runs under openbox with a title bar twice as high";
    }
};

TEST_F(FramedTraceStep2UnderAThickTitleBar, TheIsotopeListAndTheRatioPanelEndWholeAtTheClientsFoot) {
    frm1_Settings& step1 = start(0);
    store->setRatio_ppmIS = 2;
    frm2_Time& w = through_step1(step1);
    wait_for_size(w);
    ASSERT_TRUE(w.pictRatios.visible());
    for (const char* mode : {"Modify ratios", "Plot ratios"}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(w.cmdAcceptRatios.caption(), mode);
        const std::string state = std::string("trace-step2-thick-title-") + (w.lblExplanation.visible() ? "edit" : "view");
        testing::expect_whole_captions(
            w, {{&w.cmdSel, "Deselect all"}, {&w.cmdAcceptRatios, mode}, {&w.cmdClose, "Delete Ratio Plot"}}, state);
        check(w, state, testing::trace_step2_rules(w));
        w.cmdAcceptRatios.click();
        settle();
    }
}

class FramedUPbStep2AtEachSize : public Framed<testing::UPbStep2Sizes> {};

TEST_F(FramedUPbStep2AtEachSize, RestoredFromMaximisedAsAPlainResizeLaysItOut) {
    if (!under_openbox()) GTEST_SKIP() << "maximised and restored by openbox";
    walk_restores_of_91500();
}

TEST_F(FramedUPbStep2AtEachSize, RestoredFromMaximisedInABatchAsAPlainResizeLaysItOut) {
    if (!under_openbox()) GTEST_SKIP() << "maximised and restored by openbox";
    walk_restores_of_the_sector_field_batch();
}

// Without a window manager the client is the whole window but its menu
// bar: once laid out, widened by dragging and maximised, the results panel
// ends at the client's foot and the diagram 2665 twips above it, as under a
// window manager.
TEST_F(FramedUPbStep2AtEachSize, WithoutAWindowManagerThePanelsEndAtTheClientsFoot) {
    if (testing::window_manager() != "none") GTEST_SKIP() << "runs on the display without a window manager";
    if (!std::filesystem::exists(sector_field_export()))
        TARVIK_SKIP_UNLESS_CI("no real export at " + sector_field_export().string());
    frm2_UP& w = open_sector_field_batch();
    w.set_width(w.width() + 1500);
    wait_for_size(w);
    for (const char* size : {"widened", "maximised"}) {
        SCOPED_TRACE(size);
        if (std::string(size) == "maximised") give_size(w, testing::Step2Size::Maximised);
        const double foot = w.scale_height();
        EXPECT_NEAR(w.pictResults.top() + w.pictResults.height(), foot, 1) << "the results panel ends above the foot";
        EXPECT_NEAR(w.pict3.top(), foot - 2665, 1);
        check(w, std::string("upb-step2-sector-field-batch-no-window-manager-") + size, testing::upb_step2_rules(w));
    }
}

// Without a window manager no title bar or frame takes its part of the
// 11300 twips that a fresh U-Pb Step 2 asks for: its client is 11010 twips
// high (734 pixels), not the design's 10605. From its first showing, before
// any resize, it is laid out for that client: the results panel ends at
// the client's foot, the diagram stands 2665 twips above it and the batch
// panel 2945; a single file and the first of a batch, in mode 1 and 3.
TEST_F(FramedUPbStep2AtEachSize, WithoutAWindowManagerAFreshWindowsPanelsEndAtTheClientsFoot) {
    if (testing::window_manager() != "none") GTEST_SKIP() << "runs on the display without a window manager";
    const struct {
        const char* name;
        int method;
        bool batch;
    } cases[] = {{"zircon", 1, false}, {"zircon-batch", 1, true}, {"drom", 3, false}, {"drom-batch", 3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frm2_UP& w = c.method == 3 ? open_drom() : open_upb(zircon());
        wait_for_size(w);
        ASSERT_EQ(store->Resize_State, ResizeState::NotMaximized) << "the window was laid out by a later notification";
        if (c.batch) show_as_first_of_a_batch(w, 1);
        EXPECT_EQ(w.pictSeq.visible(), c.batch);
        EXPECT_EQ(w.scale_height(), 11010);
        EXPECT_EQ(w.pictResults.top(), 8005);
        EXPECT_EQ(w.pictResults.height(), 3005);
        EXPECT_EQ(w.pict3.top(), 8345);
        EXPECT_EQ(w.lblXY.top(), 8105);
        EXPECT_EQ(w.pictSeq.top(), 8065);
        EXPECT_EQ(w.pict1.width(), 7845);
        check(w, std::string("upb-step2-fresh-") + c.name + "-no-window-manager", testing::upb_step2_rules(w));
        w.unload();
        forms.get<frm1_Settings>().unload();
        settle();
    }
}

TEST_F(FramedUPbStep2AtEachSize, TheKitsZirconMarked) { walk_zircon(); }

TEST_F(FramedUPbStep2AtEachSize, TheSectorFieldExportInABatchWithItsResultsBar) { walk_sector_field_batch(); }

TEST_F(FramedUPbStep2AtEachSize, TheBatchReadyForItsInterpolation) { walk_interpolation(); }

TEST_F(FramedUPbStep2AtEachSize, ModeThree) { walk_drom(); }

}  // namespace
}  // namespace tarvik
