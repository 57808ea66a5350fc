#include "core/plots/interval_marking.h"

#include <gtest/gtest.h>

#include "core/support/calc_fixture.h"

namespace tarvik {
namespace {

using testing::new_store;
using testing::set_measurement;

TEST(ClickSlice, NearestDrawnSliceWithHalvesUp) {
    struct Case {
        double x;
        int slice;
    };
    // N 100 on a plot 10000 twips wide: slice s is drawn at 100 s.
    const Case cases[] = {{0, 0}, {49.9, 0}, {50, 1}, {149.9, 1}, {150, 2}, {5000, 50}, {10000, 100}, {10049, 100}};
    for (const Case& c : cases) EXPECT_EQ(click_slice(c.x, 10000, 100), c.slice) << c.x;
    // Past the plot (a wider lower plot) the last slice; no plot, no slice.
    EXPECT_EQ(click_slice(12000, 10000, 100), 100);
    EXPECT_EQ(click_slice(500, 0, 100), 0);
}

class MoveBound : public ::testing::Test {
protected:
    MoveBound() { store->Num_Slices = 100; }
    bool move(IntervalBound bound, double x) { return move_bound(*store, bound, x, 10000); }
    std::unique_ptr<DataStore> store = new_store();
};

TEST_F(MoveBound, EveryBoundIsAtLeastSliceOneAndKeepsTheRawX) {
    struct Case {
        IntervalBound bound;
        OptInt DataStore::*slice;
        double DataStore::*line;
    };
    const Case cases[] = {{IntervalBound::SelStart, &DataStore::Sel_Start, &DataStore::Sel_X1},
                          {IntervalBound::SelEnd, &DataStore::Sel_End, &DataStore::Sel_X2},
                          {IntervalBound::BlankStart, &DataStore::Blank_Start, &DataStore::Blk_X1},
                          {IntervalBound::BlankEnd, &DataStore::Blank_End, &DataStore::Blk_X2}};
    for (const Case& c : cases) {
        store = new_store();
        store->Num_Slices = 100;
        // Slice 0 holds no data.
        EXPECT_TRUE(move(c.bound, 20));
        EXPECT_EQ((*store).*c.slice, 1);
        EXPECT_EQ((*store).*c.line, 20);
        EXPECT_TRUE(move(c.bound, 2040));
        EXPECT_EQ((*store).*c.slice, 20);
        EXPECT_EQ((*store).*c.line, 2040);
    }
}

TEST_F(MoveBound, NeverBeyondTheOtherLineWhichMayStandAtZero) {
    // A last slice at x 0 is a line: a first slice right of it is refused.
    EXPECT_TRUE(move(IntervalBound::SelEnd, 0));
    EXPECT_EQ(store->Sel_End, 1);
    EXPECT_FALSE(move(IntervalBound::SelStart, 500));
    EXPECT_FALSE(store->Sel_Start);
    EXPECT_EQ(store->Sel_X1, 0);
    // On the line is taken.
    EXPECT_TRUE(move(IntervalBound::SelStart, 0));
    EXPECT_EQ(store->Sel_Start, 1);

    // The blank: an end left of its start is refused, the start stays.
    EXPECT_TRUE(move(IntervalBound::BlankStart, 3000));
    EXPECT_FALSE(move(IntervalBound::BlankEnd, 2999));
    EXPECT_FALSE(store->Blank_End);
    EXPECT_TRUE(move(IntervalBound::BlankEnd, 3000));
    EXPECT_EQ(store->Blank_End, 30);
}

TEST(IntervalCounts, UnsetBoundsCountZero) {
    auto store = new_store();
    store->Sel_Start = 20;
    count_selection(*store);
    EXPECT_EQ(store->Sel_Count, -19);
    EXPECT_EQ(store->Kept_Count, -19);
    store->Blank_End = 40;
    count_blank(*store);
    EXPECT_EQ(store->Blank_Count, 41);
    EXPECT_EQ(blank_interval_text(*store), " - 40");
    store->Blank_Start = 5;
    EXPECT_EQ(blank_interval_text(*store), "5 - 40");
}

TEST(RefinementStart, TheIntervalTheSearchStartedFromComesBack) {
    auto store = new_store();
    store->Sel_Start = 48;
    store->Sel_End = 91;
    store->Zizz_Start = 50;
    store->Zizz_End = 90;
    restore_refinement_start(*store);
    EXPECT_EQ(store->Sel_Start, 50);
    EXPECT_EQ(store->Sel_End, 90);
    EXPECT_EQ(store->Sel_Count, 41);
    EXPECT_EQ(store->Kept_Count, 41);
    EXPECT_EQ(store->Zizz_Start, 0);
    EXPECT_EQ(store->Zizz_End, 0);
}

}  // namespace
}  // namespace tarvik
