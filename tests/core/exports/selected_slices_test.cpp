// The selected-slices table: its lines and columns, the outlier marks, the
// number forms, every isotope column, and the refusal of stale statistics.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/exports/selected_slices.h"
#include "core/output/report_fixture.h"
#include "core/support/calc_fixture.h"
#include "core/upb/stats_origin.h"
#include "forms/scripted_ui.h"

namespace tarvik {
namespace {

using testing::cr_lines;
using testing::fields_of;
using testing::kReportTime;
using testing::lines_of;

// Two columns, Pb206 first, the blank 1 to 3, the selection 5 to 7 with
// slice 6 an outlier; the statistics current.
class SelectedSlices : public ::testing::Test {
protected:
    SelectedSlices() {
        DataStore& s = *store;
        s.Method = 1;
        s.Data_File = "run.csv";
        s.Num_Iso = 2;
        s.Num_Slices = 9;
        s.Iso_Name[1] = "Pb206";
        s.Iso_Name[2] = "U238";
        // Pb206's blank 2.5 is written "3"; U238's blank field stays empty.
        s.Blank_Mean[1] = 2.5;  // U238 has no blank value
        testing::set_blank(s, 1, 3);
        testing::set_selection(s, 5, 7);
        // Numbers are rounded to whole counts: 999.5 → 1000, 2.5 → 3, 2.49 → 2, 8000.4 → 8000,
        // 0.01 → 0.
        const double pb[] = {999.5, 2.5, 2.49}, u[] = {8000.4, 7000, 0.01};
        // Ratios are written with four decimals: 0.12345 → 0.1235 and 0.00005 → 0.0001; doubled
        // for 207/206 they give 0.2469 and 0.0001.
        const double ratios[] = {0.12345, 0.00005, 0.1};
        for (int t = 5; t <= 7; ++t) {
            s.Net_Counts(t, 1) = pb[t - 5];
            s.Net_Counts(t, 2) = u[t - 5];
            s.Ratio_68[t] = ratios[t - 5];
            s.Ratio_76[t] = 2 * ratios[t - 5];
        }
        // Flag 2 on slice 6 writes "rejected" under the second of the three slice columns.
        s.Outlier_Flag[6] = 2;
        s.Load_Serial = 1;
        // Load_Serial is set first; until a bound changes, Copy_Selected_Slices sees the
        // statistics as current.
        mark_statistics_current(s);
        ui.set_local_time(kReportTime);
    }

    std::vector<std::string> table_lines() {
        Build_Selected_Slices(*store, kReportTime);
        return lines_of(store->Output_Text);
    }

    std::unique_ptr<DataStore> store = testing::new_store();
    ScriptedUi ui;
};

TEST_F(SelectedSlices, Golden) {
    Build_Selected_Slices(*store, kReportTime);
    // Ratio rows carry two empty fields before the slice values, and unset ratios show 0.0000.
    EXPECT_EQ(store->Output_Text,
              cr_lines({"* * * * *  TarvAGE  -  Export of processed Laser-ICP-MS U/Pb data  (table contains only "
                        "the selected time slices)",
                        "Data are blank corrected cps and uncorrected isotope ratios", "Date:\t7 Oct. 2011",
                        "Data File:\trun.csv", "Blank time slices:\t1 to 3", "", "\t\tTime slices:\t5\t6\t7",
                        "Isotopes\tBlank [cps]\tOutliers:\t\trejected\t", "Pb206\t3\t\t1000\t3\t2",
                        "U238\t\t\t8000\t7000\t0", "ISOTOPE RATIOS", "Pb206/U238\t\t\t0.1235\t0.0001\t0.1000",
                        "Pb207/U235\t\t\t0.0000\t0.0000\t0.0000", "Pb208/Th232\t\t\t0.0000\t0.0000\t0.0000",
                        "U238/Th232\t\t\t0.0000\t0.0000\t0.0000", "Pb207/Pb206\t\t\t0.2469\t0.0001\t0.2000"}));
}

TEST_F(SelectedSlices, OneSliceGivesOneColumnAndAReversedIntervalNone) {
    testing::set_selection(*store, 6, 6);
    std::vector<std::string> lines = table_lines();
    for (std::size_t k = 6; k < lines.size(); ++k) {
        if (lines[k] != "ISOTOPE RATIOS") {
            EXPECT_EQ(fields_of(lines[k]).size(), 4u) << lines[k];
        }
    }
    EXPECT_EQ(lines[6], "\t\tTime slices:\t6");
    EXPECT_EQ(lines[7], "Isotopes\tBlank [cps]\tOutliers:\trejected");

    // A reversed selection still gives 16 lines but no slice columns; a row ends with the Tab
    // after its blank.
    testing::set_selection(*store, 7, 5);
    lines = table_lines();
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[6], "\t\tTime slices:");
    EXPECT_EQ(lines[8], "Pb206\t3\t");
}

TEST_F(SelectedSlices, EveryIsotopeColumnHasItsRowTheFirstIncluded) {
    // Only the first column's row comes before the ratio heading.
    store->Num_Iso = 1;
    std::vector<std::string> lines = table_lines();
    EXPECT_EQ(lines[8], "Pb206\t3\t\t1000\t3\t2");
    EXPECT_EQ(lines[9], "ISOTOPE RATIOS");
    store->Num_Iso = 2;
    lines = table_lines();
    EXPECT_EQ(fields_of(lines[8])[0], "Pb206");
    EXPECT_EQ(fields_of(lines[9])[0], "U238");
}

TEST_F(SelectedSlices, CopyPutsTheTableOnTheClipboardOrRefusesStaleStatistics) {
    ASSERT_TRUE(Copy_Selected_Slices(*store, ui));
    EXPECT_EQ(ui.clipboard_text(), store->Output_Text);
    // Every line ends with CR, the last one included.
    EXPECT_TRUE(ui.clipboard_text().ends_with("0.2000\r"));

    store->Output_Text = "earlier";
    ui.clipboard_set_text("before");
    // Changing Blank_End after mark_statistics_current makes Copy refuse with one message and keep
    // the clipboard and Output_Text.
    store->Blank_End = 4;
    EXPECT_FALSE(Copy_Selected_Slices(*store, ui));
    EXPECT_EQ(ui.message_texts(), std::vector<std::string>{kStaleResultsMessage});
    EXPECT_EQ(ui.clipboard_text(), "before");
    EXPECT_EQ(store->Output_Text, "earlier");
}

TEST_F(SelectedSlices, ANameWithALineEndStaysOnItsRow) {
    // A CR in an isotope name and a Tab in the file name each become one blank, and the table
    // keeps its 16 lines.
    store->Iso_Name[2] = "U\r238";
    store->Data_File = "a\tb.csv";
    const std::vector<std::string> lines = table_lines();
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[3], "Data File:\ta b.csv");
    EXPECT_EQ(fields_of(lines[9])[0], "U 238");
}

}  // namespace
}  // namespace tarvik
