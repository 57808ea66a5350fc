// Both Step 2 windows at each size a user gives them (as they open, at the
// narrowest width their layout follows, maximised), headless on the
// desktop's 1920 x 1080 screen and (as laptop.*) on a laptop's 1366 x 768:
// every control, scroll bars included, wholly inside the window and over no
// other, the captions once covered read whole. The same walks run under a
// window manager in window_manager/framed_step2_sizes_test.cpp.

#include "layout/step2_sizes.h"

namespace tarvik {
namespace {

class TraceStep2AtEachSize : public testing::TraceStep2Sizes {};

TEST_F(TraceStep2AtEachSize, EveryControlWholeWithTheFormerIntervalsAndTheRatioPanel) {
    walk_former_intervals_and_ratio_panel();
}

TEST_F(TraceStep2AtEachSize, TheRatioPanelFromTheSettingsWithAPairMemberDraggedIn) { walk_ratio_panel_from_the_settings(); }

class UPbStep2AtEachSize : public testing::UPbStep2Sizes {};

TEST_F(UPbStep2AtEachSize, TheKitsZirconMarked) { walk_zircon(); }

TEST_F(UPbStep2AtEachSize, TheSectorFieldExportInABatchWithItsResultsBar) { walk_sector_field_batch(); }

TEST_F(UPbStep2AtEachSize, TheBatchReadyForItsInterpolation) { walk_interpolation(); }

TEST_F(UPbStep2AtEachSize, ModeThree) { walk_drom(); }

}  // namespace
}  // namespace tarvik
