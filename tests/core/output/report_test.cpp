// The Step 4 report built from a fixed store: the whole text in both table
// layouts, the rejection words, the warning block, the lines that come and
// go with the settings, and names that would break the table.

#include <gtest/gtest.h>

#include "core/output/report.h"
#include "report_fixture.h"

namespace tarvik {
namespace {

using testing::cr_lines;
using testing::fields_of;
using testing::handed_over_store;
using testing::kReportTime;
using testing::lines_of;

// The 27 lines shared by both layouts for the fixture: part 1, the warning block for U238 and part
// 2. Dwell 0.01 s prints as 10 msec, and the Mn55 mean 1550.125 prints as 1550.13. Count rates
// print in tenths, 48834.25 as 48834.3. Unset U238 values print as 0.0 for the blank and an empty
// field for the standard counts. Lim. of Det. strings are copied as they stand.
const std::vector<std::string> kHead = {
    "* * *  TARVIK  -  Export of processed Laser-ICP-MS data",
    "Part 1 - Files, selection and rejection",
    "Date / Time:\t7 Oct. 2011\t09:05:30",
    "Data File:\trun7.csv",
    "Setting File:\tTarvik-default-h.set",
    "Standard Composition File:\tNIST610-GeoReM.stc",
    "Standard Measurement File:\tnbs-610.stm",
    "Blank File:\t2004-12-19-a.blk",
    "Dwell time - uniform [msec]:\t10",
    "Internal Std. / conc. / error [ppm]:\tCa\t71500\t1000",
    "Isotopes measured / calculated:\t3\t2",
    "Time slices all / selected:\t20\t3",
    "Selected from / until:\t12\t14",
    "Rejection:\tManual    ",
    "Rejected data / percentage:\t1\t11.1",
    "",
    "WARNING - Incomplete data sets",
    "Missing in the Standard Composition File:\tU238",
    "Missing in the Standard Measurement File:\tU238",
    "",
    "Part 2 - Mean concentrations\tData File:\trun7.csv",
    "Isotope\tElement\tMedian\tMean conc.\tS. D.\tS. E.\tLim. of Det.\tRel. Err.\tR2 iso/IS\tAv. counts\tBLK "
    "counts\tSTD counts\tDwell time\tTime slices",
    "\t\t[ppm]\t[ppm]\t[ppm]\t[ppm]\t[ppm]\t[%]\t\t[cps]\t[cps]\t[cps]\t[msec]",
    "Ca43\tCa\t71500.00\t71500.00\t1000.00\t0.00\t12.345\t0\t1\t48834.3\t300.0\t89758.0\t10\t3",
    // A negative value that rounds to zero keeps its sign.
    "Mn55\tMn\t1550.00\t1550.13\t-0.00\t21.50\t0.0005\t3\t0.97\t922560.3\t60.1\t426240.0\t10\t2",
    "U238\tU\t---\t---\t---\t---\t---\t---\t0.5\t3302.0\t0.0\t\t10\t3",
    "",
};

// Returns a copy of a with b appended, so kHead itself is never changed.
std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Builds into the store and returns the new Output_Text.
std::string report_of(DataStore& store) {
    Comp_Output(store, kReportTime);
    return store.Output_Text;
}

// In layout 0 each isotope is a row and each selected slice a column. Mn55's hand-rejected
// no_value cell prints XX and U238's no_column cells print ---. The Mn55 errors are 1500.004 / 40
// = 37.50 and 40.01. The report closes with an empty line, so it ends in two CRs.
TEST(Report, IsotopesAsRowsGoldenText) {
    auto store = handed_over_store();
    const std::string expected = cr_lines(joined(kHead, {
        "Part 3 - Conc. in time slices [ppm]",
        "Isotope\tElement\tt12\tt13\tt14",
        "Ca43\tCa\t71500.00\t71500.00\t71500.00",
        "Mn55\tMn\t1500.00\tXX\t1600.50",
        "U238\tU\t---\t---\t---",
        "",
        "Part 4 - Errors of conc. [ppm]",
        "Isotope\tElement\tt12\tt13\tt14",
        "Ca43\tCa\t1414.21\t1414.21\t1414.21",
        "Mn55\tMn\t37.50\tXX\t40.01",
        "U238\tU\t---\t---\t---",
        "",
    }));
    EXPECT_EQ(report_of(*store), expected);
    EXPECT_TRUE(store->Output_Text.ends_with("\r\r"));
}

// Layout 1 turns the tables around: a row of isotope names, a row of elements, then one row per
// slice. No empty line follows the last table, so the text does not end in two CRs.
TEST(Report, SlicesAsRowsGoldenText) {
    auto store = handed_over_store();
    store->setTableFormat = 1;
    const std::string expected = cr_lines(joined(kHead, {
        "Part 3 - Conc. in time slices [ppm]",
        "Time slice\tCa43\tMn55\tU238",
        "\tCa\tMn\tU",
        "12\t71500.00\t1500.00\t---",
        "13\t71500.00\tXX\t---",
        "14\t71500.00\t1600.50\t---",
        "",
        "Part 4 - Errors of conc. [ppm]",
        "Time slice\tCa43\tMn55\tU238",
        "\tCa\tMn\tU",
        "12\t1414.21\t37.50\t---",
        "13\t1414.21\tXX\t---",
        "14\t1414.21\t40.01\t---",
    }));
    EXPECT_EQ(report_of(*store), expected);
    EXPECT_FALSE(store->Output_Text.ends_with("\r\r"));
}

// Any other layout writes only the two table titles, with an empty line between them.
TEST(Report, OtherTableFormatsWriteTheTitlesAlone) {
    auto store = handed_over_store();
    store->setTableFormat = 2;
    const std::string expected =
        cr_lines(joined(kHead, {"Part 3 - Conc. in time slices [ppm]", "", "Part 4 - Errors of conc. [ppm]"}));
    EXPECT_EQ(report_of(*store), expected);
}

// Every fixed format writes a negative value with its sign, also where it
// rounds to zero; a positive one that rounds to zero has none.
TEST(Report, NegativeValuesKeepTheirSignInEveryFixedFormat) {
    // Each case sets its value as Mn55's median and mean, its three count rates and its slice 14
    // cell. For example, -0.006 becomes -0.01 in hundredths but -0.0 in tenths, and 0.004 becomes
    // 0.00 with no sign.
    struct Case {
        double value;
        const char* hundredths;  // "0.00": concentrations, slice cells
        const char* tenths;      // "0.0": the count rates
    };
    const Case cases[] = {{-0.004, "-0.00", "-0.0"}, {-0.006, "-0.01", "-0.0"}, {-0.06, "-0.06", "-0.1"},
                          {0.004, "0.00", "0.0"},    {-1234.5, "-1234.50", "-1234.5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        auto store = handed_over_store();
        store->Conc_Mean[2] = store->Conc_Median[2] = ResultCell::number(c.value);
        store->Acc_Mean_Cps[2] = ResultCell::number(c.value);
        store->Blank_Mean[2] = c.value;
        store->Iso_Stm_Val[2] = c.value;
        store->Conc_Slice(14, 2) = ResultCell::number(c.value);
        const std::string text = report_of(*store);
        const std::string h = c.hundredths, t = c.tenths;
        // The fixture's S.D. of -0.004 stays "-0.00" in every case.
        EXPECT_NE(text.find("\rMn55\tMn\t" + h + "\t" + h + "\t-0.00\t"), std::string::npos);
        // The three count rates in tenths, followed by the dwell time of 10 and Mn55's slice count
        // of 2.
        EXPECT_NE(text.find("\t" + t + "\t" + t + "\t" + t + "\t10\t2\r"), std::string::npos);
        EXPECT_NE(text.find("\rMn55\tMn\t1500.00\tXX\t" + h + "\r"), std::string::npos);
    }
}

// Each isotope adds one line to each of parts 2, 3 and 4, so layout 0 has 32 + 3n lines, 41 here.
// In layout 1, each slice adds a row to both tables, giving 33 + 3 + 2 * 3 = 42 lines.
TEST(Report, WithAllFourMissingListsTheLinesCountAsTheirBounds) {
    auto store = handed_over_store();
    store->Missing_In_Blk = "U238,  ";
    store->Missing_In_Dwe = "Mn55,  U238,  ";
    const int n = store->Num_Iso, slices = store->Sel_Count;
    const std::vector<std::string> rows = lines_of(report_of(*store));
    EXPECT_EQ(static_cast<int>(rows.size()), 32 + 3 * n);
    EXPECT_TRUE(store->Output_Text.ends_with("\r\r"));
    // The Dwell Time File line comes last in the warning block, with the list's trailing ",  " cut
    // off like the others.
    EXPECT_EQ(rows[20], "Missing in the Dwell Time File - thus these errors are not correct. \tMn55,  U238");

    store->setTableFormat = 1;
    EXPECT_EQ(static_cast<int>(lines_of(report_of(*store)).size()), 33 + n + 2 * slices);
    EXPECT_FALSE(store->Output_Text.ends_with("\r\r"));
}

// The rejection words join whichever settings are on, the Grubbs and S.D. values inserted as
// given, so " 5" shows two spaces. With none set, the line reads "All data considered".
TEST(Report, RejectionWordsAndPercentage) {
    struct Case {
        int manual, min_max;
        const char* grubbs;
        const char* sd;
        const char* words;
    };
    const Case cases[] = {
        {0, 0, "", "", "All data considered"},
        {1, 1, " 5", "3", "Manual    Min & Max    P(Grubbs) >  5    S.D. > 3"},
        {0, 0, "", "2.5", "S.D. > 2.5"},
        {0, 1, "", "", "Min & Max    "},
        {0, 0, "10", "", "P(Grubbs) > 10    "},
    };
    auto store = handed_over_store();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        store->Manual_Rej = c.manual;
        store->MinMax_Applied = c.min_max;
        store->Grubbs_Applied = c.grubbs;
        store->SD_Factor_Applied = c.sd;
        EXPECT_EQ(lines_of(report_of(*store))[13], std::string("Rejection:\t") + c.words);
    }
    // With no rejected cells, the percentage prints as 0.0.
    store->Rej_Count = 0;
    EXPECT_EQ(lines_of(report_of(*store))[14], "Rejected data / percentage:\t0\t0.0");
}

// Only the Stc and Stm lists open the warning block, so a Dwe list alone adds nothing and part 2
// follows at once. Once the block is open, the Dwe line is listed in it.
TEST(Report, TheWarningBlockOpensForTheReferenceListsNotForTheDwellList) {
    auto store = handed_over_store();
    store->Missing_In_Stc.clear();
    store->Missing_In_Stm.clear();
    store->Missing_In_Dwe = "U238,  ";
    std::vector<std::string> rows = lines_of(report_of(*store));
    EXPECT_EQ(rows[15], "");
    EXPECT_EQ(rows[16], "Part 2 - Mean concentrations\tData File:\trun7.csv");

    store->Missing_In_Stm = "U238,  ";
    rows = lines_of(report_of(*store));
    EXPECT_EQ(rows[16], "WARNING - Incomplete data sets");
    EXPECT_EQ(rows[17], "Missing in the Standard Measurement File:\tU238");
    EXPECT_EQ(rows[18], "Missing in the Dwell Time File - thus these errors are not correct. \tU238");
    EXPECT_EQ(rows[19], "");
}

// Blank_From_Data writes the blank slice range 1 to 8 in place of the Blank File line.
// Dwell_From_File names the Dwell Time File in place of the uniform dwell. setISnum 3 writes
// element, concentration and error for three standards, making 10 fields.
TEST(Report, SectionOneFollowsTheRunOptionsAndTheStandards) {
    auto store = handed_over_store();
    store->Blank_From_Data = 1;
    store->Dwell_From_File = 1;
    store->setISnum = 3;
    store->IS_Index2 = 2, store->IS_Conc2 = 1550, store->IS_Err2 = 20.5;
    store->IS_Index3 = 3, store->IS_Conc3 = 1.7, store->IS_Err3 = 0.1;
    std::vector<std::string> rows = lines_of(report_of(*store));
    EXPECT_EQ(rows[7], "Blank from Data File, time slices from / to:\t1\t8");
    EXPECT_EQ(rows[8], "Dwell Time File:\tTarvik-default.dwe");
    EXPECT_EQ(rows[9], "Internal Std. / conc. / error [ppm]:\tCa\t71500\t1000\tMn\t1550\t20.5\tU\t1.7\t0.1");
    EXPECT_EQ(fields_of(rows[9]).size(), 10u);

    for (Value unset : {Value(), Value(0), Value(4)}) {
        store->setISnum = unset;
        rows = lines_of(report_of(*store));
        EXPECT_EQ(rows[9], "Isotopes measured / calculated:\t3\t2");
    }
}

// Tabs and line breaks inside names are written as spaces, so the report keeps its 39 lines and
// the part 2 heading keeps its 3 fields.
TEST(Report, NamesWithTabsOrLineBreaksKeepTheColumns) {
    auto store = handed_over_store();
    store->Data_File = "run\t7\r.csv";
    store->Iso_Name[2] = "Mn\n55";
    const std::vector<std::string> rows = lines_of(report_of(*store));
    EXPECT_EQ(rows[3], "Data File:\trun 7 .csv");
    EXPECT_EQ(rows[24].substr(0, 9), "Mn 55\tMn\t");
    EXPECT_EQ(rows.size(), 39u);
    EXPECT_EQ(fields_of(rows[20]).size(), 3u);
}

// A build replaces Output_Text instead of extending it, and building again gives identical text.
TEST(Report, BuildingTwiceGivesTheSameTextAndChangesNothingElse) {
    auto store = handed_over_store();
    store->Output_Text = "an older text";
    const std::string first = report_of(*store);
    EXPECT_EQ(first.find("an older text"), std::string::npos);
    EXPECT_EQ(report_of(*store), first);
}

}  // namespace
}  // namespace tarvik
