/*
 * Exercises what Load_Data_CSV does after parsing a file. It forms element and normalised names
 * and matches dwell times to turn counts into cps. It also finds internal-standard columns, keeps
 * or clears trace-element intervals, and resets U-Pb state. The fixture writes each CSV to a file
 * and loads it with doubles for ui and windows, whose recorded messages and counters the tests
 * check. Match_Dwell_Times and Rederive_Cps are also called on their own after a load to show that
 * cps are derived again from the raw counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/support/calc_fixture.h"
#include "core/files/data_import.h"
#include "core/calc/post_load.h"
#include "core/calc/post_load_cps.h"
#include "core/support/import_test_support.h"

namespace tarvik {
namespace {

using testing::set_blank;
using testing::set_selection;

class PostLoad : public testing::ImportTest {
protected:
    void SetUp() override {
        ImportTest::SetUp();
        // Every load in this fixture uses the same CSV layout, set before each test body runs.
        set_csv_layout(1, 2, 1);
    }
    bool load(const std::string& content, const std::string& name = "data.csv") {
        return Load_Data_CSV(store, ui, windows, write(name, content));
    }
    // Data in counts, dwell times from a dwell-time file.
    void counts_with_dwell_file(const std::vector<std::pair<std::string, double>>& records) {
        // setCPS_IS 0 marks the data as counts. The uniform "10" is the fallback for isotopes that
        // have no dwell record.
        store.setCPS_IS = 0;
        store.setIS_Dwell = "10";
        store.Dwell_From_File = 1;
        store.Dwe_Count = static_cast<int>(records.size());
        for (std::size_t k = 0; k < records.size(); ++k) {
            // Dwell records are 1-based, like the columns.
            store.Dwe_Iso[k + 1] = records[k].first;
            store.Dwe_Time[k + 1] = records[k].second;
        }
    }
};

TEST_F(PostLoad, NameForms) {
    ASSERT_TRUE(load("208Pb,Pb-208,Pb208(LR),Hg\r\n1,1,1,1\r\n"));
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Pb", "Pb208"}, {"Pb-", "Pb-208"}, {"Pb(LR)", "Pb(LR)208"}, {"Hg", "Hg"}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(store.Iso_Elem[i + 1], expected[i].first);
        EXPECT_EQ(store.Iso_Norm[i + 1], expected[i].second);
    }
}

TEST_F(PostLoad, DwellMatchIsExactAndTheLastRecordWins) {
    counts_with_dwell_file({{"Pb206", 20}, {"208Pb", 10}, {"Pb206", 40}});
    ASSERT_TRUE(load("Pb206,Pb208,U238\r\n100,100,100\r\n8,4,2\r\n"));
    // Two Pb206 records exist and the later 40 ms wins, stored in seconds as 0.04. "208Pb" does
    // not match the heading Pb208, because matching is exact.
    EXPECT_EQ(store.Dwell[1], 0.04);
    EXPECT_FALSE(store.Dwell[2]);
    EXPECT_FALSE(store.Dwell[3]);
    // Each missing name is followed by a comma and two spaces.
    EXPECT_EQ(store.Missing_In_Dwe, "Pb208,  U238,  ");
    ASSERT_EQ(ui.messages().size(), 1U);
    EXPECT_EQ(ui.message_texts()[0],
              "Isotopes of the Data File are not present in the Dwell Time File! \r\rPb208,  U238,  \r\rThe "
              "calculation of cps values and the concentrations from counts are NOT CORRECT!\r\rLoad the proper "
              "DWELL TIME FILE in the next window.");
    EXPECT_EQ(ui.messages()[0].request.title, "");
    EXPECT_EQ(ui.messages()[0].request.icon, MsgIcon::Exclamation);
    // Divided by the file's dwell time, or by the uniform one of the settings where there is none.
    EXPECT_DOUBLE_EQ(store.Counts(1, 1), 2500.0);
    EXPECT_DOUBLE_EQ(store.Counts(1, 2), 10000.0);
    EXPECT_DOUBLE_EQ(store.Counts(2, 3), 200.0);
    EXPECT_EQ(store.Raw_Counts(2, 3), 2.0);
}

TEST_F(PostLoad, DataInCpsAreNeitherDividedNorReported) {
    counts_with_dwell_file({});
    store.setCPS_IS = 1;
    ASSERT_TRUE(load("A,B\r\n100,7\r\n"));
    EXPECT_EQ(store.Counts(1, 1), 100.0);
    EXPECT_EQ(store.Missing_In_Dwe, "");
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(PostLoad, WithoutAnyDwellTimeTheCountsStayAndOneMessageSaysSo) {
    counts_with_dwell_file({{"A", 20}});
    // With no uniform value, only A has a dwell time, so 100 / 0.02 = 5000 while B and C keep
    // their counts.
    store.setIS_Dwell = Value();
    ASSERT_TRUE(load("A,B,C\r\n100,7,9\r\n"));
    EXPECT_DOUBLE_EQ(store.Counts(1, 1), 5000.0);
    EXPECT_EQ(store.Counts(1, 2), 7.0);
    EXPECT_EQ(store.Counts(1, 3), 9.0);
    ASSERT_EQ(ui.messages().size(), 2U);  // the missing-dwell message, then one for the unconverted columns
    EXPECT_NE(ui.message_texts()[1].find("B,  C,  "), std::string::npos);
    EXPECT_EQ(windows.settings_shown, 1);  // the load goes on
}

TEST_F(PostLoad, NewDwellTimesDeriveTheCpsFromTheRawCountsOnce) {
    store.setCPS_IS = 0;
    store.setIS_Dwell = "20";
    ASSERT_TRUE(load("A,B\r\n100,50\r\n"));
    // The uniform 20 ms gives 100 / 0.02 = 5000.
    EXPECT_DOUBLE_EQ(store.Counts(1, 1), 5000.0);
    // Step 1 confirms a uniform dwell time of 10 ms.
    store.Dwell[1] = store.Dwell[2] = 0.01;
    Rederive_Cps(store, ui);
    // 100 / 0.01 = 10000 and 50 / 0.01 = 5000. A second call still gives 10000, so it divides the
    // raw counts and not the cps already stored.
    EXPECT_DOUBLE_EQ(store.Counts(1, 1), 10000.0);
    EXPECT_DOUBLE_EQ(store.Counts(1, 2), 5000.0);
    Rederive_Cps(store, ui);
    EXPECT_DOUBLE_EQ(store.Counts(1, 1), 10000.0);
    // A dwell-time file loaded later and matched again.
    store.Dwe_Count = 1;
    store.Dwe_Iso[1] = "B";
    store.Dwe_Time[1] = 5;
    // B's 5 ms record gives Dwell[2] = 0.005, so 50 / 0.005 = 10000.
    Match_Dwell_Times(store);
    Rederive_Cps(store, ui);
    EXPECT_DOUBLE_EQ(store.Counts(1, 2), 10000.0);
    EXPECT_DOUBLE_EQ(store.Counts(1, 1), 5000.0);  // no record: the uniform 20 ms again
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(PostLoad, InternalStandardsAreTheLastColumnsOfTheirNames) {
    store.IS_Name1 = "Ca43";
    store.IS_Name2 = "Si29";
    store.IS_Name3 = "";
    store.IS_Index2 = 5;
    // Ca43 heads columns 1 and 3, and the index expected is 3. Si29 is absent, so the stale index
    // 5 is reset to 0.
    ASSERT_TRUE(load("Ca43,,Ca43,Na23\r\n1,1,1,1\r\n"));
    EXPECT_EQ(store.IS_Index1, 3);
    EXPECT_EQ(store.IS_Index2, 0);
    EXPECT_EQ(store.IS_Index3, 0);  // an empty name matches no empty heading
    EXPECT_EQ(windows.settings_shown, 1);
}

TEST_F(PostLoad, TraceElementIntervalsSurviveOnlyTheSameSliceCount) {
    store.Blank_From_Data = 1;
    ASSERT_TRUE(load("A\r\n1\r\n3\r\n5\r\n"));
    set_blank(store, 1, 2);
    set_selection(store, 2, 3);
    store.Sel_X1 = 100;
    store.Former_X1 = 50;

    // Both files have three slices, so the intervals stay and the blank over slices 1..2 is
    // recomputed: (10 + 30) / 2 = 20.
    ASSERT_TRUE(load("A\r\n10\r\n30\r\n50\r\n", "same.csv"));
    EXPECT_EQ(store.Sel_Start, 2);
    EXPECT_EQ(store.Blank_End, 2);
    EXPECT_DOUBLE_EQ(store.Blank_Mean[1].value_or(0), 20.0);  // recomputed on the new data

    // A two-slice file clears the intervals, the selection count, the x positions and
    // Prev_Num_Slices, without a U-Pb reset or a message.
    ASSERT_TRUE(load("A\r\n1\r\n2\r\n", "shorter.csv"));
    EXPECT_FALSE(store.Sel_Start);
    EXPECT_FALSE(store.Blank_Start);
    EXPECT_EQ(store.Sel_Count, 0);
    EXPECT_EQ(store.Sel_X1, 0.0);
    EXPECT_EQ(store.Former_X1, 0.0);
    EXPECT_EQ(store.Prev_Num_Slices, 0);
    EXPECT_EQ(windows.upb_resets, 0);
    EXPECT_TRUE(ui.messages().empty());
}

// The first drawing of a file that keeps the intervals reads the
// interval's blank-corrected signal: it belongs to the new file.
TEST_F(PostLoad, AKeptTraceIntervalHoldsTheNewFilesBlankCorrectedSignal) {
    store.Blank_From_Data = 1;
    store.Process_Data_File = 1;
    ASSERT_TRUE(load("A\r\n1\r\n3\r\n5\r\n7\r\n"));
    set_blank(store, 1, 2);
    set_selection(store, 3, 4);

    ASSERT_TRUE(load("A\r\n10\r\n30\r\n100\r\n300\r\n", "same.csv"));
    ASSERT_DOUBLE_EQ(store.Blank_Mean[1].value_or(0), 20.0);
    // Net signal is the new data minus the new blank: 100 − 20 = 80 and 300 − 20 = 280.
    EXPECT_DOUBLE_EQ(store.Net_Counts(3, 1), 80.0);
    EXPECT_DOUBLE_EQ(store.Net_Counts(4, 1), 280.0);
}

// In U-Pb mode with setFormer_Sel 0, every load clears the selection, kept slices, outlier flags,
// the slope and the reject flag, and sets Fresh_Load. It also counts one reset of the U-Pb window.
TEST_F(PostLoad, UPbLoadsClearTheIntervalsUnlessTheFormerSelectionIsKept) {
    store.Method = 1;
    store.setFormer_Sel = 0;
    const std::string table = "Pb206,Pb207,Pb208,U238\r\n1,2,3,4\r\n5,6,7,8\r\n";
    for (int round = 1; round <= 2; ++round) {
        set_selection(store, 1, 2);
        store.Outlier_Flag[6000] = 1;
        store.LR76_Slope = 0.5;
        store.Reject_Outliers = true;
        ASSERT_TRUE(load(table));
        EXPECT_FALSE(store.Sel_Start);
        EXPECT_EQ(store.Kept_Count, 0);
        EXPECT_EQ(store.Outlier_Flag[6000], 0);
        EXPECT_EQ(store.LR76_Slope, 0.0);
        EXPECT_FALSE(store.Reject_Outliers);
        EXPECT_EQ(store.Fresh_Load, 1);
        EXPECT_EQ(windows.upb_resets, round);
    }
    EXPECT_EQ(windows.settings_shown, 0);

    // With setFormer_Sel 1 the selection of slices 1..2 is kept and no reset is counted. U238's
    // blank is recomputed as (4 + 8) / 2 = 6.
    store.setFormer_Sel = 1;
    set_selection(store, 1, 2);
    set_blank(store, 1, 2);
    ASSERT_TRUE(load(table));
    EXPECT_EQ(store.Sel_Start, 1);
    EXPECT_EQ(store.Kept_Count, 2);
    EXPECT_EQ(windows.upb_resets, 2);
    EXPECT_DOUBLE_EQ(store.Blank_Mean[4].value_or(0), 6.0);
}

// Method 2 only forms the names: positions stay 0, the selection is left at 4, no window is opened
// and the counts stay as loaded.
TEST_F(PostLoad, AModeWithoutARoadOnlyFormsTheNames) {
    store.Method = 2;
    store.Sel_Start = 4;
    ASSERT_TRUE(load("Pb206,U238\r\n1,2\r\n"));
    EXPECT_EQ(store.Iso_Norm[1], "Pb206");
    EXPECT_EQ(store.Pos_Pb206, 0);
    EXPECT_EQ(store.Sel_Start, 4);
    EXPECT_EQ(windows.settings_shown + windows.upb_resets, 0);
    EXPECT_EQ(store.Counts(1, 2), 2.0);
}

}  // namespace
}  // namespace tarvik
