// A table drawn as labels: a value wider than its column's design widens the
// column on one line and moves the columns right of it along, a blank clear of
// it, also where it just fills its column; the columns return to their design
// places when the values fit again; the fitting tells how far the table's texts
// reach, and moves it to the left by what a scroll bar asks.

#include "forms/label_table.h"

#include <algorithm>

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

class LabelTableTest : public testing::FormsTest {
protected:
    ResultsForm& showing(const char* mean, const char* counts) {
        ResultsForm& w = forms.get<ResultsForm>();
        w.show();
        w.mean.set_caption(mean);
        w.counts.set_caption(counts);
        settle();
        return w;
    }
};

TEST_F(LabelTableTest, AWideValueWidensItsColumnAndMovesTheNextAlong) {
    TARVIK_SKIP_WITHOUT_HOST_FONTS();
    ResultsForm& w = showing("7876.232 ± 15707.553", "1,230,629");
    ASSERT_NE(testing::layout_faults(w).count(), 0) << "the design's columns should not hold these values";

    const double reached = w.table.fit();
    settle();
    const testing::LayoutFaults faults = testing::layout_faults(w);
    EXPECT_EQ(faults.count(), 0) << faults.report();
    EXPECT_GT(w.counts.left(), w.mean.left() + w.mean.width());
    EXPECT_EQ(w.counts_head.left(), w.counts.left());
    EXPECT_EQ(w.mean.height(), 195);
    EXPECT_EQ(reached, w.counts.left() + w.counts.width());

    // Moved by a scroll bar, the columns keep their distances.
    EXPECT_EQ(w.table.fit(600), reached);
    EXPECT_EQ(w.counts.left() + w.counts.width(), reached - 600);
    EXPECT_EQ(w.mean.left(), 120 - 600);

    w.mean.set_caption("0.216 ± 0.009");
    w.counts.set_caption("9,285");
    // The table reaches as far as its texts, not its boxes.
    EXPECT_EQ(w.table.fit(), 1380 + std::max(w.counts.text_width(), w.counts_head.text_width()));
    EXPECT_EQ(w.mean.width(), 1200);
    EXPECT_EQ(w.counts.left(), 1380);
    EXPECT_EQ(w.counts.width(), 600);
}

// "286.558 ± 110.024" as wide as its column read "± 110.0246.6" with the
// next column's value.
TEST_F(LabelTableTest, AValueThatFillsItsColumnKeepsABlankBeforeTheNext) {
    ResultsForm& w = showing("286.558 ± 110.024", "6.6");
    w.mean.set_width(w.mean.text_width());
    w.counts.set_left(w.mean.left() + w.mean.width());
    LabelTable filled;
    filled.add_column({&w.mean});
    filled.add_column({&w.counts});
    filled.fit();
    settle();
    EXPECT_GE(w.counts.left(), w.mean.left() + w.mean.text_width() + w.mean.text_gap());
    const testing::LayoutFaults faults = testing::layout_faults(w);
    EXPECT_EQ(faults.count(), 0) << faults.report();
}

}  // namespace
}  // namespace tarvik
