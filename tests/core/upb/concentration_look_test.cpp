// The look at the concentrations from the U-Pb window on a small U-Pb
// measurement, while the store still holds the matching of another file
// from the trace-element Step 1: the look finds the internal standards and
// the reference values by their names, and leaves the store's own results.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/support/calc_fixture.h"
#include "core/upb/concentration_look.h"
#include "forms/scripted_ui.h"

namespace tarvik {
namespace {

class ConcentrationLook : public ::testing::Test {
protected:
    ConcentrationLook() {
        DataStore& s = *store_;
        s.Method = 1;
        // Blank 1-2, selection 3-5. Against Ca43 (100, 200, 300 cps above the
        // blank) Sr88 gives the ratios 0.2, 0.2 and 0.3.
        testing::set_measurement(s, {"Pb206", "Ca43", "Sr88", "Ba137", "U238"}, {
                                                                                   {10, 10, 10, 10, 10},
                                                                                   {10, 10, 10, 10, 10},
                                                                                   {500, 110, 30, 40, 900},
                                                                                   {600, 210, 50, 60, 800},
                                                                                   {700, 310, 100, 80, 700},
                                                                               });
        for (int i = 1; i <= s.Num_Iso; ++i) {
            s.Iso_Norm[i] = s.Iso_Name[i];
            s.Iso_Elem[i] = s.Iso_Name[i].substr(0, 2);
        }
        testing::set_blank(s, 1, 2);
        testing::set_selection(s, 3, 5);
        s.Blank_From_Data = 1;
        s.Process_Data_File = 1;
        // Ca43 for the masses below 100, Si29, which the data lack, from 100 on.
        s.setISnum = 2;
        s.setPeriod = 0;
        s.setMas2 = 100;
        s.IS_Name1 = "Ca43", s.IS_Conc1 = 70000, s.IS_Err1 = 700;
        s.IS_Name2 = "Si29", s.IS_Conc2 = 327200, s.IS_Err2 = 3300;
        // The reference files in an order of their own: F(Sr88) = 500 / 1000 x 70000 x 4000 / 80000 = 1750.
        s.Stc_Count = 3;
        s.Stc_Iso[1] = "Ba137", s.Stc_Conc[1] = 400;
        s.Stc_Iso[2] = "Sr88", s.Stc_Conc[2] = 500;
        s.Stc_Iso[3] = "Ca43", s.Stc_Conc[3] = 80000;
        s.Stm_Count = 3;
        s.Stm_Iso[1] = "Ca43", s.Stm_Val[1] = 4000;
        s.Stm_Iso[2] = "Ba137", s.Stm_Val[2] = 900;
        s.Stm_Iso[3] = "Sr88", s.Stm_Val[3] = 1000;
        // What Step 1 matched on another file: its internal standard in
        // column 1, its reference values in the columns of that file.
        s.IS_Index1 = 1;
        for (int i = 1; i <= s.Num_Iso; ++i) {
            s.Iso_IS[i] = 1;
            s.Iso_IS_Conc[i] = 70000;
            s.Iso_Stc_Conc[i] = 1000.0 * i;
            s.Iso_Stm_Val[i] = 2000.0 * i;
        }
    }

    std::unique_ptr<DataStore> store_ = testing::new_store();
    ScriptedUi ui_;
};

TEST_F(ConcentrationLook, TheStandardsAndReferenceValuesByTheirNames) {
    DataStore& s = *store_;
    const IsoRef matched = s;
    s.Net_Counts(4, 3) = -1.0;  // the U-Pb road's own blank-corrected signal
    ASSERT_TRUE(Look_At_Concentrations(s, ui_));
    EXPECT_TRUE(ui_.messages().empty());

    // Ca43 is its own standard: its given concentration and error.
    EXPECT_EQ(s.Conc_Mean[2], ResultCell::number(70000));
    EXPECT_EQ(s.Conc_SD[2], ResultCell::number(700));
    // The mean ratio 0.7 / 3 times 1750; the slices' 350, 350 and 525 about it.
    ASSERT_TRUE(s.Conc_Mean[3].has_value() && s.Conc_SD[3].has_value());
    EXPECT_NEAR(s.Conc_Mean[3].value(), 408.3333, 1e-4);
    EXPECT_NEAR(s.Conc_SD[3].value(), 101.0363, 1e-4);
    // Masses from 100 on go with Si29, which the data lack.
    for (const int i : {1, 4, 5}) {
        EXPECT_EQ(s.Conc_Mean[i], ResultCell::no_column()) << i;
        EXPECT_EQ(s.Conc_SD[i], ResultCell::no_column()) << i;
    }

    // The store keeps Step 1's matching and the U-Pb road's signal and blank.
    EXPECT_EQ(s.IS_Index1, 1);
    EXPECT_EQ(s.Iso_IS, matched.Iso_IS);
    EXPECT_EQ(s.Iso_Stc_Conc, matched.Iso_Stc_Conc);
    EXPECT_EQ(s.Iso_Missing, matched.Iso_Missing);
    EXPECT_EQ(s.Net_Counts(4, 3), -1.0);
    EXPECT_FALSE(s.Blank_Mean[3].has_value());
}

// A blank too short for the chain: its message, and the store as it was.
TEST_F(ConcentrationLook, AFailedBlankLeavesTheStore) {
    DataStore& s = *store_;
    testing::set_blank(s, 1, 1);
    s.Conc_Mean[3] = ResultCell::number(5);
    EXPECT_FALSE(Look_At_Concentrations(s, ui_));
    EXPECT_EQ(ui_.message_texts(), std::vector<std::string>{"The selected blank interval is too short."});
    EXPECT_EQ(s.Conc_Mean[3], ResultCell::number(5));
}

}  // namespace
}  // namespace tarvik
