// The Step 4 window: its controls, the report's three sinks through the
// buttons, the preview window, the quick results, the ways out of Step 4
// and its help menu.

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QStringList>
#include <algorithm>

#include "core/base/file_io.h"
#include "core/output/quick_results.h"
#include "core/output/report.h"
#include "core/output/report_fixture.h"
#include "core/support/temp_folder_test.h"
#include "forms/grid_reading.h"
#include "forms/host_fonts.h"
#include "output/frm4_output.h"
#include "output/frm5_preview.h"
#include "common/quick_results_button.h"
#include "rejection/matrix_window_fixture.h"
#include "setup/frm1_settings.h"
#include "timesel/frm2_time.h"

namespace tarvik {
namespace {

class Step4Window : public testing::MatrixWindowTest {
protected:
    // The clock is fixed to kReportTime, the same time report_now passes to Comp_Output, so a
    // report built by a button click can be compared with report_now text for text.
    Step4Window() { ui.set_local_time(testing::kReportTime); }

    // The fixed results of a hand-over, Step 4 opened on them directly.
    frm4_Output& open_on_fixed_results() {
        // hand_over fills the store with the fixed results. Data_Dir points at the temp folder, so
        // saves and the quick results file land there and each test starts without them.
        testing::hand_over(*store);
        store->Data_Dir = temp.path().string();
        frm4_Output& w = forms.get<frm4_Output>();
        w.show();
        settle();
        return w;
    }

    // Step 3 opened on plain data, a value rejected by hand and the Min/Max
    // test applied, then Next: Step 3 hidden behind Step 4.
    frm4_Output& through_step3() {
        // The plain data gives Acc_Count[2] 12, as the later tests check; click(2, 3) is the hand
        // rejection that rejected(2, 3) looks for after a return to Step 3.
        measure_plain(12);
        store->Data_Dir = temp.path().string();
        frm3_Matrix& m = open();
        click(2, 3);
        m.chkMinMax.set_value(1);
        m.cmdNext.click();
        settle();
        // Next hides Step 3 rather than unloading it; the Back and frame-close tests rely on the
        // matrix still being loaded with its rejections.
        EXPECT_FALSE(m.visible());
        return forms.get<frm4_Output>();
    }

    // Rebuilds the report from the store as it stands, with the fixed time, and overwrites
    // Output_Text with it; the window's sinks are checked against this text.
    std::string report_now() {
        Comp_Output(*store, testing::kReportTime);
        return store->Output_Text;
    }

    testing::TempFolder temp;
};

TEST_F(Step4Window, ControlsAndCaptionsWhereTheDesignPutsThem) {
    frm4_Output& w = open_on_fixed_results();
    EXPECT_EQ(w.caption(), "TARVIK  -  Step 4: Output results");
    // Scale sizes and the rectangles below are in twips.
    EXPECT_EQ(w.scale_width(), 8790);
    EXPECT_EQ(w.scale_height(), 7230);
    EXPECT_EQ(w.lblKiVagy.caption(), "  run7.csv  ");
    struct Expected {
        const Control* control;
        TwipRect at;
    };
    // Each entry is left, top, width and height in twips, matching TwipRect's fields.
    const Expected controls[] = {
        {&w.cmdPreview, {360, 960, 2535, 855}},     {&w.cmdCopyAll, {3120, 960, 2535, 855}},
        {&w.cmdSave, {5880, 960, 2535, 855}},       {&w.cmdBackRej, {480, 3960, 4692, 492}},
        {&w.cmdNewSel, {480, 4560, 4692, 492}},     {&w.cmdNewIS, {480, 5160, 4692, 492}},
        {&w.cmdNewST, {480, 5760, 4692, 492}},      {&w.cmdClose, {480, 6360, 4692, 495}},
        {&w.cmdAppQuick, {6000, 3720, 2415, 1095}}, {&w.cmdExit, {6240, 6480, 1935, 495}},
        {&w.lblRizsa(1), {120, 360, 8535, 2775}},   {&w.lblRizsa(3), {120, 3360, 5415, 3735}},
        {&w.lblRizsa(4), {5760, 5880, 2895, 1215}}, {&w.Label2, {5760, 3240, 2895, 2535}},
        {&w.lblRizsa(5), {5880, 2040, 2535, 975}},  {&w.lblRizsa(2), {6000, 4920, 2415, 615}},
    };
    for (const Expected& e : controls) {
        const TwipRect at = e.control->geometry();
        // Comparing as tuples makes a failure print all four values of the control at once.
        EXPECT_EQ(std::tuple(at.left, at.top, at.width, at.height),
                  std::tuple(e.at.left, e.at.top, e.at.width, e.at.height));
    }
    EXPECT_EQ(w.lblRizsa(9).caption(), "Preview of  the detailed data in a table.");
    EXPECT_EQ(w.lblRizsa(0).caption(), "Full output");
    EXPECT_EQ(w.lblRizsa(10).caption(), "Partial output");
    EXPECT_TRUE(w.lblRizsa(8).font_bold());
    EXPECT_EQ(w.lblRizsa(7).font_size(), 10.5);
    EXPECT_EQ(w.lblRizsa(6).back_colour(), (Rgb{224, 224, 224}));
    EXPECT_EQ(w.lblRizsa(1).back_colour(), (Rgb{255, 255, 255}));
    EXPECT_EQ(w.hlp4(4).caption(), "Equations (pdf)");
    EXPECT_EQ(w.hlp4(5).caption(), "Exported results (pdf)");
    save_picture(w, "step4-output");
}

// The notes wrap between words: each token of the rejection note stands
// whole on one line. The whole window is checked and saved for a look.
TEST_F(Step4Window, TheNotesWrapBetweenWords) {
    frm4_Output& w = open_on_fixed_results();
    // wrapped_lines gives the label's text as the QLabel breaks it. A token found whole in some
    // line shows that no break fell inside it.
    const QStringList lines = testing::wrapped_lines(static_cast<const QLabel&>(*w.lblRizsa(5).widget()));
    for (const char* token : {"'-M',", "'-G',", "'-X'", "'-S'", "min.-maX."}) {
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& line) { return line.contains(token); }))
            << token << " is cut in " << lines.join("|").toStdString();
    }
    look_at(w, "step4-output-notes");
}

TEST_F(Step4Window, CopyPutsTheReportOnTheClipboardAsItIs) {
    frm4_Output& w = open_on_fixed_results();
    // The clipboard is seeded so that the test shows the copy replaces earlier text.
    ui.clipboard_set_text("older");
    w.cmdCopyAll.click();
    EXPECT_EQ(ui.clipboard_text(), report_now());
    // Lines end in bare carriage returns, and the report ends with two; no line feed appears
    // anywhere.
    EXPECT_TRUE(ui.clipboard_text().ends_with("\r\r"));
    EXPECT_EQ(ui.clipboard_text().find('\n'), std::string::npos);
}

TEST_F(Step4Window, SaveWritesTheRebuiltReportUnderTheChosenName) {
    frm4_Output& w = open_on_fixed_results();
    // A stale Output_Text shows that the save rebuilds the report rather than writing what the
    // store holds.
    store->Output_Text = "stale";
    const std::string target = (temp.path() / "r.txt").string();
    // The queued path answers the save dialog; the dialog's proposed name is checked separately
    // from the path actually chosen.
    ui.queue_path(target);
    w.cmdSave.click();
    EXPECT_EQ(ui.dialogs().back().file_name, "run7_M_t12-t14.txt");
    EXPECT_EQ(store->Dlg_File, target);
    // The file holds the report wrapped in double quotes and then one CR LF.
    EXPECT_EQ(read_file(target), "\"" + report_now() + "\"\r\n");
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(Step4Window, PreviewShowsTheReportInColoursAndASecondClickOnlyBringsItForward) {
    frm4_Output& w = open_on_fixed_results();
    w.cmdPreview.click();
    settle();
    frm5_Preview& p = forms.get<frm5_Preview>();
    EXPECT_TRUE(p.visible());
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(p.caption(), "* * *  TARVIK  -  Export of processed Laser-ICP-MS data");
    EXPECT_EQ(p.lblKiVagy.caption(), "  run7.csv  ");
    FlexGrid& grid = p.MSHFlexGrid1;
    EXPECT_EQ(grid.rows(), 42);
    EXPECT_EQ(grid.cols(), 15);
    EXPECT_EQ(grid.text_matrix(0, 0), "");
    EXPECT_EQ(grid.text_matrix(3, 1), "run7.csv");
    // The file name is drawn in red, the result at (24, 3) in blue and the cell at (30, 3) in
    // black.
    EXPECT_EQ(grid.fore_colour_at(3, 1), (Rgb{255, 0, 0}));
    EXPECT_EQ(grid.text_matrix(24, 3), "1550.13");
    EXPECT_EQ(grid.fore_colour_at(24, 3), (Rgb{0, 0, 255}));
    EXPECT_EQ(grid.text_matrix(30, 2), "1500.00");
    EXPECT_EQ(grid.fore_colour_at(30, 3), (Rgb{0, 0, 0}));
    EXPECT_EQ(grid.col_width(0), 3000);
    EXPECT_EQ(grid.col_width(1), 2200);
    EXPECT_EQ(grid.col_width(14), 900);
    // The current row and column select the cell whose alignment cell_alignment reports.
    grid.set_row(5);
    grid.set_col(1);
    EXPECT_EQ(grid.cell_alignment(), kAlignRightTop);
    save_picture(p, "step4-preview");

    // With the preview still open, a second click rebuilds Output_Text with the new name but
    // leaves the grid showing run7.csv; the preview is only brought forward.
    store->Data_File = "other.csv";
    w.cmdPreview.click();
    settle();
    EXPECT_EQ(grid.text_matrix(3, 1), "run7.csv");
    EXPECT_NE(store->Output_Text.find("other.csv"), std::string::npos);

    // Closing unloads the preview, so the next click builds a new grid from the changed store.
    p.cmdClose.click();
    settle();
    EXPECT_FALSE(forms.is_loaded<frm5_Preview>());
    EXPECT_TRUE(w.visible());
    w.cmdPreview.click();
    settle();
    EXPECT_EQ(forms.get<frm5_Preview>().MSHFlexGrid1.text_matrix(3, 1), "other.csv");
}

// The preview's columns keep their widths: a long data file name or a long
// list of missing isotopes shows its start and its end around an ellipsis,
// whole in its tool tip, and the results stay where their columns begin.
TEST_F(Step4Window, ThePreviewsColumnsKeepTheirWidthsForLongNamesAndLists) {
    // Where a name is cut depends on the widths of its letters.
    TARVIK_SKIP_WITHOUT_HOST_FONTS();
    // This name and this list are far wider than their columns, so the preview must cut them.
    const std::string long_name =
        "laser_run_of_the_nineteenth_of_may_2015_on_the_NIST610_glass_spot9_with_the_long_name_the_laboratory_"
        "keeps_it.csv";
    const std::string long_list =
        "Li7,  Be9,  B11,  Na23,  Mg25,  Al27,  Si29,  P31,  K39,  Sc45,  Ti47,  V51,  Cr53,  Co59,  Ni60,  Cu63,  ";
    struct Cell {
        const char* row_label;  // the text of column 0 in the cell's row
        int col;
        std::string whole;
    };
    struct Case {
        const char* what;
        // A pointer to the DataStore member that the case lengthens, so both cases share one loop.
        std::string DataStore::*lengthened;
        std::string value;
        std::vector<Cell> cut;
    };
    const Case cases[] = {
        {"a long data file name",
         &DataStore::Data_File,
         long_name,
         {{"Data File:", 1, long_name}, {"Part 2 - Mean concentrations", 2, long_name}}},
        {"a long list of isotopes missing from the standard composition file",
         &DataStore::Missing_In_Stc,
         long_list,
         {{"Missing in the Standard Composition File:", 1,
           "Li7,  Be9,  B11,  Na23,  Mg25,  Al27,  Si29,  P31,  K39,  Sc45,  Ti47,  V51,  Cr53,  Co59,  Ni60,  "
           "Cu63"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frm4_Output& w = open_on_fixed_results();
        (*store).*c.lengthened = c.value;
        w.cmdPreview.click();
        settle();
        frm5_Preview& p = forms.get<frm5_Preview>();
        const FlexGrid& grid = p.MSHFlexGrid1;
        const auto& view = static_cast<const QTableView&>(*grid.widget());
        // 3000, 2200 and 900 twips: the first result column begins 5200 twips in.
        EXPECT_EQ(view.verticalHeader()->width(), 200);
        EXPECT_EQ(view.columnWidth(0), 147);
        EXPECT_EQ(view.columnViewportPosition(1), 147);
        EXPECT_EQ(view.columnWidth(1), 60);
        for (const Cell& cell : c.cut) {
            // The cell keeps its whole text and the tool tip carries it whole; only the shown text
            // is cut. For the list, the trailing ",  " is not part of the cell's text.
            const int row = testing::row_of(grid, cell.row_label);
            EXPECT_EQ(grid.text_matrix(row, cell.col), cell.whole);
            EXPECT_EQ(testing::tool_tip_of(grid, row, cell.col), cell.whole) << cell.row_label;
        }
        // Cells whose text fits get no tool tip.
        EXPECT_EQ(testing::tool_tip_of(grid, testing::row_of(grid, "Setting File:"), 1), "");
        EXPECT_EQ(testing::tool_tip_of(grid, testing::row_of(grid, "Mn55"), 3), "");
        look_at(p, std::string("step4-preview-long-") + (c.lengthened == &DataStore::Data_File ? "name" : "list"),
                {.grid_points = 7});
        p.cmdClose.click();
        settle();
    }
}

// A number the preview shows stands whole however long: its column widens
// to it, no ellipsis, no tool tip; a limit of detection of fifteen digits
// and a mean count rate in the hundred billions.
TEST_F(Step4Window, ThePreviewsNumbersStandWholeHoweverLong) {
    frm4_Output& w = open_on_fixed_results();
    // A fifteen-digit limit of detection string and a count rate with twelve integer digits; the
    // preview shows the rate with one decimal, as the expected "123456789012.3" below.
    store->Conc_LoD[2] = "6.08323118523513E-07";
    store->Acc_Mean_Cps[2] = ResultCell::number(123456789012.25);
    w.cmdPreview.click();
    settle();
    frm5_Preview& p = forms.get<frm5_Preview>();
    const FlexGrid& grid = p.MSHFlexGrid1;
    for (const std::string number : {"6.08323118523513E-07", "123456789012.3"}) {
        SCOPED_TRACE(number);
        bool found = false;
        // Row 0 and column 0 hold labels, so only result cells are searched. found keeps the test
        // from passing when the number never appears.
        for (int row = 1; row < grid.rows(); ++row) {
            for (int col = 1; col < grid.cols(); ++col) {
                if (grid.text_matrix(row, col) != number) continue;
                found = true;
                EXPECT_EQ(testing::shown_text_of(grid, row, col), number) << "row " << row << ", column " << col;
                EXPECT_EQ(testing::tool_tip_of(grid, row, col), "") << "row " << row << ", column " << col;
            }
        }
        EXPECT_TRUE(found) << "the preview does not show it";
    }
    look_at(p, "step4-preview-long-numbers", {.grid_points = 7});
}

// The preview builds only the start of the report it shows; the sinks after
// it take the whole report, as it stands at their click.
TEST_F(Step4Window, CopyAndSaveAfterThePreviewTakeTheWholeReportAsItStands) {
    frm4_Output& w = open_on_fixed_results();
    w.cmdPreview.click();
    settle();
    w.cmdCopyAll.click();
    EXPECT_EQ(ui.clipboard_text(), report_now());
    // A result changed after the copy must reach the save, so the save takes the report as it
    // stands at its click.
    store->Conc_Slice(14, 2) = ResultCell::number(1601.25);
    const std::string target = (temp.path() / "r.txt").string();
    ui.queue_path(target);
    w.cmdSave.click();
    EXPECT_EQ(read_file(target), "\"" + report_now() + "\"\r\n");
    EXPECT_NE(read_file(target).value_or("").find("1601.25"), std::string::npos);
    w.cmdCopyAll.click();
    EXPECT_EQ(ui.clipboard_text(), report_now());
}

TEST_F(Step4Window, QuickResultsFromStepFourChangeNothingButTheFile) {
    frm4_Output& w = open_on_fixed_results();
    // The report before the clicks; after them it must be unchanged.
    const std::string before = report_now();
    w.cmdAppQuick.click();
    w.cmdAppQuick.click();
    const auto file = read_file(temp.path() / kQuickResultsFile);
    ASSERT_TRUE(file);
    const std::vector<std::string> lines = testing::lines_of(*file, "\r\n");
    // The two clicks each append the same line, the file's last two of four.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[3], lines[2]);
    EXPECT_EQ(report_now(), before);
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(Step4Window, QuickResultsFromStepTwoComputeFirstAndAppendNothingWhenThatFails) {
    measure_plain(12);
    store->Data_Dir = temp.path().string();
    // A blank taken from the data over slices 1 and 2, and a stale Acc_Count[2] of 5. The Step 2
    // road computes first, and that brings the count back to 12.
    store->Blank_From_Data = 1;
    store->Blank_Start = 1;
    store->Blank_End = 2;
    store->Acc_Count[2] = 5;
    Quick_Results_Click(forms.program(), QuickResultsFrom::Step2);
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(store->Acc_Count[2], 12);
    ASSERT_TRUE(file_exists(temp.path() / kQuickResultsFile));

    // A blank interval of one slice: its message, and no line of older results.
    const auto before = read_file(temp.path() / kQuickResultsFile);
    // A blank interval of slice 1 to slice 1 is refused with a message, and the file stays as it
    // was.
    store->Blank_End = 1;
    Quick_Results_Click(forms.program(), QuickResultsFrom::Step2);
    EXPECT_EQ(ui.message_texts(), std::vector<std::string>{"The selected blank interval is too short."});
    EXPECT_EQ(read_file(temp.path() / kQuickResultsFile), before);
}

TEST_F(Step4Window, BackToTheMatrixShowsItAsLeftAndNextGivesTheSameReport) {
    frm4_Output& w = through_step3();
    const std::string report = report_now();
    const int rejected_cells = store->Rej_Count;
    // More than one rejected cell: the hand rejection plus those of the Min/Max test.
    ASSERT_GT(rejected_cells, 1);
    w.cmdBackRej.click();
    settle();
    EXPECT_FALSE(forms.is_loaded<frm4_Output>());
    EXPECT_TRUE(matrix().visible());
    EXPECT_EQ(store->Rej_Count, rejected_cells);
    EXPECT_TRUE(rejected(2, 3));

    // The window's clock moves on, but the report is rebuilt with kReportTime, so equality shows
    // that the rejections and results survived the return to Step 3.
    ui.set_local_time({2012, 1, 2, 3, 4, 5});
    matrix().cmdNext.click();
    settle();
    Comp_Output(*store, testing::kReportTime);
    EXPECT_EQ(store->Output_Text, report);
}

TEST_F(Step4Window, AnotherIntervalStartsStepThreeAfreshWithoutRejections) {
    frm4_Output& w = through_step3();
    w.cmdNewSel.click();
    settle();
    EXPECT_FALSE(forms.is_loaded<frm4_Output>());
    EXPECT_FALSE(forms.is_loaded<frm3_Matrix>());
    EXPECT_TRUE(forms.get<frm2_Time>().visible());
    // Another interval clears every rejection, hand-made or from the Min/Max test, and brings the
    // accepted count back to 12.
    EXPECT_EQ(store->Rej_Count, 0);
    EXPECT_EQ(store->Manual_Rej, 0);
    EXPECT_EQ(store->Acc_Count[2], 12);
    EXPECT_EQ(store->Rej_Matrix(4, 2), 0);

    store->setRejMinMax = 0;
    forms.get<frm2_Time>().unload();
    frm3_Matrix& again = open();
    EXPECT_FALSE(rejected(2, 3));
    again.cmdNext.click();
    settle();
    EXPECT_EQ(store->Rej_Count, 0);
    EXPECT_EQ(testing::lines_of(report_now())[13], "Rejection:\tAll data considered");
}

TEST_F(Step4Window, StepOneAgainForAnotherStandardOrDataFileForgetsOnlyTheirNames) {
    struct Case {
        CommandButton frm4_Output::*button;
        bool sel_ready;
        bool data_kept, standards_kept;
    };
    // cmdNewIS keeps both names and sets Sel_Ready. cmdNewST forgets the standards' names, and
    // cmdClose forgets the data file's name.
    const Case cases[] = {
        {&frm4_Output::cmdNewIS, true, true, true},
        {&frm4_Output::cmdNewST, false, true, false},
        {&frm4_Output::cmdClose, false, false, true},
    };
    for (const Case& c : cases) {
        frm4_Output& w = through_step3();
        // Sel_Ready starts opposite to what the button should leave, so the check sees the button
        // set it.
        store->Sel_Ready = !c.sel_ready;
        store->Data_File_Path = "/data/run7.csv";
        store->Stc_File = "a.stc", store->Stc_File_Path = "/ref/a.stc";
        store->Stm_File = "b.stm", store->Stm_File_Path = "/ref/b.stm";
        (w.*c.button).click();
        settle();
        EXPECT_EQ(store->Sel_Ready, c.sel_ready);
        EXPECT_EQ(store->Data_File, c.data_kept ? "run7.csv" : "");
        EXPECT_EQ(store->Data_File_Path, c.data_kept ? "/data/run7.csv" : "");
        EXPECT_EQ(store->Stc_File + store->Stc_File_Path, c.standards_kept ? "a.stc/ref/a.stc" : "");
        EXPECT_EQ(store->Stm_File + store->Stm_File_Path, c.standards_kept ? "b.stm/ref/b.stm" : "");
        EXPECT_EQ(store->Rej_Count, 0);
        EXPECT_FALSE(forms.is_loaded<frm3_Matrix>());
        EXPECT_FALSE(forms.is_loaded<frm4_Output>());
        EXPECT_TRUE(forms.get<frm1_Settings>().visible());
        // Step 1 is unloaded so that the next case can go through Steps 2 and 3 again.
        forms.get<frm1_Settings>().unload();
        settle();
    }
}

TEST_F(Step4Window, TheFrameCloseReturnsToTheMatrixAndExitEndsTheProgram) {
    frm4_Output& w = through_step3();
    // Closing by the window frame goes back to the matrix like Back, and does not end the program.
    w.window_widget()->close();
    settle();
    EXPECT_FALSE(forms.is_loaded<frm4_Output>());
    EXPECT_TRUE(matrix().visible());
    EXPECT_FALSE(quit);

    matrix().cmdNext.click();
    settle();
    forms.get<frm4_Output>().cmdExit.click();
    EXPECT_TRUE(quit);
}

TEST_F(Step4Window, HelpOpensTheEquationsAndTheExportDocuments) {
    frm4_Output& w = open_on_fixed_results();
    store->Prog_Dir = "/prog";
    w.hlp4(4).click();
    w.hlp4(5).click();
    // Item 3 is clicked through its handler; only items 4 and 5 open a document, so exactly two
    // are opened.
    w.hlp4_Click(3);
    ASSERT_EQ(ui.opened_documents().size(), 2u);
    EXPECT_TRUE(ui.opened_documents()[0].ends_with("tvk-equ-01.pdf"));
    EXPECT_TRUE(ui.opened_documents()[1].ends_with("tvk-out.pdf"));
}

}  // namespace
}  // namespace tarvik
