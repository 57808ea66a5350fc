/*
 * Tests Match_Ref_Files, which gives each data column an internal standard and its concentration.
 * It also aligns the standard composition (Stc), standard measurement (Stm) and blank (Blk)
 * records with the columns, fills the Missing_In_* lists and Iso_Missing flags, and returns which
 * window comes next. matching_store builds three columns whose reference records are all present,
 * and each test breaks one piece of that. ScriptedUi records any message boxes shown.
 */
#include "core/calc/reference_matching.h"

#include <gtest/gtest.h>

#include "core/support/calc_fixture.h"
#include "forms/scripted_ui.h"

namespace tarvik {
namespace {

using testing::new_store;

// Data columns with their normalised names and element parts as the
// post-load steps give them.
void set_columns(DataStore& store, const std::vector<std::array<std::string, 3>>& columns) {
    // Arrays are 1-based. Every column gets a 10 ms dwell time so that no dwell warning arises
    // unless a test removes one.
    store.Num_Iso = static_cast<int>(columns.size());
    for (int i = 1; i <= store.Num_Iso; ++i) {
        store.Iso_Name[i] = columns[i - 1][0];
        store.Iso_Norm[i] = columns[i - 1][1];
        store.Iso_Elem[i] = columns[i - 1][2];
        store.Dwell[i] = 0.01;
    }
}

// One template fills any of the reference tables; each error is a tenth of its value, so the Ca43
// blank of 300 gets 30.
template <std::size_t N, class T>
void set_table(std::array<std::string, N>& names, std::array<T, N>& values, std::array<T, N>& errors, int& count,
               const std::vector<std::pair<std::string, double>>& records) {
    count = static_cast<int>(records.size());
    for (int k = 1; k <= count; ++k) {
        names[k] = records[k - 1].first;
        values[k] = records[k - 1].second;
        errors[k] = records[k - 1].second / 10.0;
    }
}

// Ca43, Sm147, 208Pb; Ca43 the first internal standard; every file complete.
std::unique_ptr<DataStore> matching_store() {
    auto store = new_store();
    set_columns(*store, {{"Ca43", "Ca43", "Ca"}, {"Sm147", "Sm147", "Sm"}, {"208Pb", "Pb208", "Pb"}});
    store->Process_Data_File = 1;
    store->Blank_From_Data = 0;
    store->Dwell_From_File = 1;
    store->setISnum = 1;
    store->setPeriod = 0;
    // The comma operator chains the four assignments of one standard on a line.
    store->IS_Index1 = 1, store->IS_Name1 = "Ca43", store->IS_Conc1 = 80000.0, store->IS_Err1 = 800.0;
    store->IS_Index2 = 2, store->IS_Name2 = "Sm147", store->IS_Conc2 = 450.0, store->IS_Err2 = 5.0;
    store->IS_Index3 = 3, store->IS_Name3 = "208Pb", store->IS_Conc3 = 420.0, store->IS_Err3 = 4.0;
    set_table(store->Stc_Iso, store->Stc_Conc, store->Stc_Err, store->Stc_Count,
              {{"Ca43", 81800.0}, {"Sm147", 453.0}, {"Pb208", 426.0}});
    set_table(store->Stm_Iso, store->Stm_Val, store->Stm_Err, store->Stm_Count,
              {{"Ca43", 5000.0}, {"Sm147", 90000.0}, {"208Pb", 120000.0}});
    set_table(store->Blk_Iso, store->Blk_Val, store->Blk_Err, store->Blk_Count,
              {{"Ca43", 300.0}, {"Sm147", 1.0}, {"208Pb", 8.0}});
    return store;
}

TEST(MatchRefFiles, InternalStandardsByMass) {
    struct Case {
        int num;
        std::array<int, 4> expected;  // columns 1..3
    };
    // The masses are 43, 147 and 208, with limits 100 and 150. With one standard every column uses
    // standard 1, and with two, Sm147 and 208Pb use standard 2. With three, 208Pb moves to
    // standard 3, so column 3's concentration is 80000, 450 or 420.
    for (const Case& c : {Case{1, {0, 1, 1, 1}}, Case{2, {0, 1, 2, 2}}, Case{3, {0, 1, 2, 3}}}) {
        SCOPED_TRACE(c.num);
        auto store = matching_store();
        store->setISnum = c.num;
        store->setMas2 = 100;
        store->setMass3 = 150;
        ScriptedUi ui;
        EXPECT_EQ(Match_Ref_Files(*store, ui), WindowAfterMatching::TimeSelection);
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(store->Iso_IS[i], c.expected[i]) << i;
        EXPECT_EQ(store->Iso_IS_Conc[3], c.num == 3 ? 420.0 : c.num == 2 ? 450.0 : 80000.0);
    }
}

// Sm maps to 208Pb, which is standard 3, but only two are in use. Column 2 therefore ends with 0
// instead of the stale 3, and it is listed as missing.
TEST(MatchRefFiles, PeriodicTableAssignmentStartsAfreshAndListsColumnsWithoutStandard) {
    auto store = matching_store();
    store->setPeriod = 1;
    store->setISnum = 2;
    store->setPeriodEle[20] = "Ca", store->setPeriodIS[20] = "Ca43";
    store->setPeriodEle[62] = "Sm", store->setPeriodIS[62] = "208Pb";  // standard 3 is not in use
    store->setPeriodEle[82] = "Pb", store->setPeriodIS[82] = "Sm147";
    store->Iso_IS[2] = 3;  // left from an earlier file
    ScriptedUi ui;
    EXPECT_EQ(Match_Ref_Files(*store, ui), WindowAfterMatching::MissingIsoWarning);
    EXPECT_EQ(store->Iso_IS[1], 1);
    EXPECT_EQ(store->Iso_IS[2], 0);
    // Pb maps to Sm147, standard 2, concentration 450.
    EXPECT_EQ(store->Iso_IS[3], 2);
    EXPECT_EQ(store->Iso_IS_Conc[3], 450.0);
    EXPECT_EQ(store->Missing_In_IS, "Sm147,  ");
    EXPECT_EQ(store->Iso_Missing[2], 1);
    EXPECT_EQ(store->Iso_Missing[3], 0);
    EXPECT_TRUE(ui.messages().empty());
}

// The composition record "Pb208" matches through the normalised name. The blank record "Pb208"
// matches only a heading, so column 3 gets no blank mean and its SD of 9.5 is left as it was.
TEST(MatchRefFiles, AlignsByHeadingOrNormalisedNameButTheBlankByHeadingOnly) {
    auto store = matching_store();
    store->Blk_Iso[3] = "Pb208";
    store->Blank_SD[3] = 9.5;
    store->Blank_From_Data = 1;
    ScriptedUi ui;
    EXPECT_EQ(Match_Ref_Files(*store, ui), WindowAfterMatching::TimeSelection);
    EXPECT_EQ(store->Iso_Stc_Conc[3], 426.0);  // "Pb208" record through the normalised name
    EXPECT_EQ(store->Iso_Stm_Val[3], 120000.0);
    EXPECT_EQ(store->Blank_Mean[3], std::nullopt);
    EXPECT_EQ(store->Blank_SD[3], 9.5);
    EXPECT_EQ(store->Blank_Mean[1], 300.0);
    EXPECT_EQ(store->Blank_SD[1], 30.0);
    EXPECT_TRUE(store->Missing_In_Blk.empty());  // blank from the data: not compared
    EXPECT_EQ(store->Iso_Missing[3], 0);
}

// The first standard is Sm147, which has no measurement record (Sm149), so matching stops with one
// untitled message and sets Dwell_Warn_Accepted.
TEST(MatchRefFiles, MissingFirstInternalStandardStopsInStep1) {
    auto store = matching_store();
    store->IS_Index1 = 2, store->IS_Name1 = "Sm147";
    store->Stm_Iso[2] = "Sm149";
    store->Stc_Iso[1] = "Ca44";
    ScriptedUi ui;
    EXPECT_EQ(Match_Ref_Files(*store, ui), WindowAfterMatching::StayInStep1);
    ASSERT_EQ(ui.message_texts(),
              std::vector<std::string>{
                  "The selected internal standard (Sm147) is not present in the Standard Measurement File."});
    EXPECT_EQ(ui.messages()[0].request.title, "");
    EXPECT_TRUE(store->Dwell_Warn_Accepted);
    EXPECT_EQ(store->Missing_In_Stc, "Ca43,  ");  // the columns before it are listed
    EXPECT_EQ(store->Missing_In_Stm, "");
}

// With the blank from a file, the blank record "Pb208" fails against the heading 208Pb, and
// columns 2 and 3 are flagged.
TEST(MatchRefFiles, ListsMissingColumnsAndChoosesTheWarning) {
    auto store = matching_store();
    store->Stc_Iso[2] = "Sm149";
    store->Blk_Iso[3] = "Pb208";
    ScriptedUi ui;
    EXPECT_EQ(Match_Ref_Files(*store, ui), WindowAfterMatching::MissingIsoWarning);
    EXPECT_EQ(store->Missing_In_Stc, "Sm147,  ");
    EXPECT_EQ(store->Missing_In_Blk, "208Pb,  ");
    EXPECT_EQ(store->Missing_In_Stm, "");
    EXPECT_EQ((std::array{store->Iso_Missing[1], store->Iso_Missing[2], store->Iso_Missing[3]}), (std::array{0, 1, 1}));
    EXPECT_FALSE(store->Dwell_Warn_Accepted);

    // Making a reference file: no warning window, Step 1 goes on by itself.
    store->Process_Data_File = 0;
    store->Create_STM_File = 1;
    EXPECT_EQ(Match_Ref_Files(*store, ui), WindowAfterMatching::NoWindow);
}

TEST(MatchRefFiles, DwellWarningThenItsContinueUsesTheFirstLists) {
    auto store = matching_store();
    // A column without a dwell time returns DwellWarning, and the renamed measurement record is
    // not reported on this call.
    store->Dwell[2].reset();
    store->Stm_Iso[3] = "Pb206";
    ScriptedUi ui;
    EXPECT_EQ(Match_Ref_Files(*store, ui), WindowAfterMatching::DwellWarning);
    EXPECT_EQ(store->Missing_In_Dwe, "Sm147,  ");
    EXPECT_FALSE(store->Dwell_Warn_Accepted);

    // Continue of the dwell warning: the files are not compared again.
    store->Dwell[2] = 0.01;
    store->Dwell_Warn_Accepted = true;
    store->Stm_Iso[3] = "208Pb";
    // After the warning is accepted, the lists come from the first call even though the record was
    // renamed back. The flag is cleared again.
    EXPECT_EQ(Match_Ref_Files(*store, ui), WindowAfterMatching::MissingIsoWarning);
    EXPECT_EQ(store->Missing_In_Stm, "208Pb,  ");
    EXPECT_FALSE(store->Dwell_Warn_Accepted);
    EXPECT_TRUE(ui.messages().empty());
}

}  // namespace
}  // namespace tarvik
