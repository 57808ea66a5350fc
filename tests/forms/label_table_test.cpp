// A table drawn as labels: a value wider than its column's design widens the
// column on one line and moves the columns right of it along; the columns
// return to their design places when the values fit again.

#include "forms/label_table.h"

#include "forms/window_layout_check.h"
#include "forms_fixture.h"

namespace tarvik {
namespace {

// Two columns of the U-Pb results table: a mean with its error, and a count rate.
struct ResultsForm : Form {
    explicit ResultsForm(Program& p) : Form(p) {
        set_client_size(6000, 1200);
        set_font_size(7);
        table.add_column({&mean_head, &mean});
        table.add_column({&counts_head, &counts});
    }
    Label mean_head{*this, "mean", {120, 120, 1200, 195}};
    Label mean{*this, "0.216 ± 0.009", {120, 315, 1200, 195}};
    Label counts_head{*this, "U238", {1380, 120, 600, 195}};
    Label counts{*this, "9,285", {1380, 315, 600, 195}};
    LabelTable table;
};

using LabelTableTest = testing::FormsTest;

TEST_F(LabelTableTest, AWideValueWidensItsColumnAndMovesTheNextAlong) {
    TARVIK_SKIP_WITHOUT_HOST_FONTS();
    ResultsForm& w = forms.get<ResultsForm>();
    w.show();
    w.mean.set_caption("7876.232 ± 15707.553");
    w.counts.set_caption("1,230,629");
    settle();
    ASSERT_NE(testing::layout_faults(w).count(), 0) << "the design's columns should not hold these values";

    w.table.fit();
    settle();
    const testing::LayoutFaults faults = testing::layout_faults(w);
    EXPECT_EQ(faults.count(), 0) << faults.report();
    EXPECT_GT(w.counts.left(), w.mean.left() + w.mean.width());
    EXPECT_EQ(w.counts_head.left(), w.counts.left());
    EXPECT_EQ(w.mean.height(), 195);

    w.mean.set_caption("0.216 ± 0.009");
    w.counts.set_caption("9,285");
    w.table.fit();
    EXPECT_EQ(w.mean.width(), 1200);
    EXPECT_EQ(w.counts.left(), 1380);
    EXPECT_EQ(w.counts.width(), 600);
}

}  // namespace
}  // namespace tarvik
