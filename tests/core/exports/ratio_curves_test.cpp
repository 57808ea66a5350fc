// The ratio-curves table: which pairs make columns and in which order, the
// quotients' text, a zero denominator, and the raw count rates it divides.

#include <gtest/gtest.h>

#include "core/exports/ratio_curves.h"
#include "core/output/report_fixture.h"
#include "core/support/calc_fixture.h"
#include "forms/scripted_ui.h"

namespace tarvik {
namespace {

using testing::cr_lines;

// Columns Li7, Ca43, Sr88, Ba137 holding 1, 3, 2 and 4 cps (Ca43 0 in
// slice 5); selection 4 to 5; no pair switched on, the six pairs' names set.
class RatioCurves : public ::testing::Test {
protected:
    RatioCurves() {
        DataStore& s = *store;
        testing::set_measurement(s, {"Li7", "Ca43", "Sr88", "Ba137"},
                                 {{1, 3, 2, 4}, {1, 3, 2, 4}, {1, 3, 2, 4}, {1, 3, 2, 4}, {1, 0, 2, 4}});
        testing::set_selection(s, 4, 5);
        const char* names[] = {"Li7", "Ca43", "Li7", "Sr88", "Ba137", "Sr88", "Sr88", "Li7", "Sr88", "Ca43", "Li7", "Rb85"};
        for (std::size_t j = 0; j < 12; ++j) {
            s.ratioName[j] = names[j];
            for (int i = 1; i <= s.Num_Iso; ++i)
                if (s.Iso_Name[i] == names[j]) s.Ratio_Pos[j] = i;
        }
        for (std::size_t k = 1; k <= 6; ++k) s.setRatioShow[k] = 0;
        // The raw signals are divided, never the blank-corrected ones.
        for (int i = 1; i <= s.Num_Iso; ++i)
            for (int t = 1; t <= s.Num_Slices; ++t) s.Net_Counts(t, i) = 1000.0;
        s.setRatBLK[1] = 0;
    }

    void show(std::initializer_list<int> pairs) {
        for (int k : pairs) store->setRatioShow[static_cast<std::size_t>(k)] = 1;
    }
    std::string table() {
        Build_Ratio_Curves(*store);
        return store->Output_Text;
    }

    std::unique_ptr<DataStore> store = testing::new_store();
};

TEST_F(RatioCurves, NoPairGivesTheSliceNumbersAlone) {
    EXPECT_EQ(table(), cr_lines({"time slice", "4", "5"}));
}

TEST_F(RatioCurves, PairsInTheirOrderWithQuotientsInTheirShortestForm) {
    show({5, 2});
    EXPECT_EQ(table(), cr_lines({"time slice\tLi7/Sr88\tSr88/Ca43", "4\t0.5\t0.666666666666667", "5\t0.5\t---"}));
    show({1, 3});
    EXPECT_EQ(table(), cr_lines({"time slice\tLi7/Ca43\tLi7/Sr88\tBa137/Sr88\tSr88/Ca43",
                                 "4\t0.333333333333333\t0.5\t2\t0.666666666666667", "5\t---\t0.5\t2\t---"}));
}

TEST_F(RatioCurves, APairWhoseIsotopeIsNoDataColumnIsLeftOut) {
    show({6, 3});  // pair 6 is Li7/Rb85: no Rb85 column
    EXPECT_EQ(table(), cr_lines({"time slice\tBa137/Sr88", "4\t2", "5\t2"}));
}

TEST_F(RatioCurves, OneSliceAndTheClipboard) {
    show({4});
    testing::set_selection(*store, 2, 2);
    ScriptedUi ui;
    Copy_Ratio_Curves(*store, ui);
    EXPECT_EQ(ui.clipboard_text(), cr_lines({"time slice\tSr88/Li7", "2\t2"}));
    EXPECT_EQ(store->Output_Text, ui.clipboard_text());
}

}  // namespace
}  // namespace tarvik
