// Rejection by hand with the mouse: a value, a slice through its heading or
// the first internal standard, and the names, which only draw profiles.

#include <gtest/gtest.h>

#include "core/store/data_store.h"
#include "matrix_window_fixture.h"

namespace tarvik {
namespace {

using namespace cell_colour;

class MatrixClicks : public testing::MatrixWindowTest {};

TEST_F(MatrixClicks, AValueTogglesBetweenRejectedByHandAndAcceptedGreyIncluded) {
    measure_plain(10);
    frm3_Matrix& w = open();
    click(2, 3);
    EXPECT_EQ(back(2, 3), kBlack);
    EXPECT_EQ(fore(2, 3), kWhite);
    EXPECT_TRUE(w.cmdReset.enabled());
    click(2, 3);
    EXPECT_EQ(back(2, 3), kWhite);
    EXPECT_EQ(fore(2, 3), kBlack);

    w.MSHFlexGrid1.set_row(3);
    w.MSHFlexGrid1.set_col(4);
    w.MSHFlexGrid1.set_cell_back_colour(kGrey);
    w.MSHFlexGrid1.set_cell_fore_colour(kWhite);
    click(3, 4);
    EXPECT_EQ(back(3, 4), kBlack);
    click(3, 4);
    EXPECT_EQ(back(3, 4), kWhite);
    // The second standard's row toggles its cell alone.
    store->setISnum = 2;
    store->IS_Index2 = 2;
    click(2, 5);
    EXPECT_TRUE(rejected(2, 5));
    EXPECT_FALSE(rejected(1, 5));
}

TEST_F(MatrixClicks, TheHeadingOrTheFirstStandardTogglesTheWholeSlice) {
    measure_plain(10);
    open();
    click(1, 4);
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(back(r, 4), kBlack) << r;
    click(1, 4);
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(back(r, 4), kWhite) << r;  // the standard's cell white too

    click(3, 6);
    click(0, 6);  // by the state of the slice's first cell
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(back(r, 6), kBlack) << r;
}

TEST_F(MatrixClicks, InAReferenceFileRunTheStandardAndTheNamesToggleNothingElse) {
    measure_plain(10, false);
    frm3_Matrix& w = open();
    click(1, 4);
    EXPECT_TRUE(rejected(1, 4));
    EXPECT_FALSE(rejected(2, 4));
    click(2, 0);
    EXPECT_FALSE(rejected(2, 1));
    EXPECT_TRUE(w.lblWhatToDo.visible());
}

TEST_F(MatrixClicks, WithThreeSlicesNoClickActs) {
    measure_plain(3);
    frm3_Matrix& w = open();
    click(2, 2);
    click(0, 1);
    click(2, 0);
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) EXPECT_FALSE(rejected(r, c));
    EXPECT_TRUE(w.lblWhatToDo.visible());
    EXPECT_FALSE(w.cmdReset.enabled());
}

}  // namespace
}  // namespace tarvik
