// The four views of the matrix: texts, widths, and the marks a change of
// family clears while the rejections stay.

#include <gtest/gtest.h>

#include "core/store/data_store.h"
#include "matrix_window_fixture.h"

namespace tarvik {
namespace {

using namespace cell_colour;

class MatrixViews : public testing::MatrixWindowTest {
protected:
    // Ca43 the standard, Mn55 [1..9, 100], Co59 without a blank value.
    frm3_Matrix& open_ten() {
        measure({"Ca43", "Mn55", "Co59"},
                {{50, 49, 51, 48, 52, 50, 49, 51, 48, 52}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 100}, {4, 4, 4, 4, 4, 4, 4, 4, 4, 4}});
        store->Blank_Mean[3].reset();
        return open();
    }
};

TEST_F(MatrixViews, EachViewWritesItsCornerNamesWidthsAndCells) {
    frm3_Matrix& w = open_ten();
    struct Case {
        OptionButton* option;
        const char* corner;
        const char* name;
        const char* cell;  // Mn55 in its last slice
        double name_width, data_width;
        const char* frame;
    };
    const char* ratio_frame = "Isotope / Internal Standard  (with blank correction)";
    for (const Case& c : {Case{&w.optCpsSD, "S. D.", "Mn55", "2.8", 800, 400, "CPS  (raw data)"},
                          {&w.optIIS, "Isot./I.S.", "Mn55", "1.9231", 800, 800, ratio_frame},
                          {&w.optIisSD, "S. D.", "Mn55", "2.8", 800, 400, ratio_frame},
                          {&w.optCPS, "CPS / Average", "Mn55   /  15", "100", 1550, 600, "CPS  (raw data)"}}) {
        c.option->set_value(true);
        EXPECT_EQ(text(0, 0), c.corner);
        EXPECT_EQ(text(2, 0), c.name);
        EXPECT_EQ(text(2, 10), c.cell) << c.corner;
        EXPECT_EQ(text(0, 10), "t12");
        EXPECT_EQ(store->Col0_Width, c.name_width);
        EXPECT_EQ(w.MSHFlexGrid1.col_width(0), c.name_width);
        EXPECT_EQ(w.MSHFlexGrid1.col_width(5), c.data_width);
        EXPECT_EQ(w.Frame2.caption(), c.frame);
    }
    // Co59 has no blank value: "---" in the deviation and ratio views, and
    // the count-rate view leaves the texts of the view before.
    EXPECT_EQ(text(3, 1), "---");
    EXPECT_EQ(text(3, 0), "Co59   /  ---");
    EXPECT_EQ(w.row_view(3), MatrixView::RatioSD);
}

TEST_F(MatrixViews, AChangeOfFamilyClearsTheMarksAndKeepsTheRejections) {
    frm3_Matrix& w = open_ten();
    w.chkShowMinMax.set_value(1);
    EXPECT_EQ(back(2, col(12)), palette_colour(13));
    click(2, col(5));                 // by hand
    click(3, col(6));
    w.optCpsSD.set_value(true);       // the same family keeps the marks
    EXPECT_EQ(back(2, col(12)), palette_colour(13));
    EXPECT_EQ(w.chkShowMinMax.value(), 1);

    w.optIIS.set_value(true);
    EXPECT_EQ(back(2, col(12)), kWhite);
    EXPECT_EQ(w.chkShowMinMax.value(), 0);
    EXPECT_FALSE(w.pictMinMax.visible());
    EXPECT_EQ(back(2, col(5)), kBlack);
    EXPECT_TRUE(rejected(3, col(6)));
    // The standard's row green again, its name included.
    EXPECT_EQ(back(1, 0), kStandard);
    EXPECT_EQ(back(1, col(12)), kStandard);
    w.optCPS.set_value(true);
    EXPECT_EQ(back(2, col(5)), kBlack);
}

}  // namespace
}  // namespace tarvik
