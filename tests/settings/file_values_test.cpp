// A settings or defaults file whose line holds a value other than those the
// dialogs write: the file loads, as the program starts or as the user opens
// it, and where the value is used it does what the program defines for it.
// One row per line without a range; each file is the kit's with the values
// of the row.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/base/file_io.h"
#include "core/output/quick_results.h"
#include "core/output/report.h"
#include "core/output/report_fixture.h"
#include "core/output/text_forms.h"
#include "core/plots/curve_style.h"
#include "core/startup/start_up.h"
#include "core/support/startup_fixtures.h"
#include "core/timesel/step2_leaving.h"
#include "rejection/start_kit_road_fixture.h"
#include "sequence/frm_file_list.h"
#include "settings/frm_set_is.h"
#include "settings/frm_set_up.h"
#include "setup/frm_missing_iso.h"
#include "timesel/plot_press.h"
#include "timesel/upb_window_fixture.h"

namespace tarvik {
namespace {

using Values = std::vector<std::pair<std::string, std::string>>;

template <class Fixture>
struct Row {
    const char* name;
    Values values;
    std::function<void(Fixture&)> check;
};

template <class Fixture>
void PrintTo(const Row<Fixture>& row, std::ostream* out) {
    *out << row.name;
}

template <class Fixture>
std::string row_name(const ::testing::TestParamInfo<Row<Fixture>>& info) {
    return info.param.name;
}

// The polylines of a plot drawn in `colour`.
int curves_in(const PictureBox& plot, Rgb colour) {
    int count = 0;
    for (const DrawCommand& c : plot.canvas().commands())
        if (c.kind == DrawCommand::Kind::Polyline && c.colour == colour) ++count;
    return count;
}

// The trace road with the kit's settings file read at start-up.
class TraceRoadValues : public testing::StartKitRoad, public ::testing::WithParamInterface<Row<TraceRoadValues>> {
public:
    frm1_Settings& step1_started(int is_count = 1) {
        for (const auto& [key, value] : GetParam().values) set_in_kit_file(kDefaultSettingsName, key, value);
        frm1_Settings& w = start(0, is_count);
        EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();
        return w;
    }

    // Steps 1 and 2 with the kit's files and Ca43 as internal standard.
    frm2_Time& step2() {
        for (const auto& [key, value] : GetParam().values) set_in_kit_file(kDefaultSettingsName, key, value);
        through_steps_1_and_2();
        return forms.get<frm2_Time>();
    }

    // Step 1's Next with the kit's files and `is_count` internal standards
    // chosen: Ca43, Si29 and Ca44, as the kit's settings name them.
    void next_from_step1(int is_count = 1) {
        frm1_Settings& w = step1_started(is_count);
        choose_kit_files(w);
        w.cmdOK.click();
        enter_first_standard(w, "Ca43", "71500", "1000");
        if (is_count >= 2) {
            choose(w.comboIso2, "Si29");
            w.txtISppm2.set_text("327200");
            w.txtISerr2.set_text("3300");
        }
        if (is_count == 3) {
            choose(w.comboIso3, "Ca44");
            w.txtISppm3.set_text("71500");
            w.txtISerr3.set_text("1000");
        }
        w.cmdNext.click();
        settle();
    }

    // Step 2 opened with `is_count` internal standards, and each column
    // with the internal standard it is divided by: "Li7 Ca43, Na23 Ca43, ...".
    void expect_standards_of_columns(int is_count, const std::string& expected) {
        next_from_step1(is_count);
        ASSERT_TRUE(forms.is_loaded<frm2_Time>());
        std::string text;
        for (int i = 1; i <= store->Num_Iso; ++i)
            text += (i > 1 ? ", " : "") + store->Iso_Name[i] + " " + store->Iso_Name[store->Iso_IS[i]];
        EXPECT_EQ(text, expected);
    }

    frm3_Matrix& step3_opened() {
        step2();
        step2_results();
        return step3();
    }

    // The results Step 2's buttons compute.
    void results() { step2_results(); }

    // Start-up with the kit's settings in `method`, then Step 1.
    frm1_Settings& started_in_mode(int method) { return start(method); }

    DataStore& data() { return *store; }
    FormManager& windows() { return forms; }
    ScriptedUi& user() { return ui; }
};

TEST_P(TraceRoadValues, TheFileLoadsAndItsValueDoesWhatTheProgramDefines) { GetParam().check(*this); }

// The result plot shows ratio pairs; pairs 1 and 2 are Th232/U238 and
// La139/Yb172, both in the kit's example.
const Values kPairs = {{"setRatio_ppmIS", "2"}, {"setRatBLK(1)", "3"}, {"setRatBLK(2)", "3"}};

Values with(Values values, const Values& more) {
    values.insert(values.end(), more.begin(), more.end());
    return values;
}

const Row<TraceRoadValues> kTraceRows[] = {
    // Pair 1 drawn without blank correction, pair 2 as well: the rows below change one of them.
    {"PairsBothDrawn", kPairs,
     [](TraceRoadValues& f) {
         frm2_Time& w = f.step2();
         EXPECT_EQ(curves_in(w.pict2, pair_colour(1)), 1);
         EXPECT_EQ(curves_in(w.pict2, pair_colour(2)), 1);
     }},
    {"RatBLKFourDrawsNothingForThePair", with(kPairs, {{"setRatBLK(1)", "4"}}),
     [](TraceRoadValues& f) {
         frm2_Time& w = f.step2();
         EXPECT_EQ(curves_in(w.pict2, pair_colour(1)), 0);
         EXPECT_EQ(curves_in(w.pict2, pair_colour(2)), 1);
     }},
    {"RatioShowTrueReadsAsZero", with(kPairs, {{"setRatioShow(1)", "\"True\""}}),
     [](TraceRoadValues& f) {
         frm2_Time& w = f.step2();
         EXPECT_EQ(f.data().setRatioShow[1], Value(0.0));
         EXPECT_EQ(w.chkR1.value(), 0);
         EXPECT_EQ(curves_in(w.pict2, pair_colour(1)), 0);
         EXPECT_EQ(curves_in(w.pict2, pair_colour(2)), 1);
     }},
    {"RatioPlotThreeShowsNoResultCurves", {{"setRatio_ppmIS", "3"}},
     [](TraceRoadValues& f) {
         frm2_Time& w = f.step2();
         EXPECT_TRUE(w.lblIIS(2).visible());
         EXPECT_EQ(w.lblIIS(2).caption(), "Isotope / Internal Standard");
         for (int p = 1; p <= 6; ++p) EXPECT_EQ(curves_in(w.pict2, pair_colour(p)), 0);
         EXPECT_EQ(curves_in(w.pict2, curve_style(2).colour), 0);
     }},
    {"HorizontalLinesTwoAreOff", {{"setShow_linesIS", "2"}},
     [](TraceRoadValues& f) { EXPECT_EQ(f.step2().cmdHorizLines.caption(), "Horiz. lines ON"); }},
    {"LinearHalfIsLogarithmic", {{"setLinearIS", "0.5"}},
     [](TraceRoadValues& f) {
         frm2_Time& w = f.step2();
         EXPECT_FALSE(f.data().Lin_Scale);
         EXPECT_TRUE(w.optLo.value());
         EXPECT_FALSE(w.optLi.value());
     }},
    // The kit's example holds counts per second; 0 would divide them by the dwell times.
    {"CountsTwoAreTakenAsRead", {{"setCPS_IS", "2"}},
     [](TraceRoadValues& f) {
         f.step2();
         EXPECT_EQ(f.data().Iso_Name[2], "Na23");
         EXPECT_EQ(f.data().Counts(1, 2), 2900.0);
     }},
    {"BlankMinusOneIsFromABlankFile", {{"setBLK_IS", "-1"}},
     [](TraceRoadValues& f) {
         frm1_Settings& w = f.step1_started();
         EXPECT_EQ(f.data().Blank_From_Data, 0);
         EXPECT_TRUE(w.optBLKfile.value());
         EXPECT_TRUE(w.cmdLoadBLK.visible());
     }},
    {"DwellYesIsUniform", {{"setDwellFromFile_IS", "\"yes\""}},
     [](TraceRoadValues& f) {
         frm1_Settings& w = f.step1_started();
         EXPECT_EQ(f.data().Dwell_From_File, 0);
         EXPECT_FALSE(w.optDWEfile.value());
         EXPECT_TRUE(w.txtDwell.enabled());
     }},
    // No internal standard is assigned: the warning lists every column without one.
    {"PeriodTwoAssignsNoStandard", {{"setPeriod", "2"}},
     [](TraceRoadValues& f) {
         f.next_from_step1();
         EXPECT_FALSE(f.windows().is_loaded<frm2_Time>());
         ASSERT_TRUE(f.windows().is_loaded<frm_MissingIso>());
         for (int i = 1; i <= f.data().Num_Iso; ++i) EXPECT_EQ(f.data().Iso_IS[i], 0) << f.data().Iso_Name[i];
         const std::string listed = f.windows().get<frm_MissingIso>().lblIS.caption();
         EXPECT_EQ(listed.substr(0, 20), "Li7,  Na23,  Mg25,  ");
         EXPECT_TRUE(listed.ends_with("Th232,  U238"));
     }},
    // The second internal standard from above 300 amu: no isotope takes it.
    {"SecondBoundaryAbove300LeavesTheSecondStandardNoIsotope", {{"setMas2", "301"}},
     [](TraceRoadValues& f) {
         f.expect_standards_of_columns(
             2,
             "Li7 Ca43, Na23 Ca43, Mg25 Ca43, Al27 Ca43, Si29 Ca43, Ca43 Ca43, Ca44 Ca43, Sc45 Ca43, Ti47 Ca43, "
             "V51 Ca43, Cr53 Ca43, Mn55 Ca43, Co59 Ca43, Ni60 Ca43, Cu63 Ca43, Zn66 Ca43, Rb85 Ca43, Sr88 Ca43, "
             "Y89 Ca43, Zr90 Ca43, Nb93 Ca43, Ba137 Ca43, La139 Ca43, Ce140 Ca43, Nd146 Ca43, Sm147 Ca43, "
             "Eu153 Ca43, Gd157 Ca43, Yb172 Ca43, Hf178 Ca43, Pb208 Ca43, Th232 Ca43, U238 Ca43");
     }},
    // The third from below the second's boundary: every isotope from it up takes the third.
    {"ThirdBoundaryBelowTheSecondGivesTheThirdEveryIsotopeFromItUp", {{"setMas2", "85"}, {"setMass3", "50"}},
     [](TraceRoadValues& f) {
         f.expect_standards_of_columns(
             3,
             "Li7 Ca43, Na23 Ca43, Mg25 Ca43, Al27 Ca43, Si29 Ca43, Ca43 Ca43, Ca44 Ca43, Sc45 Ca43, Ti47 Ca43, "
             "V51 Ca44, Cr53 Ca44, Mn55 Ca44, Co59 Ca44, Ni60 Ca44, Cu63 Ca44, Zn66 Ca44, Rb85 Ca44, Sr88 Ca44, "
             "Y89 Ca44, Zr90 Ca44, Nb93 Ca44, Ba137 Ca44, La139 Ca44, Ce140 Ca44, Nd146 Ca44, Sm147 Ca44, "
             "Eu153 Ca44, Gd157 Ca44, Yb172 Ca44, Hf178 Ca44, Pb208 Ca44, Th232 Ca44, U238 Ca44");
     }},
    // The settings dialog shows the boundary and keeps its range: Apply asks for less.
    {"SecondBoundaryAbove300IsShownAndTheDialogAsksForLess", {{"setMas2", "301"}},
     [](TraceRoadValues& f) {
         frm1_Settings& w = f.step1_started();
         w.mnuSettingsItem(1).click();
         frm_SetIS& dialog = f.windows().get<frm_SetIS>();
         ASSERT_TRUE(dialog.visible());
         EXPECT_EQ(dialog.txtMass2.text(), "301");
         dialog.cmdApply.click();
         EXPECT_EQ(f.user().message_texts(),
                   std::vector<std::string>{
                       "Invalid value!\r\rSet the mass boundary for the second internal standard less than 300 amu."});
         EXPECT_TRUE(dialog.visible());
         EXPECT_EQ(f.data().setMas2, Value(301));
     }},
    {"TestBlankTwoAsksNothing", {{"setTestBlank", "2"}},
     [](TraceRoadValues& f) {
         f.step2();
         f.data().Noisy_Blank_Count = 3;
         EXPECT_FALSE(offers_noisy_blank_test(f.data()));
     }},
    // The concentrations written are the means, as the column "Mean" says.
    {"MeanTwoWritesTheMeans", {{"setMean_IS", "2"}},
     [](TraceRoadValues& f) {
         f.step2();
         f.results();
         Build_Quick_Results(f.data(), testing::kReportTime);
         const std::vector<std::string> fields = testing::fields_of(f.data().Export_Line);
         EXPECT_EQ(fields[7], "Mean");
         EXPECT_EQ(fields[8], fixed_text(f.data().Conc_Mean[1], "0.00"));
     }},
    {"OneLineTwoAppendsNothingToAnExistingFile", {{"setOneLine_IS", "2"}},
     [](TraceRoadValues& f) {
         f.step2();
         f.results();
         const std::filesystem::path file = std::filesystem::path(f.data().Data_Dir) / kQuickResultsFile;
         ASSERT_TRUE(Append_Quick_Results(f.data(), f.user()));
         const std::string first = read_file(file).value_or("");
         EXPECT_EQ(testing::lines_of(first, "\r\n").size(), 3u);
         ASSERT_TRUE(Append_Quick_Results(f.data(), f.user()));
         EXPECT_EQ(read_file(file).value_or(""), first);
     }},
    {"TableFormatTwoWritesNoTables", {{"setTableFormat", "2"}},
     [](TraceRoadValues& f) {
         f.step2();
         f.results();
         Comp_Output(f.data(), testing::kReportTime);
         const std::string& report = f.data().Output_Text;
         EXPECT_NE(report.find("Internal Std."), std::string::npos);
         EXPECT_EQ(report.find("Isotope\tElement\tt100"), std::string::npos);
         EXPECT_EQ(report.find("Time slice\tLi7"), std::string::npos);
     }},
    {"DataTableFourKeepsTheCpsView", {{"setDataTable", "4"}},
     [](TraceRoadValues& f) {
         frm3_Matrix& w = f.step3_opened();
         EXPECT_TRUE(w.optCPS.value());
         EXPECT_FALSE(w.optCpsSD.value() || w.optIIS.value() || w.optIisSD.value());
     }},
    // The kit's option "Show min., max." ticks its box; 2 ticks none.
    {"ShowMinMaxOneTicksItsBox", {},
     [](TraceRoadValues& f) { EXPECT_EQ(f.step3_opened().chkShowMinMax.value(), 1); }},
    {"ShowMinMaxTwoTicksNothing", {{"setShowMinMax", "2"}},
     [](TraceRoadValues& f) { EXPECT_EQ(f.step3_opened().chkShowMinMax.value(), 0); }},
    {"RejectMinMaxTwoTicksNothing", {{"setShowMinMax", "0"}, {"setRejMinMax", "2"}},
     [](TraceRoadValues& f) { EXPECT_EQ(f.step3_opened().chkMinMax.value(), 0); }},
    {"ShowGrubbsTwoTicksNothing", {{"setShowMinMax", "0"}, {"setShowGrubbs", "2"}},
     [](TraceRoadValues& f) { EXPECT_EQ(f.step3_opened().chkShowGrubbs.value(), 0); }},
    {"RejectGrubbsTwoTicksNothing", {{"setShowMinMax", "0"}, {"setRejGrubbs", "2"}},
     [](TraceRoadValues& f) { EXPECT_EQ(f.step3_opened().chkGrubbs.value(), 0); }},
    {"ShowSDTwoTicksNothing", {{"setShowMinMax", "0"}, {"setShowSD", "2"}},
     [](TraceRoadValues& f) { EXPECT_EQ(f.step3_opened().chkShowStDev.value(), 0); }},
    {"RejectSDTwoTicksNothing", {{"setShowMinMax", "0"}, {"setRejSD", "2"}},
     [](TraceRoadValues& f) { EXPECT_EQ(f.step3_opened().chkStDev.value(), 0); }},
    // Stored and shown only: the dialog's hidden box is ticked.
    {"FormerSelectionTwoIsShownTicked", {{"setFormer_Sel_IS", "2"}},
     [](TraceRoadValues& f) {
         f.step1_started();
         f.data().Return_Tag = "back to start";
         EXPECT_EQ(f.windows().get<frm_SetIS>().chkFormerSel.value(), 1);
     }},
    // A mode of no road: Step 1 as designed, every menu, no panel.
    {"ModeSevenOpensNoPanel", {},
     [](TraceRoadValues& f) {
         frm1_Settings& w = f.started_in_mode(7);
         EXPECT_TRUE(f.user().messages().empty());
         EXPECT_EQ(f.data().Method, 7);
         EXPECT_EQ(w.caption(), "TARVIK  -  Step 1: File selection, internal standard");
         for (PictureBox* panel : {&w.pict_IS, &w.pict_UT, &w.pict_DROM}) EXPECT_FALSE(panel->visible());
         for (const Menu* menu : {&w.mnuFile, &w.mnuSettings, &w.mnuDefault, &w.hlp1})
             EXPECT_TRUE(menu->visible());
     }},
};

INSTANTIATE_TEST_SUITE_P(SettingsFile, TraceRoadValues, ::testing::ValuesIn(kTraceRows), row_name<TraceRoadValues>);

// The U-Pb road with the kit's defaults file read in Step 1 and its zircon
// loaded; the window marked by presses where a row needs the statistics.
class UPbRoadValues : public testing::UPbWindowTest, public ::testing::WithParamInterface<Row<UPbRoadValues>> {
public:
    frm2_UP& opened() {
        for (const auto& [key, value] : GetParam().values) set_in_kit_file("Tarvik-default-UPb.def", key, value);
        frm2_UP& w = open_upb(zircon());
        EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();
        return w;
    }
    frm2_UP& marked() {
        frm2_UP& w = opened();
        testing::mark_on_plot(w.pict1, store->Num_Slices, 5, 40, 50, 190);
        settle();
        return w;
    }
    // Back to Step 1 and the same file again.
    frm2_UP& reopened() {
        forms.get<frm2_UP>().cmdBack.click();
        settle();
        step1().cmdIndividual.click();
        ui.queue_path(zircon());
        step1().cmdChooseUP.click();
        settle();
        return forms.get<frm2_UP>();
    }
    DataStore& data() { return *store; }
    FormManager& windows() { return forms; }
    ScriptedUi& user() { return ui; }
    std::string data_path(const char* name) const { return (folder_ / "data" / name).string(); }
};

TEST_P(UPbRoadValues, TheFileLoadsAndItsValueDoesWhatTheProgramDefines) { GetParam().check(*this); }

const Row<UPbRoadValues> kUPbRows[] = {
    // The kit's defaults: errors as standard errors times 2, heads that say so.
    {"ErrorHeadsOfTheKit", {},
     [](UPbRoadValues& f) { EXPECT_EQ(f.opened().lblAv.caption(), "mean. +- 2s.e."); }},
    {"ErrorFiveLeavesTheHeads", {{"setErr ", "5"}},
     [](UPbRoadValues& f) {
         frm2_UP& w = f.marked();
         EXPECT_EQ(w.lblAv.caption(), "");
         EXPECT_EQ(w.lblTz.caption(), "");
     }},
    {"LinearTwoIsLogarithmic", {{"setLinear", "2"}},
     [](UPbRoadValues& f) {
         frm2_UP& w = f.opened();
         EXPECT_TRUE(w.optLo.value());
         EXPECT_FALSE(w.optLi.value());
     }},
    {"LinearRatiosTwoLeavesBothOptions", {{"setLinearRatios", "2"}},
     [](UPbRoadValues& f) {
         frm2_UP& w = f.opened();
         EXPECT_FALSE(w.optLiR.value());
         EXPECT_FALSE(w.optLoR.value());
     }},
    {"RatioBoxesTwoAreClear", {{"set_68 ", "2"}, {"set_75 ", "-1"}, {"set_082 ", "2"}, {"set_382 ", "2"}, {"set_76 ", "2"}},
     [](UPbRoadValues& f) {
         frm2_UP& w = f.opened();
         for (CheckBox* box : w.ratio_boxes) EXPECT_EQ(box->value(), 0) << box->caption();
     }},
    {"HgCorrectionMinusOneIsClear", {{"setHg_corr", "-1"}},
     [](UPbRoadValues& f) { EXPECT_EQ(f.opened().chkHgCorr.value(), 0); }},
    {"ShowOutliersTwoIsClear", {{"setShowOL", "2"}},
     [](UPbRoadValues& f) { EXPECT_EQ(f.opened().chkShowSD.value(), 0); }},
    {"OutlierTestsTwoShowNoMarker",
     {{"setOL_68", "2"}, {"setOL_75", "2"}, {"setOL_082", "2"}, {"setOL_382", "2"}, {"setOL_76", "2"}},
     [](UPbRoadValues& f) {
         frm2_UP& w = f.marked();
         for (Shape* marker : w.outlier_markers) EXPECT_FALSE(marker->visible());
         EXPECT_EQ(w.lblOM.caption(), "0 / 141");
     }},
    // U235 as measured: no mark, and the U235 signal is not the U238 one over UU8_5.
    {"U235CalculatedTwoIsMeasured", {{"set235_Calc", "2"}},
     [](UPbRoadValues& f) {
         frm2_UP& w = f.marked();
         EXPECT_FALSE(w.lbl235C.visible());
         const DataStore& s = f.data();
         EXPECT_NE(s.Net_Counts(100, s.Pos_U235), s.Net_Counts(100, s.Pos_U238) / s.UU8_5.num());
     }},
    {"AcceptPromptTwoIsClear", {{"setBzz_Prompt", "2"}},
     [](UPbRoadValues& f) { EXPECT_EQ(f.opened().chkBzzPrompt.value(), 0); }},
    // The bold column stays as designed where a setting that decides it holds another value.
    {"AverageTwoLeavesTheBoldColumn", {{"setAver", "2"}},
     [](UPbRoadValues& f) {
         frm2_UP& w = f.marked();
         EXPECT_FALSE(w.lblAv.font_bold() || w.lblMed.font_bold() || w.lblTz.font_bold());
     }},
    {"MedianTwoLeavesTheBoldColumn", {{"setAver", "0"}, {"setMean_UP", "2"}},
     [](UPbRoadValues& f) {
         frm2_UP& w = f.marked();
         EXPECT_FALSE(w.lblAv.font_bold() || w.lblMed.font_bold() || w.lblTz.font_bold());
     }},
    {"LeadAverageTwoLeavesTheLeadRow", {{"setAver", "1"}, {"setPbAver", "2"}},
     [](UPbRoadValues& f) {
         frm2_UP& w = f.marked();
         // As designed: the zero-time values bold, their head not.
         EXPECT_FALSE(w.lblTz.font_bold() || w.lbl7_6.font_bold() || w.lblMed7_6.font_bold());
         EXPECT_TRUE(w.lblTz7_6.font_bold());
     }},
    // The all-data text names the average "mean" where no zero time is named.
    {"ZeroTimeThreeKeepsTheAverageText", {{"setAver", "1"}, {"setTzero", "3"}},
     [](UPbRoadValues& f) {
         frm2_UP& w = f.marked();
         f.user().clipboard_clear();
         w.cmdCopyHead.click();
         const std::string copied = f.user().clipboard_text();
         EXPECT_EQ(copied.find("Tzero intercept"), std::string::npos);
         EXPECT_NE(copied.find("\tmean\t"), std::string::npos) << copied;
     }},
    {"PasteTwoCopiesNothing", {{"setPasteDat", "2"}},
     [](UPbRoadValues& f) {
         frm2_UP& w = f.marked();
         f.user().clipboard_set_text("before");
         w.cmdCopyHead.click();
         EXPECT_EQ(f.user().clipboard_text(), "before");
     }},
    // Read again for the same file: the intervals are not kept.
    {"FormerSelectionTwoKeepsNoInterval", {{"setFormer_Sel", "2"}},
     [](UPbRoadValues& f) {
         f.marked();
         frm2_UP& again = f.reopened();
         EXPECT_FALSE(f.data().Sel_Start.has_value());
         EXPECT_EQ(again.lblLow.caption(), "");
     }},
    // The hidden controls of the defaults dialog hand their values back unchanged.
    {"HiddenDefaultsAreHandedBack", {{"setRej_Man", "2"}, {"setComm_Pb", "2"}},
     [](UPbRoadValues& f) {
         f.opened();
         frm_SetUP& dialog = f.windows().get<frm_SetUP>();
         dialog.show();
         dialog.cmdApply.click();
         EXPECT_EQ(f.data().setRej_Man, Value(2));
         EXPECT_EQ(f.data().setComm_Pb, Value(2));
     }},
    {"LinearRegressionTwoIsShownTicked", {{"setLinReg ", "2"}},
     [](UPbRoadValues& f) {
         f.opened();
         frm_SetUP& dialog = f.windows().get<frm_SetUP>();
         dialog.show();
         EXPECT_EQ(dialog.chk_LinReg.value(), 1);
     }},
    // A preferred standard past the list of four: the editor shows none
    // chosen, Save As writes the file with it as held, and that file loads.
    {"PreferredStandardPastTheListShowsNoneAndIsSavedAsHeld", {{"setPrefSTD", "4"}},
     [](UPbRoadValues& f) {
         f.opened();
         frm_SetUP& dialog = f.windows().get<frm_SetUP>();
         dialog.show();
         EXPECT_EQ(dialog.comboStd.list_count(), 4);
         EXPECT_EQ(dialog.comboStd.list_index(), -1);
         EXPECT_EQ(dialog.txtStd(0).text(), "");
         EXPECT_EQ(dialog.txtStd(1).text(), "");
         const std::string saved = f.data_path("preferred.def");
         f.user().queue_path(saved);
         dialog.cmdSaveAs.click();
         EXPECT_EQ(f.user().message_texts(), std::vector<std::string>{});
         const std::vector<std::string> lines = testing::crlf_lines(read_file(saved).value_or(""));
         ASSERT_EQ(lines.size(), 86u + 8u);
         EXPECT_EQ(lines[76], "4,\"setPrefSTD\"");
         auto again = std::make_unique<DataStore>();
         EXPECT_TRUE(Load_Defaults_UP(*again, f.user(), saved));
         EXPECT_EQ(again->setPrefSTD, Value(4));
     }},
    // The file list keeps its designed position rule, the end of the names.
    {"SerialRuleThreeKeepsTheDesignedOption", {{"setSerialNo1", "3"}},
     [](UPbRoadValues& f) {
         f.opened();
         frm_FileList& list = f.windows().get<frm_FileList>();
         list.show();
         EXPECT_FALSE(list.optStringSearch(0).value());
         EXPECT_FALSE(list.optStringSearch(1).value());
         EXPECT_TRUE(list.optStringSearch(2).value());
     }},
};

INSTANTIATE_TEST_SUITE_P(DefaultsFile, UPbRoadValues, ::testing::ValuesIn(kUPbRows), row_name<UPbRoadValues>);

}  // namespace
}  // namespace tarvik
