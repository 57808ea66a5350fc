// The layout of the Step 2 windows: which size notifications lay out, the
// worked example of both roads, and the interval marks for a new width.

#include "core/timesel/step2_layout.h"

#include <gtest/gtest.h>

#include "core/support/calc_fixture.h"

namespace tarvik {
namespace {

// The design every worked example below is laid out against; vscroll1_left at 13065 is its first
// value, 3120, plus the plot width of 9945.
constexpr Step2Design kDesign{3120, 720, 3120, 1695, 3735};

// With the designed frame (last argument true), the first two notifications after a fresh start
// only move Elso to Masodik and then to NotMaximized, even at a width that would pass. The third
// lays out and, being maximised, moves the state to Maximized, from which a normal wide size lays
// out again.
TEST(Step2Layout, AFreshStartLetsTwoNotificationsPassThenLaysOut) {
    ResizeState state = ResizeState::Elso;
    const Step2Size wide{12900, 8400, false};
    EXPECT_FALSE(take_size_notification(state, wide, 0, true));
    EXPECT_EQ(state, ResizeState::Masodik);
    EXPECT_FALSE(take_size_notification(state, wide, 0, true));
    EXPECT_EQ(state, ResizeState::NotMaximized);
    EXPECT_TRUE(take_size_notification(state, {20000, 15000, true}, 0, true));
    EXPECT_EQ(state, ResizeState::Maximized);
    EXPECT_TRUE(take_size_notification(state, wide, 0, true));
    EXPECT_EQ(state, ResizeState::NotMaximized);
}

// In a frame other than the usual one that the design counts, as without a
// window manager, the design's layout is not the client's: a fresh start's
// notifications lay out too, from either of its two states, the narrow
// window still keeping its layout.
TEST(Step2Layout, InAnotherFrameAFreshStartLaysOutAtOnce) {
    // The state is set back to the start before the maximised check, so the normal and the
    // maximised notification are each the first one of a fresh start.
    for (ResizeState start : {ResizeState::Elso, ResizeState::Masodik}) {
        ResizeState state = start;
        EXPECT_FALSE(take_size_notification(state, {10999, 8400, false}, 0, false));
        EXPECT_EQ(state, start);
        EXPECT_TRUE(take_size_notification(state, {12900, 8400, false}, 0, false));
        EXPECT_EQ(state, ResizeState::NotMaximized);
        state = start;
        EXPECT_TRUE(take_size_notification(state, {20000, 15000, true}, 1, false));
        EXPECT_EQ(state, ResizeState::Maximized);
    }
}

// The least width is 11000 on every road. The least height is 2000 for method 0 and 4800 for
// methods 1 and 3, and method 2 has none.
TEST(Step2Layout, NarrowOrTooLowWindowsChangeNothing) {
    struct Case {
        const char* what;
        Step2Size size;
        int method;
        bool laid_out;
    };
    const Case cases[] = {
        {"10999 wide", {10999, 11000, false}, 0, false},
        {"11000 wide", {11000, 11000, false}, 0, true},
        {"minimised", {2400, 420, false}, 0, false},
        {"trace road below 2000 high", {15000, 1999, false}, 0, false},
        {"trace road 2000 high", {15000, 2000, false}, 0, true},
        {"U-Pb road below 4800 high", {15000, 4799, false}, 1, false},
        {"DROM road 4800 high", {15000, 4800, false}, 3, true},
        {"no road: the height does not matter", {15000, 100, false}, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // From Elso even a size that passes lays out nothing, because a fresh start lets its first
        // notifications pass; only from Maximized does laid_out follow the case.
        for (ResizeState start : {ResizeState::Elso, ResizeState::Maximized}) {
            ResizeState state = start;
            const bool laid_out = take_size_notification(state, c.size, c.method, true);
            EXPECT_EQ(laid_out, c.laid_out && start == ResizeState::Maximized);
            // An accepted notification moves the state on, so only a refused one must leave the
            // state unchanged.
            if (!c.laid_out) {
                EXPECT_EQ(state, start);
            }
        }
    }
}

// Method 0 takes the trace road. The plots are 4500 high, pict2_top lies 1095 below that height at
// 5595, and only this road gets a ratio panel.
TEST(Step2Layout, TheWorkedExampleOnTheTraceRoad) {
    const Step2Places p = step2_places({15000, 11000, false}, kDesign, 0);
    EXPECT_EQ(p.next_left, 13650);
    EXPECT_EQ(p.back_left, 12690);
    EXPECT_EQ(p.exit_left, 11970);
    EXPECT_EQ(p.right_side_left, 13245);
    ASSERT_TRUE(p.plots);
    EXPECT_EQ(p.plots->width, 9945);
    EXPECT_EQ(p.plots->vscroll1_left, 13065);
    EXPECT_EQ(p.plots->height, 4500);
    EXPECT_EQ(p.plots->pict2_top, 5595);
    EXPECT_EQ(p.plots->vscroll3_left, 13065);
    EXPECT_EQ(p.plots->ratio_panel_left, 13305);
    EXPECT_TRUE(p.plots->trace_road);
    EXPECT_FALSE(p.plots->ratios_label_top || p.plots->pict3_top);
}

// Methods 1 and 3 share the U-Pb road. The plots are 3100 high with pict2_top again 1095 lower, at
// 4195, and the third scroll bar stands 10 left of the first.
TEST(Step2Layout, TheWorkedExampleOnTheUPbRoad) {
    for (int method : {1, 3}) {
        const Step2Places p = step2_places({15000, 11000, false}, kDesign, method);
        EXPECT_EQ(p.next_left, 13650);
        EXPECT_EQ(p.right_side_left, 13245);
        EXPECT_EQ(p.seq_left, 11085);
        EXPECT_EQ(p.results_top, 7300);
        ASSERT_TRUE(p.plots);
        EXPECT_EQ(p.plots->width, 9945);
        EXPECT_EQ(p.plots->vscroll1_left, 13065);
        EXPECT_EQ(p.plots->height, 3100);
        EXPECT_EQ(p.plots->pict2_top, 4195);
        EXPECT_EQ(p.plots->ratios_label_top, 4075);
        EXPECT_EQ(p.plots->vscroll3_left, 13055);
        EXPECT_EQ(p.plots->pict3_top, 7640);
        EXPECT_EQ(p.plots->xy_label_top, 7400);
        EXPECT_EQ(p.plots->refinement_top, 4145);
        EXPECT_EQ(p.plots->seq_top, 7360);
        EXPECT_FALSE(p.plots->ratio_panel_left);
        EXPECT_FALSE(p.plots->trace_road);
    }
}

// Method 2 takes neither road, so plots stays empty and only the controls along the right edge are
// placed.
TEST(Step2Layout, AModeOfNeitherRoadPlacesOnlyTheRightEdge) {
    const Step2Places p = step2_places({15000, 11000, false}, kDesign, 2);
    EXPECT_EQ(p.next_left, 13650);
    EXPECT_EQ(p.right_side_left, 13245);
    EXPECT_FALSE(p.plots);
}

// With 500 slices over a width of 9945, one slice is 19.89 wide. Sel_Start 100 gives 1989, Sel_End
// 250 gives 4972.5 and Blank_Start 1 gives 19.89. The unset Blank_End puts Blk_X2 at 0, whatever
// it held.
TEST(Step2Layout, MarksFollowThePlotWidth) {
    auto s = testing::new_store();
    s->Num_Slices = 500;
    s->Sel_Start = 100;
    s->Sel_End = 250;
    s->Blank_Start = 1;
    s->Former_Start = 50;
    s->Former_End = 500;
    s->Blk_X2 = 777;
    Rescale_Marks(*s, 9945, false);
    EXPECT_EQ(s->Sel_X1, 1989);
    EXPECT_EQ(s->Sel_X2, 4972.5);
    EXPECT_DOUBLE_EQ(s->Blk_X1, 9945.0 / 500);
    EXPECT_EQ(s->Blk_X2, 0);  // unset: at 0
    EXPECT_EQ(s->Former_X1, 0);
    // With the last argument true the former selection is scaled too: slice 50 gives 994.5 and
    // slice 500 the full 9945. With false, Former_X1 stayed 0.
    Rescale_Marks(*s, 9945, true);
    EXPECT_EQ(s->Former_X1, 994.5);
    EXPECT_EQ(s->Former_X2, 9945);

    // No slices loaded: the marks stay.
    s->Num_Slices = 0;
    // A width of 5000 would move every mark, so the unchanged values show that the rescale is
    // skipped when Num_Slices is 0.
    Rescale_Marks(*s, 5000, true);
    EXPECT_EQ(s->Sel_X1, 1989);
    EXPECT_EQ(s->Former_X2, 9945);
}

}  // namespace
}  // namespace tarvik
