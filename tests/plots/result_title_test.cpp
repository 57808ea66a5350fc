// The result plot's title where the bounds' labels leave no free place of
// its width: cut in the middle, it takes the widest free place, and of two
// as wide the one nearer the end it stands at.

#include <gtest/gtest.h>

#include "forms/forms_fixture.h"
#include "forms/label.h"
#include "forms/picture_box.h"
#include "plots/plot_marks.h"

namespace tarvik {
namespace {

// A plot 2960 twips wide from 1000; the two labels side by side in its
// middle, 2000 to 2960, leave a free place of one width at either end.
struct TitledPlot : Form {
    explicit TitledPlot(Program& p) : Form(p) {
        set_client_size(5000, 3000);
        title.set_elide_middle(true);
    }

    PictureBox plot{*this, {1000, 500, 2960, 2000}};
    Label title{*this, "Ratio of signals (cps/cps)", {1000, 260, 1800, 240}};
    Label lblLow{*this, "149", {2000, 2600, 480, 225}};
    Label lblUpp{*this, "301", {2480, 2600, 480, 225}};
};

using ResultTitle = testing::FormsTest;

TEST_F(ResultTitle, OfTwoFreePlacesEquallyWideTheCutTitleTakesTheOneNearerItsEnd) {
    const struct {
        TitleEnd end;
        const char* name;
        double left_at_least, right_at_most;  // the free place at that end
    } cases[] = {{TitleEnd::Left, "left end", 1000, 2000}, {TitleEnd::Right, "right end", 2960, 3960}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TitledPlot& w = forms.get<TitledPlot>();
        place_result_title(w.title, c.end, w.plot, {&w.lblLow, &w.lblUpp});
        const double right = w.title.left() + w.title.width();
        ASSERT_GT(w.title.width(), 0) << "no free place taken";
        EXPECT_LT(w.title.width(), w.title.text_width()) << "the title stands whole: no place would have to cut it";
        EXPECT_GE(w.title.left(), c.left_at_least);
        EXPECT_LE(right, c.right_at_most);
        w.unload();
        settle();
    }
}

}  // namespace
}  // namespace tarvik
