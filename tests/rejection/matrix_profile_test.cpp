// The profile of an isotope under the matrix, drawn by a click on its name.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/store/data_store.h"
#include "matrix_window_fixture.h"

namespace tarvik {
namespace {

class MatrixProfile : public testing::MatrixWindowTest {
protected:
    const std::vector<DrawCommand>& drawn() { return matrix().pict1.canvas().commands(); }
    long count(DrawCommand::Kind kind) {
        return std::count_if(drawn().begin(), drawn().end(), [kind](const DrawCommand& c) { return c.kind == kind; });
    }
};

TEST_F(MatrixProfile, AnIsotopeShowsItsRatioTrendAndTheRatioOfItsHalves) {
    // Seven slices; Mn55/Ca43: 0.1 0.1 0.1 | 0.2 0.2 0.2 0.2 -> 0.1 / 0.2.
    measure({"Ca43", "Mn55"}, {{10, 10, 10, 10, 10, 10, 10}, {1, 1, 1, 2, 2, 2, 2}});
    frm3_Matrix& w = open();
    click(2, 0);
    EXPECT_FALSE(w.lblWhatToDo.visible());
    EXPECT_EQ(w.lblIzotop.caption(), "  Mn55 / Ca43  ");
    EXPECT_EQ(w.lblFirstSec.caption(), "0.50");
    EXPECT_EQ(count(DrawCommand::Kind::FilledBox), 7);
    EXPECT_EQ(count(DrawCommand::Kind::Line), 3);
    EXPECT_TRUE(w.lbl1s.visible());
    EXPECT_FALSE(rejected(2, 1));  // a name click rejects nothing

    // The first standard: on the middle line, no grey lines, the labels on the edges.
    click(1, 0);
    EXPECT_EQ(w.lblIzotop.caption(), "  Ca43 / Ca43  ");
    EXPECT_EQ(count(DrawCommand::Kind::Line), 0);
    const double middle = w.pict1.height() / 2;
    for (const DrawCommand& box : drawn()) EXPECT_DOUBLE_EQ((box.y1 + box.y2) / 2, middle);
    EXPECT_DOUBLE_EQ(w.lbl1s.top() + w.lbl1s.height() / 2, 0.0);
    EXPECT_DOUBLE_EQ(w.lbl_1s.top() + w.lbl_1s.height() / 2, w.pict1.height());
}

// The last slices and the ends of the guide lines stay two blanks short of
// "1s" and "-1s": a point does not lie on them, nor does the minus run into
// its line.
TEST_F(MatrixProfile, TheSlicesAndTheGuidesEndClearOfTheirLabels) {
    std::vector<std::vector<double>> values(2);
    for (int k = 0; k < 40; ++k) {
        values[0].push_back(10);
        values[1].push_back(1 + (k % 5) * 0.1 + (k == 39 ? 1.0 : 0.0));
    }
    measure({"Ca43", "Mn55"}, values);
    frm3_Matrix& w = open();
    click(2, 0);
    ASSERT_EQ(count(DrawCommand::Kind::FilledBox), 40);
    for (const Label* label : {&w.lbl1s, &w.lbl_1s}) {
        const double clear_to = label->left() - 2 * label->text_gap();
        for (const DrawCommand& c : drawn()) {
            EXPECT_LE(std::max(c.x1, c.x2), clear_to + 1e-9) << label->caption() << ": something drawn at " << c.x2;
        }
    }
}

TEST_F(MatrixProfile, SlicesWithoutARatioAreLeftOutAndASecondHalfAtOrBelowZeroShowsNoRatio) {
    // The standard at 0 in one slice; Mn55 negative in the second half.
    measure({"Ca43", "Mn55"}, {{10, 0, 10, 10, 10, 10}, {5, 5, 6, -1, -2, -1}});
    frm3_Matrix& w = open();
    click(2, 0);
    EXPECT_EQ(count(DrawCommand::Kind::FilledBox), 5);
    EXPECT_EQ(w.lblFirstSec.caption(), "");

    // An isotope without a blank value draws nothing.
    store->Blank_Mean[2].reset();
    w.unload();
    settle();
    open();
    click(2, 0);
    EXPECT_TRUE(drawn().empty());
    EXPECT_EQ(matrix().lblIzotop.caption(), "");
    EXPECT_TRUE(matrix().lblWhatToDo.visible());
}

TEST_F(MatrixProfile, ASelectionEndingAtTheLastSliceOfTheLargestDataReadsNothingBeyond) {
    std::vector<std::vector<double>> values(2);
    for (int k = 0; k < 6; ++k) {
        values[0].push_back(100 + k);
        values[1].push_back(10 + (k % 3));
    }
    measure({"Ca43", "Mn55"}, values, true, kMaxSlices - 5);
    frm3_Matrix& w = open();
    click(2, 0);
    EXPECT_EQ(count(DrawCommand::Kind::FilledBox), 6);
    EXPECT_EQ(text(0, 6), "t6000");
    EXPECT_FALSE(w.lblFirstSec.caption().empty());
}

}  // namespace
}  // namespace tarvik
