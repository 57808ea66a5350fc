// The U-Pb results text: the three layouts from a fixed store, their number
// forms, the average and rejection texts, the buttons and both sinks, and
// what the text refuses or leaves alone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/file_io.h"
#include "core/exports/results_text.h"
#include "core/support/temp_folder_test.h"
#include "forms/scripted_ui.h"
#include "upb_results_fixture.h"

namespace tarvik {
namespace {

using testing::fields_of;
using testing::kReportTime;
using testing::lines_of;

// The outlier count text and the rejection factor; with Reject_Outliers off, as in the fixture
// store, the rejection field reads "no" whatever they hold.
const OutlierControls kNoOutliers{"0 / 5", 3.0};

// Adds no Tab at the end; golden lines of the Tab-ended layouts append that Tab themselves.
std::string tabbed(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t k = 0; k < fields.size(); ++k) line += (k ? "\t" : "") + fields[k];
    return line;
}

// The names of a group of count-rate columns: "se U238", "se U235", ...
std::vector<std::string> prefixed(const std::string& prefix, const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (const std::string& name : names) out.push_back(prefix + name);
    return out;
}

// Concatenates the groups in the given order, matching the header's column groups from left to
// right.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

class ResultsText : public testing::TempFolderTest {
protected:
    // Data_Dir points at the temporary folder so that Append writes its summary file there; the UI
    // clock matches the time passed to Build_Results_Text.
    ResultsText() {
        store->Data_Dir = folder_.string();
        ui.set_local_time(kReportTime);
    }

    // The test fails if the build refuses. A data line that ends with a Tab splits into one
    // trailing empty field, so its count is one more than the header's.
    std::vector<std::string> build(const OutlierControls& outliers = kNoOutliers) {
        EXPECT_TRUE(Build_Results_Text(*store, kReportTime, outliers));
        return fields_of(store->Export_Line);
    }
    // The data field at a 1-based position, as the tables count them.
    std::string field(int position, const OutlierControls& outliers = kNoOutliers) {
        // at() throws on a position past the line rather than reading outside it.
        return build(outliers).at(static_cast<std::size_t>(position - 1));
    }
    // An absent file gives a readable mismatch instead of an exception.
    std::string summary() const { return read_file(folder_ / kSummaryFile).value_or("(no file)"); }

    std::unique_ptr<DataStore> store = testing::upb_results_store();
    ScriptedUi ui;
};

TEST_F(ResultsText, MajorDataLayoutGolden) {
    // setPasteDat 0 selects the major-data layout: no title, and 35 header and data fields, with
    // no trailing Tab on the data line.
    store->setPasteDat = 0;
    build();
    EXPECT_EQ(store->Export_Title, "");
    EXPECT_EQ(store->Export_Header,
              tabbed({"Tarvik export", "202", "204Hg", "204Pb", "206", "207", "208", "232", "235", "238", "204m",
                      "204cPb", "206cPb", "207cPb", "206", "207", "208", "232", "235", "238", "207/206", "1s%",
                      "207*/206*", "1s%", "207/235", "1s%", "206/238", "1s%", "208*/232", "1s%", "208/232", "1s%", "",
                      "206/238wzn", "208/232"}));
    // 1000.5 / 4.3607 = 229.4; the ratios through "0.0000" in their shortest form, the errors with four decimals.
    EXPECT_EQ(store->Export_Line,
              tabbed({"zrn-07.csv", "1000", "229", "--204", "2", "4", "10", "0", "0", "6", "4", "204cPb", "", "", "2",
                      "1000", "800", "50000", "726", "100000", "0.05", "0.0012", "---", "-", "1.94", "0.1200",
                      "0.1835", "0.0062", "---", "-", "0.0551", "0.0020", "", "206/238wzn", "208/232"}));
    EXPECT_EQ(fields_of(store->Export_Header).size(), 35u);
    EXPECT_EQ(fields_of(store->Export_Line).size(), 35u);
}

TEST_F(ResultsText, AllDataUPbLayoutGolden) {
    build();
    const std::vector<std::string> title = fields_of(store->Export_Title);
    ASSERT_EQ(title.size(), 55u);
    EXPECT_EQ(title[0], "TARVIK  -  Export of LA-ICP-MS U/Pb data");
    // Ratio groups are five columns wide (8, 13, 18) and count-rate groups eight wide (23 to 55).
    // Each label sits in its group's first column, so the 55-field title ends at the last group's
    // first column.
    const std::pair<int, const char*> labels[] = {
        {8, "[Isotope ratios]"},      {13, "[Std. error of isot. ratios]"}, {18, "[Std. deviation of isot. ratios]"},
        {23, "[Blank corrected cps]"}, {31, "[Std. error of cps]"},         {39, "[Std. deviation of cps]"},
        {47, "[Blank cps]"},          {55, "[Std. dev. of blank]"}};
    for (const auto& [position, label] : labels) EXPECT_EQ(title[static_cast<std::size_t>(position - 1)], label);
    std::size_t labelled = 0;
    for (const std::string& f : title) labelled += f.empty() ? 0 : 1;
    // The heading in field 1 plus the eight labels: every other title field is empty.
    EXPECT_EQ(labelled, 1 + std::size(labels));

    const std::vector<std::string> slots = {"U238", "U235", "Th232", "Pb208", "Pb207", "Pb206", "Pb204", "Hg20x"};
    const std::vector<std::string> short_names = {"206/238", "207/235", "208/232", "238/232", "207/206"};
    EXPECT_EQ(store->Export_Header,
              tabbed(joined({{"File:", "Date:", "Blank:", "Selection:", "Average:", "error x times:", "Rejection:",
                              "Pb206/U238", "Pb207/U235", "Pb208/Th232", "U238/Th232", "Pb207/Pb206"},
                             prefixed("SE ", short_names), prefixed("SD ", short_names), slots, prefixed("se ", slots),
                             prefixed("sd ", slots), prefixed("blk ", slots), prefixed("bSD ", slots)})));
    // Five kept slices: the standard errors are 2 s / 2 and the deviations 2 s.
    EXPECT_EQ(store->Export_Line,
              tabbed({"zrn-07.csv", "7 Oct. 2011", "3 to 40", "50 to 54", "mean", "2", "no",
                      "0.1835", "1.9400", "0.0551", "2.5000", "0.0500",
                      "0.0123", "0.2500", "0.0040", "0.1000", "0.0016",
                      "0.0246", "0.5000", "0.0080", "0.2000", "0.0031",
                      "100000", "726", "50000", "800", "1000", "2", "4", "1200",
                      "1000", "8", "500", "10", "15", "0", "2", "20",
                      "2000", "15", "1001", "20", "30", "1", "3", "41",
                      "6", "0", "0", "10", "4", "2", "30", "1000",
                      "2", "0", "1", "4", "2", "1", "6", "40"}) + "\t");
    // 7 setting fields + 3 × 5 ratio fields + 5 × 8 count-rate fields = 62.
    EXPECT_EQ(fields_of(store->Export_Header).size(), 62u);
    EXPECT_EQ(fields_of(store->Export_Line).size(), 63u);  // 62 fields, each followed by a Tab
}

TEST_F(ResultsText, DromFormHeadsEachColumnByTheIsotopeItsSlotHolds) {
    store->Method = 3;
    store->setPasteDat = 0;  // the DROM form whatever it says
    testing::set_special_isotopes(*store);
    // No Hg column is used, so the Hg20x slot writes 0 in every count-rate group.
    store->Pos_Hgused = 0, store->Hgused_Mass = 0;
    store->setErr_times = 3;
    store->SD_68 = 0.25, store->SD_82 = 0.5, store->SD_UTh = 0.125, store->SD_85 = 1;
    // The count text "2 / 5" with Reject_Outliers off still gives "no" in the rejection field.
    build({"2 / 5", 2.0});

    const std::vector<std::string> title = fields_of(store->Export_Title);
    ASSERT_EQ(title.size(), 51u);
    EXPECT_EQ(title[0], "TARVIK  -  Export of Solution-MS U & Th & Sm data");
    // The six setting fields come first, then ratio groups four wide (7, 11, 15) and count-rate
    // groups eight wide (19 to 51); each listed position is a group's first column.
    for (int position : {7, 11, 15, 19, 27, 35, 43, 51}) EXPECT_FALSE(title[static_cast<std::size_t>(position - 1)].empty());

    const std::vector<std::string> ratios = {"Pt195/ThO248", "Ca43/Zr91", "ThO248/Zr91", "ThO248/UO254"};
    const std::vector<std::string> slots = {"ThO248", "UO254", "Pt195", "Zr91", "Ca43", "Sm147", "Pt198", "Hg20x"};
    EXPECT_EQ(store->Export_Header,
              tabbed(joined({{"File:", "Date:", "Blank:", "Selection:", "Rejection:", "error x times:"}, ratios,
                             prefixed("SE ", ratios), prefixed("SD ", ratios), slots, prefixed("se ", slots),
                             prefixed("sd ", slots), prefixed("blk ", slots), prefixed("bSD ", slots)})));
    // Always the means; the standard errors times 3 over 2, the deviations not multiplied. The
    // columns keep the slots' values: Pos_U238 first, Pos_Pb206 third; the empty Hg slot gives 0.
    EXPECT_EQ(store->Export_Line,
              tabbed({"zrn-07.csv", "7 Oct. 2011", "3 to 40", "50 to 54", "no", "3",
                      "0.1835", "0.0551", "2.5000", "137.8000",
                      "0.3750", "0.7500", "0.1875", "1.5000",
                      "0.2500", "0.5000", "0.1250", "1.0000",
                      "100000", "726", "2", "50000", "800", "1000", "4", "0",
                      "1000", "8", "0", "500", "10", "15", "2", "0",
                      "2000", "15", "1", "1001", "20", "30", "3", "0",
                      "6", "0", "2", "0", "10", "4", "30", "0",
                      "2", "0", "1", "1", "4", "2", "6", "0"}) + "\t");
    // 6 + 3 × 4 + 5 × 8 = 58.
    EXPECT_EQ(fields_of(store->Export_Header).size(), 58u);
}

TEST_F(ResultsText, AnotherModeBuildsNothing) {
    // Method 0 is neither layout: the build returns false, and a button click changes neither the
    // clipboard nor the messages.
    store->Method = 0;
    EXPECT_FALSE(Build_Results_Text(*store, kReportTime, kNoOutliers));
    EXPECT_EQ(store->Export_Header, "");
    ui.clipboard_set_text("kept");
    Results_Button_Click(*store, ui, ResultsButton::CopyWithHead, kNoOutliers);
    EXPECT_EQ(ui.clipboard_text(), "kept");
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(ResultsText, AverageTextBySettings) {
    struct Case {
        double aver, mean_up, tzero, pb_aver;
        const char* text;
    };
    // setAver 0 picks mean or median by setMean_UP, and setPbAver adds nothing then. setAver 1
    // picks the Tzero text by setTzero 0, 1 or 2 and appends the Pb/Pb clause when setPbAver is 1.
    // setTzero 3 with setMean_UP 1 gives "median". The "5" of "5 steps" is the delay setting's
    // text, as the Tab test shows.
    const Case cases[] = {
        {0, 0, 1, 1, "mean"},
        {0, 1, 2, 0, "median"},
        {1, 0, 0, 0, "Tzero intercept at start selection"},
        {1, 0, 0, 1, "Tzero intercept at start selection, but Pb/Pb = mean"},
        {1, 0, 1, 0, "Tzero intercept at start laser"},
        {1, 1, 1, 1, "Tzero intercept at start laser ,but Pb/Pb = mean"},
        {1, 0, 2, 0, "Tzero intercept at 5 steps after start laser"},
        {1, 1, 2, 1, "Tzero intercept at 5 steps after start laser, but Pb/Pb = mean"},
        {1, 1, 3, 1, "median"},
    };
    for (const Case& c : cases) {
        store->setAver = c.aver, store->setMean_UP = c.mean_up, store->setTzero = c.tzero, store->setPbAver = c.pb_aver;
        EXPECT_EQ(field(5), c.text) << c.aver << c.mean_up << c.tzero << c.pb_aver;
    }
}

TEST_F(ResultsText, RatiosAndSigmasByTheAveragingSettings) {
    // Medians with the deviations around the mean.
    store->setMean_UP = 1;
    std::vector<std::string> f = build();
    EXPECT_EQ(f[7], "0.1810");
    // The median changes the ratio but the standard error stays the mean's 0.0123.
    EXPECT_EQ(f[12], "0.0123");
    // Zero-time values with the residual deviations.
    store->setAver = 1;
    f = build();
    EXPECT_EQ(f[7], "0.1700");
    EXPECT_EQ(f[11], "0.0512");
    EXPECT_EQ(f[12], "0.0100");
    EXPECT_EQ(f[16], "0.0012");
    // Pb/Pb stays an average: the median here, with its deviation.
    store->setPbAver = 1;
    f = build();
    EXPECT_EQ(f[7], "0.1700");
    EXPECT_EQ(f[11], "0.0499");
    EXPECT_EQ(f[16], "0.0016");
    EXPECT_EQ(f[21], "0.0031");
    // The major data take the mean of 207/206 with its displayed error, the
    // other ratios at zero time with theirs.
    store->setPasteDat = 0;
    // In the major layout f[20] to f[31] hold 207/206, 206/238 and 208/232, each followed by its
    // 1s% field, with the ratios in shortest form.
    f = build();
    EXPECT_EQ(f[20], "0.05");
    EXPECT_EQ(f[21], "0.0012");
    EXPECT_EQ(f[26], "0.17");
    EXPECT_EQ(f[27], "0.0051");
    EXPECT_EQ(f[30], "0.052");
    EXPECT_EQ(f[31], "0.0017");
}

TEST_F(ResultsText, RejectionTextWithTheOutlierCountAndFactor) {
    // Reject_Outliers is off, so the field reads "no" whatever the count text.
    EXPECT_EQ(field(7, {"3 / 120", 2.0}), "no");
    store->Reject_Outliers = true;
    EXPECT_EQ(field(7, {"3 / 120", 2.0}), "3 / 120, rejected by 2 s.d.");
    // The factor is written in shortest form: 2 and 2.5.
    EXPECT_EQ(field(7, {"3 / 120", 2.5}), "3 / 120, rejected by 2.5 s.d.");
    EXPECT_EQ(field(7, {"3 / 120", std::nullopt}), "3 / 120, rejected by --- s.d.");
    store->Method = 3;
    // In Method 3 the rejection text is field 5.
    EXPECT_EQ(field(5, {"1 / 9", 3.0}), "1 / 9, rejected by 3 s.d.");
}

TEST_F(ResultsText, TheHgFieldOfTheMajorData) {
    store->setPasteDat = 0;
    struct Case {
        int mass;
        Value ratio;
        const char* field3;
    };
    // Only mass 202 (and 198 below) gives a number; masses 197, 203 and 0 give "0"; a zero or
    // unset ratio gives "---".
    const Case cases[] = {{202, 4.3607, "229"}, {197, 4.3607, "0"}, {203, 4.3607, "0"}, {0, 4.3607, "0"},
                          {202, 0.0, "---"},    {202, Value(), "---"}};
    for (const Case& c : cases) {
        store->Hgused_Mass = c.mass;
        store->Hg2_4 = c.ratio;
        EXPECT_EQ(field(3), c.field3) << c.mass;
        EXPECT_EQ(field(2), "1000");  // "202" whatever the mass
    }
    store->Hgused_Mass = 198;
    store->Hg8_4 = 1.4721;
    // Mass 198 divides by Hg8_4 instead of Hg2_4.
    EXPECT_EQ(field(3), "680");  // 1000.5 / 1.4721 = 679.6
}

TEST_F(ResultsText, AnAbsentIsotopeWritesZeroAndAMissingValueAMarker) {
    store->Pos_U235 = 0;
    store->Mean_75.reset();
    store->SD_75.reset();
    store->Sel_SD_Cps[testing::kPb204] = ResultCell::no_column();
    std::vector<std::string> f = build();
    EXPECT_EQ(f[8], "---");   // 207/235
    EXPECT_EQ(f[13], "---");  // its SE
    EXPECT_EQ(f[18], "---");  // its SD
    // Positions 24, 32, 40, 48 and 56 are the U235 slot, second in each count-rate group; an
    // absent column writes 0 there, not a marker.
    for (int position : {24, 32, 40, 48, 56}) EXPECT_EQ(f[static_cast<std::size_t>(position - 1)], "0") << position;
    // Position 37 is the seventh slot, Pb204, of the group that starts at 31; a no_column cell
    // writes "---".
    EXPECT_EQ(f[36], "---");  // se Pb204
    EXPECT_EQ(f[44], "---");  // sd Pb204
}

TEST_F(ResultsText, FewerThanTwoKeptSlicesGiveMarkersNeverInfOrNan) {
    for (int kept : {1, 0}) {
        store->Kept_Count = kept;
        const std::vector<std::string> f = build();
        // One or zero kept slices cannot give a standard error, so positions 13 to 17 and 31 to 38
        // hold "---".
        for (int position = 13; position <= 17; ++position) EXPECT_EQ(f[static_cast<std::size_t>(position - 1)], "---");
        for (int position = 31; position <= 38; ++position) EXPECT_EQ(f[static_cast<std::size_t>(position - 1)], "---");
        EXPECT_EQ(f[17], "0.0246");  // the deviations need no divisor
        store->Method = 3;
        // The Method 3 build is only searched for inf or nan text.
        build();
        for (const std::string* text : {&store->Export_Header, &store->Export_Line}) {
            EXPECT_EQ(text->find("inf"), std::string::npos);
            EXPECT_EQ(text->find("nan"), std::string::npos);
        }
        // Restores the all-data layout for the next kept count.
        store->Method = 1;
    }
}

TEST_F(ResultsText, TheExportLeavesTheDisplayedErrorsAsTheStatisticsSetThem) {
    // Copies the RatioStats part of the store so each displayed error can be compared after both
    // clicks.
    const RatioStats before = *store;
    for (double pasted : {1.0, 0.0}) {
        store->setPasteDat = pasted;
        Results_Button_Click(*store, ui, ResultsButton::CopyWithHead, kNoOutliers);
    }
    for (OptDouble RatioStats::*err : {&RatioStats::Err_68, &RatioStats::Err_75, &RatioStats::Err_82,
                                       &RatioStats::Err_UTh, &RatioStats::Err_76, &RatioStats::Err_85})
        EXPECT_EQ((*store).*err, before.*err);
    // The last click built the major layout; its position 28 is the 206/238 1s% field.
    EXPECT_EQ(fields_of(store->Export_Line)[27], "0.0062");  // the major data's 206/238 error
}

TEST_F(ResultsText, NamesWithTabsOrLineEndsAreWrittenWithBlanks) {
    // Each Tab, CR or LF becomes one blank, so the field count stays 63.
    store->Data_File = "zrn\t07\r.csv\n";
    store->Reject_Outliers = true;
    const std::vector<std::string> f = build({"3\t/ 5", 2.0});
    ASSERT_EQ(f.size(), 63u);
    EXPECT_EQ(f[0], "zrn 07 .csv ");
    EXPECT_EQ(f[6], "3 / 5, rejected by 2 s.d.");
}

// Any text of a setting keeps to its column: a Tab in the error multiplier
// or the delay would shift every column after it.
TEST_F(ResultsText, TextSettingsWithTabsOrLineEndsKeepTheColumns) {
    store->setErr_times = "2\tx";
    // setAver 1 with setTzero 2 brings the delay into field 5; "5\r\n6" turns into "5  6", one
    // blank per character.
    store->setAver = 1, store->setTzero = 2, store->setDelay = "5\r\n6";
    for (const int method : {1, 3}) {
        SCOPED_TRACE(method);
        store->Method = method;
        const std::vector<std::string> data = build();
        const std::vector<std::string> header = fields_of(store->Export_Header);
        // The only extra data field is the trailing Tab, so no setting split a column.
        ASSERT_EQ(data.size(), header.size() + 1);  // the data line ends with a Tab
        EXPECT_EQ(data[5], "2 x");  // "error x times:" in both forms
        EXPECT_EQ(store->Export_Line.find_first_of("\r\n"), std::string::npos);
    }
    store->Method = 1;
    EXPECT_EQ(field(5), "Tzero intercept at 5  6 steps after start laser");
    // With Copy_Append set, copy_to_clpb writes the summary file: title, header and one data line.
    store->Copy_Append = true;
    copy_to_clpb(*store, ui, kNoOutliers);
    const std::vector<std::string> lines = lines_of(summary(), "\r\n");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(fields_of(lines[2]).size(), fields_of(lines[1]).size() + 1);
}

TEST_F(ResultsText, CopyCopyAndCopyWithHead) {
    Results_Button_Click(*store, ui, ResultsButton::Copy, kNoOutliers);
    const std::string data = store->Export_Line;
    EXPECT_EQ(ui.clipboard_text(), data);
    Results_Button_Click(*store, ui, ResultsButton::Copy, kNoOutliers);
    EXPECT_EQ(ui.clipboard_text(), data);
    Results_Button_Click(*store, ui, ResultsButton::CopyWithHead, kNoOutliers);
    // The clipboard joins the three lines with a bare CR, unlike the summary file's CR LF.
    EXPECT_EQ(ui.clipboard_text(), store->Export_Title + "\r" + store->Export_Header + "\r" + data);
    EXPECT_EQ(store->Output_Text, ui.clipboard_text());
    EXPECT_TRUE(data.ends_with("\t"));
    // The major data have no title.
    store->setPasteDat = 0;
    Results_Button_Click(*store, ui, ResultsButton::CopyWithHead, kNoOutliers);
    // The major layout copies as header and data only.
    EXPECT_EQ(lines_of(ui.clipboard_text()).size(), 2u);
    EXPECT_FALSE(store->Head_Exists);
    EXPECT_FALSE(store->Copy_Append);
    // Copying never writes the summary file.
    EXPECT_FALSE(std::filesystem::exists(folder_ / kSummaryFile));
}

TEST_F(ResultsText, TwoAppendsToANewSummaryFile) {
    ui.clipboard_set_text("old");
    Results_Button_Click(*store, ui, ResultsButton::Append, kNoOutliers);
    // The first Append empties both the clipboard and Output_Text.
    EXPECT_EQ(ui.clipboard_text(), "");
    EXPECT_EQ(store->Output_Text, "");
    Results_Button_Click(*store, ui, ResultsButton::Append, kNoOutliers);
    const std::string file = summary();
    // Title and header are written once for two appends; each line ends with CR LF.
    EXPECT_EQ(file, store->Export_Title + "\r\n" + store->Export_Header + "\r\n" + store->Export_Line + "\r\n" +
                        store->Export_Line + "\r\n");
    EXPECT_EQ(lines_of(file, "\r\n").size(), 4u);
    for (std::size_t at = file.find('\r'); at != std::string::npos; at = file.find('\r', at + 1))
        EXPECT_EQ(file[at + 1], '\n');
    // Another layout joins the file without a head of its own.
    store->setPasteDat = 0;
    // Only one data line is added, so the file grows from 4 to 5 lines.
    Results_Button_Click(*store, ui, ResultsButton::Append, kNoOutliers);
    EXPECT_EQ(lines_of(summary(), "\r\n").size(), 5u);
    EXPECT_FALSE(store->Head_Exists);
    EXPECT_FALSE(store->Copy_Append);
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(ResultsText, AFailedAppendTellsThePathAndLeavesTheClipboard) {
    // Data_Dir names a folder that does not exist.
    store->Data_Dir = (folder_ / "missing").string();
    ui.clipboard_set_text("before");
    Results_Button_Click(*store, ui, ResultsButton::Append, kNoOutliers);
    const std::string missing = (folder_ / "missing" / kSummaryFile).string();
    // The message names the path in its lead and again in its cause.
    ASSERT_EQ(ui.message_texts(), std::vector<std::string>{"Error occurred while trying to save file: " + missing +
                                                           "\r\r" + missing + ": no such folder."});
    EXPECT_EQ(ui.messages()[0].request.title, "TARVIK");
    EXPECT_EQ(ui.clipboard_text(), "before");
    EXPECT_FALSE(store->Head_Exists);
    EXPECT_FALSE(store->Copy_Append);
    // The failed append does not create the folder.
    EXPECT_FALSE(std::filesystem::exists(folder_ / "missing"));
}

TEST_F(ResultsText, StaleStatisticsAreRefusedAndNothingIsBuilt) {
    store->Output_Text = "earlier text";
    ui.clipboard_set_text("before");
    // Moving the selection end after the statistics ran makes them stale, so each of the three
    // buttons must refuse.
    store->Sel_End = 55;  // a new bound since the statistics ran
    for (ResultsButton button : {ResultsButton::Copy, ResultsButton::CopyWithHead, ResultsButton::Append}) {
        Results_Button_Click(*store, ui, button, kNoOutliers);
        EXPECT_FALSE(store->Head_Exists);
        EXPECT_FALSE(store->Copy_Append);
    }
    // One stale message per click, and neither clipboard, Output_Text nor the file changes.
    EXPECT_EQ(ui.message_texts(), std::vector<std::string>(3, kStaleResultsMessage));
    EXPECT_EQ(ui.clipboard_text(), "before");
    EXPECT_EQ(store->Output_Text, "earlier text");
    EXPECT_FALSE(std::filesystem::exists(folder_ / kSummaryFile));
}

}  // namespace
}  // namespace tarvik
