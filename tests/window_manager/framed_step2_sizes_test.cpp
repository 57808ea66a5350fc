// The walks of both Step 2 windows through their sizes (layout/step2_sizes.h)
// under a real window manager: run by UnderAWindowManager on its displays of
// 1366 x 768 and 1920 x 1080, where openbox frames each window and gives it
// the size asked for, maximises it and restores it in its own time. Every
// control, scroll bars included, lies wholly inside the window the frame
// leaves, and the captions once covered are read whole.

#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <chrono>
#include <cstdlib>
#include <string>

#include "forms/window_layout_check.h"
#include "layout/step2_sizes.h"
#include "window_manager/test_desktop.h"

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

class FramedUPbStep2AtEachSize : public Framed<testing::UPbStep2Sizes> {};

TEST_F(FramedUPbStep2AtEachSize, TheKitsZirconMarked) { walk_zircon(); }

TEST_F(FramedUPbStep2AtEachSize, TheSectorFieldExportInABatchWithItsResultsBar) { walk_sector_field_batch(); }

TEST_F(FramedUPbStep2AtEachSize, TheBatchReadyForItsInterpolation) { walk_interpolation(); }

TEST_F(FramedUPbStep2AtEachSize, ModeThree) { walk_drom(); }

}  // namespace
}  // namespace tarvik
