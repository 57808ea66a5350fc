// The sequence panel of the U-Pb window in a batch opened from Step 1: the
// save buttons store the shown row and step through the phase, the open
// buttons only step, both ask before wrapping around; a file that cannot be
// used stops the stepping with the save buttons disabled; the table and
// drift buttons open their windows.

#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/base/file_io.h"
#include "core/base/number_text.h"
#include "core/files/master_file.h"
#include "core/sequence/master_row.h"
#include "core/store/master_fields.h"
#include "core/support/batch_fixture.h"
#include "core/support/master_file_records.h"
#include "core/support/skip_unless_ci.h"
#include "core/upb/stats_origin.h"
#include "forms/window_layout_check.h"
#include "output/frm_aver_conc.h"
#include "sequence/file_list_presses.h"
#include "sequence/frm_chose_dir.h"
#include "sequence/frm_drift.h"
#include "sequence/frm_file_list.h"
#include "setup/frm_hg_isot.h"
#include "setup/frm_missing_upb.h"
#include "timesel/upb_batch_fixture.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;

class UPbBatchButtons : public testing::UPbBatchTest {};

TEST_F(UPbBatchButtons, SavesStoreEachStandardOnceAndReachTheInterpolation) {
    frm2_UP& w = open_batch(write_batch({{"std-1.csv", "Std", "91500"},
                                         {"sample-2.csv", "", "GJ-1"},
                                         {"std-3.csv", "Std", "91500"}},
                                        "0003/0000/0002/0000"));
    EXPECT_EQ(store->Seq_Index, 1);
    EXPECT_EQ(w.lblPos.caption(), "1 of 3");
    EXPECT_EQ(w.lblStdFiNum.caption(), "2 / 0 done");
    EXPECT_FALSE(w.cmdSaveAnd(1).enabled());

    mark_and_run(w);
    ASSERT_TRUE(w.cmdSaveAnd(1).enabled());
    w.cmdSaveAnd(1).click();
    // Row 1 stored and written; the sample row passed over.
    EXPECT_TRUE(store->master(1, 11).is_number());
    EXPECT_EQ(store->master(1, 23), Value("3 May. 2026"));
    EXPECT_EQ(store->master(1, 24), Value("5 to 40"));
    EXPECT_EQ(store->master(1, 25), Value("50 to 190"));
    EXPECT_TRUE(master_bytes().starts_with("\"0003/0000/0002/0001\""));
    EXPECT_EQ(store->Seq_Index, 3);
    EXPECT_EQ(store->Data_File, "std-3.csv");
    EXPECT_EQ(w.lblmicsoda.caption(), "  std-3.csv  ");
    EXPECT_EQ(w.lblPos.caption(), "3 of 3");
    EXPECT_EQ(w.lblStdFiNum.caption(), "2 / 1 done");
    EXPECT_FALSE(w.cmdInterpolation.visible());

    // The last standard: past the end, Yes goes on from the first.
    mark_and_run(w);
    ui.queue_answer(MsgAnswer::Yes);
    w.cmdSaveAnd(1).click();
    EXPECT_EQ(questions(), (std::vector<std::string>{"This is the last standard file. Process the first one?"}));
    EXPECT_EQ(store->Seq_Index, 1);
    EXPECT_EQ(store->Master_State, 2);
    EXPECT_EQ(w.lblStdFiNum.caption(), "2 / ALL DONE");
    EXPECT_EQ(w.lblPos.caption(), "1 of 3  (processed)");
    EXPECT_TRUE(w.cmdInterpolation.visible());
    EXPECT_EQ(w.cmdInterpolation.width(), 7215);
    save_picture(w, "upb_window_batch_all_standards_done");

    // Stored again: counted once. No to the question keeps the shown row.
    mark_and_run(w);
    ui.queue_answer(MsgAnswer::No);
    w.cmdSaveAnd(0).click();
    ASSERT_FALSE(questions().empty());
    EXPECT_EQ(questions().back(), "This is the first standard file. Process the last one?");
    EXPECT_EQ(store->Seq_Index, 1);
    EXPECT_EQ(store->Num_Std_Done, 2);
    EXPECT_EQ(store->Num_Done, 0);
    EXPECT_TRUE(master_bytes().starts_with("\"0003/0000/0002/0002\""));

    // A refused run leaves statistics of another selection: nothing is saved.
    const std::string before = master_bytes();
    const std::size_t asked = questions().size();
    mark(w, 5, 5, 50, 190);
    w.draw_UPratio();
    w.cmdSaveAnd(1).click();
    ASSERT_FALSE(ui.message_texts().empty());
    EXPECT_EQ(ui.message_texts().back(), kStaleResultsMessage);
    EXPECT_EQ(master_bytes(), before);
    EXPECT_EQ(questions().size(), asked);
    EXPECT_EQ(store->Seq_Index, 1);

    w.cmdInterpolation.click();
    settle();
    ASSERT_TRUE(forms.is_loaded<frm_drift>());
    EXPECT_TRUE(forms.get<frm_drift>().visible());
    EXPECT_EQ(forms.get<frm_drift>().caption(), "Drift plot of batch.msf");
    EXPECT_TRUE(w.visible());
}

// A window with one of its menus dropped down, as the user sees it, saved as a picture.
void save_menu_picture(Form& window, Menu& menu, const std::string& name) {
    QMenuBar& bar = window.menu_bar();
    const QPoint below = bar.actionGeometry(menu.qmenu().menuAction()).bottomLeft();
    menu.qmenu().popup(bar.mapToGlobal(below));
    QCoreApplication::processEvents();
    QPixmap picture = window.window_widget()->grab();
    QPainter painter(&picture);
    painter.drawPixmap(bar.mapTo(window.window_widget(), below), menu.qmenu().grab());
    painter.end();
    menu.qmenu().hide();
    const fs::path folder = TARVIK_PICTURE_DIR;
    fs::create_directories(folder);
    EXPECT_TRUE(picture.save(QString::fromStdString((folder / (name + ".png")).string()), "PNG")) << name;
}

// The batch panel and what it holds: whole, clear of each other.
void expect_panel_whole(frm2_UP& w, const std::string& state) {
    const testing::LayoutFaults faults = testing::panel_faults(*w.pictSeq.widget(), "pictSeq");
    EXPECT_EQ(faults.count(), 0) << state << ":" << faults.report();
}

// The batch start from Step 1's menu in the U-Pb mode, on the three 2015
// zircon exports and a master file made in the file list, through Process
// to ALL DONE. A save that the user ends with No at the end of its phase
// shows what it stored: the counts, the row processed and, after the last
// standard, the interpolation.
TEST_F(UPbBatchButtons, TheMenusBatchStartRunsToAllDoneAndANoShowsWhatWasStored) {
    const fs::path exports = TARVIK_REALDATA_DIR;
    if (!fs::exists(exports / testing::kRealBatchExports[0]))
        TARVIK_SKIP_UNLESS_CI("no real exports at " + exports.string());
    const fs::path folder = folder_ / "zircon";
    fs::create_directories(folder);
    for (const char* name : testing::kRealBatchExports) fs::copy_file(exports / name, folder / name);
    frm1_Settings& step1 = start(1);
    ui.set_local_time(testing::kBatchDay);
    ui.queue_path((kit() / "Tarvik-default-UPb.def").string());
    step1.mnuDefaultItem(0).click();

    step1.cmdCreate.click();
    settle();
    frm_FileList& list = forms.get<frm_FileList>();
    ASSERT_TRUE(list.Dir1.set_path(folder.string()));
    list.Combo2.set_text("1");
    list.cmdReOrd.click();
    testing::choose_listed_standard(list, 1, "91500");
    testing::choose_listed_standard(list, 3, "Plesovice");
    ui.queue_path((folder / "0-zircon.msf").string());
    list.cmdSave.click();
    list.cmdClose.click();
    settle();

    step1.show();
    settle();
    save_menu_picture(step1, step1.mnuSettings, "step1-mode-1-settings-menu");
    step1.mnuSettingsItem(3).click();
    settle();
    frm_ChoseDir& start_window = forms.get<frm_ChoseDir>();
    ASSERT_TRUE(start_window.Dir1.set_path(folder.string()));
    start_window.cmdOK.click();
    save_picture(start_window, "frm_ChoseDir-batch-from-mode-1-menu");
    start_window.cmdProc.click();
    settle();
    ASSERT_TRUE(forms.is_loaded<frm2_UP>());
    frm2_UP& w = forms.get<frm2_UP>();
    ASSERT_EQ(store->Data_File, testing::kRealBatchExports[0]);

    mark_by_presses(w, 5, 45, 60, 140);
    w.cmdSaveAnd(1).click();
    ASSERT_EQ(store->Data_File, testing::kRealBatchExports[2]);
    mark_by_presses(w, 5, 45, 60, 140);
    ui.queue_answer(MsgAnswer::No);
    w.cmdSaveAnd(1).click();
    EXPECT_EQ(questions(), (std::vector<std::string>{"This is the last standard file. Process the first one?"}));
    EXPECT_TRUE(master_bytes().starts_with("\"0003/0000/0002/0002\""));
    EXPECT_EQ(store->Data_File, testing::kRealBatchExports[2]);
    EXPECT_EQ(w.lblPos.caption(), "3 of 3  (processed)");
    EXPECT_EQ(w.lblStdFiNum.caption(), "2 / ALL DONE");
    EXPECT_EQ(w.lblSamFiNum.caption(), "1");
    EXPECT_EQ(store->Master_State, 2);
    EXPECT_TRUE(w.cmdInterpolation.visible());
    EXPECT_EQ(w.cmdInterpolation.width(), 7215);
    expect_panel_whole(w, "batch panel after No");
    save_picture(w, "upb-step2-batch-after-no-at-the-last-standard");

    accept_drift(w);
    ASSERT_EQ(store->Master_State, 3);

    w.cmdOpenPrev.click();
    ASSERT_EQ(store->Data_File, testing::kRealBatchExports[1]);
    mark_by_presses(w, 5, 45, 60, 140);
    ui.queue_answer(MsgAnswer::No);
    w.cmdSaveAnd(1).click();
    ASSERT_FALSE(questions().empty());
    EXPECT_EQ(questions().back(), "This is the last sample file. Process the first one?");
    EXPECT_TRUE(master_bytes().starts_with("\"0003/0003/0002/0002\""));
    EXPECT_EQ(w.lblPos.caption(), "2 of 3  (processed)");
    EXPECT_EQ(w.lblStdFiNum.caption(), "2 / ALL DONE");
    EXPECT_EQ(w.lblSamFiNum.caption(), "1 / ALL DONE");
    EXPECT_TRUE(w.cmdPlot.enabled());
    EXPECT_FALSE(w.cmdInterpolation.visible());
    expect_panel_whole(w, "batch panel at ALL DONE");
    save_picture(w, "upb-step2-batch-all-done");
    EXPECT_EQ(ui.message_texts().size(), questions().size()) << ui.message_texts().front();
}

// Std, sample, Std in the standards phase: the file list opens the sample,
// and marking its intervals leaves both saves disabled (the copy of the
// results stays offered); no standard is counted for it.
TEST_F(UPbBatchButtons, MarkingASampleInTheStandardsPhaseLeavesItsSavesDisabled) {
    const fs::path real = fs::path(TARVIK_REALDATA_DIR) / testing::kRealBatchExports[1];
    if (!fs::exists(real)) TARVIK_SKIP_UNLESS_CI("no real exports at " + real.string());
    fs::copy_file(real, folder_ / "data" / "gj1.csv");
    for (const char* sample : {"sample-2.csv", "gj1.csv"}) {
        SCOPED_TRACE(sample);
        const std::vector<testing::BatchRow> rows = {
            {"std-1.csv", "Std", "91500"}, {sample, "", "GJ-1"}, {"std-3.csv", "Std", "91500"}};
        frm2_UP& w = open_batch(write_batch(rows, "0003/0000/0002/0000"));
        w.cmdOpenSeq.click();
        settle();
        frm_FileList& list = forms.get<frm_FileList>();
        list.FlexGrid2.set_row(2);
        list.FlexGrid2.set_col(1);
        list.FlexGrid2_DblClick();
        settle();
        ASSERT_EQ(store->Seq_Index, 2);
        ASSERT_EQ(store->Data_File, sample);
        ASSERT_EQ(store->Master_State, 1);
        EXPECT_EQ(w.lblRizsa(3).caption(), "Sequential processing of standard files");

        mark_by_presses(w, 5, 40, 65, 130);
        ASSERT_TRUE(statistics_current(*store));
        EXPECT_FALSE(w.cmdSaveAnd(0).enabled());
        EXPECT_FALSE(w.cmdSaveAnd(1).enabled());
        EXPECT_TRUE(w.cmdCopyMas.enabled());
        const std::string shown = sample;
        save_picture(w, "upb-step2-sample-in-standards-phase-" + shown.substr(0, shown.size() - 4));
        w.cmdSaveAnd(1).click();
        EXPECT_EQ(store->Num_Std_Done, 0);
        EXPECT_EQ(store->Seq_Index, 2);
        EXPECT_TRUE(field_is_empty(store->master(2, 11)));
        EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();
        w.unload();
        settle();
        ui = ScriptedUi();
    }
}

TEST_F(UPbBatchButtons, SamplesPhaseWrapsAroundOnYesAndStaysOnNo) {
    // Samples in rows 3, 5 and 8 of 10; the drift accepted.
    std::vector<testing::BatchRow> rows;
    for (int row = 1; row <= 10; ++row) {
        const bool sample = row == 3 || row == 5 || row == 8;
        rows.push_back({(sample ? "z-" : "s-") + std::to_string(row) + (sample ? ".csv" : ".dat"),
                        sample ? "" : "Std", sample ? "" : "91500", "0.98", "1.01"});
    }
    frm2_UP& w = open_batch(write_batch(rows, "0010/0007/0007/0007"));
    ASSERT_EQ(store->Master_State, 3);
    EXPECT_EQ(store->Seq_Index, 3);
    EXPECT_TRUE(w.cmdPlot.enabled());

    ui.queue_answer(MsgAnswer::Yes);
    w.cmdOpenPrev.click();
    EXPECT_EQ(questions(), (std::vector<std::string>{"This is the first sample file. Process the last one?"}));
    EXPECT_EQ(store->Seq_Index, 8);
    EXPECT_EQ(store->Data_File, "z-8.csv");
    EXPECT_EQ(w.lblPos.caption(), "8 of 10");
    EXPECT_EQ(w.lblRizsa(3).caption(), "Sequential processing of sample files");

    ui.queue_answer(MsgAnswer::No);
    w.cmdOpenNext.click();
    ASSERT_FALSE(questions().empty());
    EXPECT_EQ(questions().back(), "This is the last sample file. Process the first one?");
    EXPECT_EQ(store->Seq_Index, 8);

    // The next save writes the shown row, with its corrected ratios.
    mark_and_run(w);
    w.cmdPlot.set_enabled(false);
    ui.queue_answer(MsgAnswer::No);
    w.cmdSaveAnd(1).click();
    ASSERT_TRUE(store->master(8, 11).is_number());
    EXPECT_EQ(store->master(8, 14), Value(round_half_even(store->master(8, 11).num() * 0.98, 5)));
    EXPECT_EQ(store->master(8, 16), Value(round_half_even(store->master(8, 13).num() * 1.01, 5)));
    EXPECT_TRUE(w.cmdPlot.enabled());
    EXPECT_EQ(store->Seq_Index, 8);
    EXPECT_TRUE(master_bytes().starts_with("\"0010/0008/0007/0007\""));

    w.cmdPlot.click();
    settle();
    ASSERT_TRUE(forms.is_loaded<frm_drift>());
    EXPECT_FALSE(forms.get<frm_drift>().cmdAccept.enabled());
}

TEST_F(UPbBatchButtons, AFileThatCannotBeUsedStopsTheStepWithTheSavesDisabled) {
    data_file("no-pb207.csv", csv_export({"Hg202", "Pb204", "Pb206", "Pb208", "Th232", "U235", "U238"}));
    data_file("two-hg.csv", csv_export({"Hg200", "Hg202", "Pb204", "Pb206", "Pb207", "Pb208", "Th232", "U235", "U238"}));
    frm2_UP& w = open_batch(write_batch({{"std-1.csv", "Std", "91500"},
                                         {"notes.doc", "Std", "91500"},
                                         {"no-pb207.csv", "Std", "91500"},
                                         {"two-hg.csv", "Std", "91500"}},
                                        "0004/0000/0004/0000"));
    const std::string before = master_bytes();
    const auto saves_disabled = [&w] { return !w.cmdSaveAnd(0).enabled() && !w.cmdSaveAnd(1).enabled(); };
    mark_and_run(w);
    ASSERT_TRUE(w.cmdSaveAnd(1).enabled());

    // An unknown ending: its message, the row shown without data.
    w.cmdOpenNext.click();
    EXPECT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(w.lblPos.caption(), "2 of 4");
    EXPECT_TRUE(store->Data_File.empty());
    EXPECT_TRUE(saves_disabled());

    // No Pb207: the missing-isotope window.
    w.cmdOpenNext.click();
    settle();
    EXPECT_TRUE(forms.get<frm_Missing_UPb>().visible());
    EXPECT_TRUE(saves_disabled());

    // Two mercury isotopes: the choice, asked for this file.
    forms.get<frm_Missing_UPb>().hide();
    w.cmdOpenNext.click();
    settle();
    EXPECT_EQ(store->Seq_Index, 4);
    EXPECT_TRUE(forms.is_loaded<frm_Hg_isot>() && forms.get<frm_Hg_isot>().visible());
    EXPECT_TRUE(saves_disabled());

    EXPECT_TRUE(field_is_empty(store->master(1, 11)));
    EXPECT_EQ(store->Num_Std_Done, 0);
    EXPECT_EQ(master_bytes(), before);
}

TEST_F(UPbBatchButtons, OpenAndTableShowTheMasterFileInTheFileList) {
    frm2_UP& w = open_batch(write_batch({{"std-1.csv", "Std", "91500"}, {"std-2.csv", "Std", "91500"}},
                                        "0002/0000/0002/0000"));
    struct Case {
        CommandButton* button;
        int list_mode;
        const char* heading;
    };
    for (const Case& c : {Case{&w.cmdOpenSeq, 1, " Open selected file by double click on file name "},
                          Case{&w.cmdShowTab, 2, " Content of the master file "}}) {
        SCOPED_TRACE(c.list_mode);
        c.button->click();
        settle();
        EXPECT_EQ(store->List_Mode, c.list_mode);
        frm_FileList& list = forms.get<frm_FileList>();
        EXPECT_TRUE(list.visible());
        EXPECT_EQ(list.lblRizsa(3).caption(), c.heading);
        EXPECT_EQ(list.FlexGrid2.text_matrix(2, 0), "std-2.csv");
        EXPECT_TRUE(w.visible());
        list.unload();
        settle();
    }
}

// With a rejection in force, a double click shows the concentrations of the
// selection and leaves the U-Pb statistics: "Copy results" and the stored
// row read what they read before it.
TEST_F(UPbBatchButtons, ADoubleClickLeavesWhatCopyAndSaveRead) {
    const fs::path real = fs::path(TARVIK_REALDATA_DIR) / testing::kRealBatchExports[0];
    if (!fs::exists(real)) TARVIK_SKIP_UNLESS_CI("no real exports at " + real.string());
    struct Case {
        const char* name;  // the zircon's copy, or the real 91500
        int blank_start, blank_end, sel_start, sel_end;
    };
    const Case cases[] = {{"zircon.csv", 5, 40, 50, 190}, {"91500.csv", 5, 45, 60, 140}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = c.name;
        if (name == "91500.csv") fs::copy_file(real, folder_ / "data" / name, fs::copy_options::overwrite_existing);
        frm2_UP& w = open_batch(write_batch({{name, "Std", "91500"}, {name, "Std", "91500"}}, "0002/0000/0002/0000"));
        mark(w, c.blank_start, c.blank_end, c.sel_start, c.sel_end);
        reactivate(w);
        w.cmdReject.click();
        ASSERT_TRUE(store->Reject_Outliers);
        ASSERT_LT(store->Kept_Count, store->Sel_Count);
        const auto copy_results = [&w, this] {
            w.cmdCopyMas.click();
            return ui.clipboard_text();
        };
        const std::string copied = copy_results();
        auto expected = std::make_unique<DataStore>(*store);
        Fill_Master_Row(*expected, 1, testing::kBatchDay);

        QWidget* panel = w.pictRightSide.widget();
        QMouseEvent dbl(QEvent::MouseButtonDblClick, QPoint(2, 2), panel->mapToGlobal(QPoint(2, 2)), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(panel, &dbl);
        settle();
        ASSERT_TRUE(forms.is_loaded<frm_AverConc>());
        EXPECT_TRUE(statistics_current(*store));
        EXPECT_EQ(copy_results(), copied);
        save_picture(w, "upb-step2-double-click-" + name.substr(0, name.size() - 4));

        w.cmdSaveAnd(1).click();
        for (int field = 11; field <= 63; ++field)
            EXPECT_EQ(store->master(1, field), expected->master(1, field)) << field;
        EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();
        forms.get<frm_AverConc>().unload();
        w.unload();
        settle();
        ui = ScriptedUi();
    }
}

// At factor 1 every slice of a short selection is an outlier of some
// series: with all of them rejected there is no mean, so the ratios, the
// average count rates and their master fields 32-47 have no value ("---"),
// and the concordance box gives no verdict.
TEST_F(UPbBatchButtons, WithEverySelectedSliceRejectedTheCountRatesHaveNoValue) {
    const fs::path real = fs::path(TARVIK_REALDATA_DIR) / testing::kRealBatchExports[0];
    if (!fs::exists(real)) TARVIK_SKIP_UNLESS_CI("no real exports at " + real.string());
    struct Case {
        const char* name;  // the zircon's copy, or the real 91500
        int sel_start, sel_end;
    };
    const Case cases[] = {{"zircon.csv", 51, 53}, {"91500.csv", 84, 87}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = c.name;
        if (name == "91500.csv") fs::copy_file(real, folder_ / "data" / name, fs::copy_options::overwrite_existing);
        frm2_UP& w = open_batch(write_batch({{name, "Std", "91500"}, {name, "Std", "91500"}}, "0002/0000/0002/0000"));
        mark(w, 5, 40, c.sel_start, c.sel_end);
        reactivate(w);
        w.txtSD.set_text("1");
        type_key(w.txtSD, 13);
        w.cmdReject.click();
        ASSERT_EQ(store->Kept_Count, 0);
        for (Label* label : {&w.lbl6_8, &w.lbl7_6, &w.lbl238, &w.lbl206, &w.lbl207, &w.lbl208, &w.lbl238LoD})
            EXPECT_EQ(label->caption(), "---") << label->caption();
        EXPECT_EQ(w.lblConcord1.caption(), "n. d.");
        save_picture(w, "upb-step2-every-slice-rejected-" + name.substr(0, name.size() - 4));

        ASSERT_TRUE(w.cmdSaveAnd(1).enabled());
        w.cmdSaveAnd(1).click();
        const std::array<int, 8> columns = {store->Pos_U238,  store->Pos_U235,  store->Pos_Th232, store->Pos_Pb208,
                                            store->Pos_Pb207, store->Pos_Pb206, store->Pos_Pb204, store->Pos_Hgused};
        for (int k = 0; k < 8; ++k) {
            SCOPED_TRACE(k);
            const Value expected = columns[static_cast<std::size_t>(k)] > 0 ? Value("---") : Value(0.0);
            EXPECT_EQ(store->master(1, 32 + k), expected);
            EXPECT_EQ(store->master(1, 40 + k), expected);
        }
        w.unload();
        settle();
        ui = ScriptedUi();
    }
}

// The three real 2015 zircon exports, 91500 and Plesovice the standards,
// GJ-1 the sample between them or after both: every standard is stored,
// the drift accepted, the sample stored and corrected, and both counts end
// "ALL DONE".
TEST_F(UPbBatchButtons, TheRealZirconBatchIsStoredDriftCorrectedAndItsSampleCorrected) {
    const fs::path exports = TARVIK_REALDATA_DIR;
    if (!fs::exists(exports / testing::kRealBatchExports[0]))
        TARVIK_SKIP_UNLESS_CI("no real exports at " + exports.string());
    struct Order {
        const char* name;
        std::vector<testing::ListedRow> rows;
        int sample_row;
        double corrected_within;  // of GJ-1's certified 206Pb/238U
    };
    const testing::ListedRow std_91500 = {testing::kRealBatchExports[0], "Std", "91500"};
    const testing::ListedRow sample = {testing::kRealBatchExports[1], "", "GJ-1"};
    const testing::ListedRow std_ple = {testing::kRealBatchExports[2], "Std", "Plesovice"};
    const Order orders[] = {
        {"the sample between the standards", {std_91500, sample, std_ple}, 2, 0.04},
        // Beyond the last standard the drift line extrapolates.
        {"the sample after both standards", {std_91500, std_ple, sample}, 3, 0.05},
    };
    for (const Order& order : orders) {
        SCOPED_TRACE(order.name);
        const fs::path folder = folder_ / (order.sample_row == 2 ? "run2015" : "run2015b");
        fs::create_directories(folder);
        frm2_UP& w = open_batch(testing::write_real_batch(exports, folder, order.rows).string());
        ASSERT_EQ(store->Data_File, testing::kRealBatchExports[0]);
        const auto mark_real = [&] {
            mark(w, 5, 40, 65, 130);
            reactivate(w);
            ASSERT_TRUE(w.cmdSaveAnd(1).enabled());
        };

        mark_real();
        w.cmdSaveAnd(1).click();
        ASSERT_EQ(store->Data_File, testing::kRealBatchExports[2]);
        EXPECT_EQ(w.lblStdFiNum.caption(), "2 / 1 done");
        mark_real();
        ui.queue_answer(MsgAnswer::Yes);
        w.cmdSaveAnd(1).click();
        ASSERT_EQ(store->Master_State, 2);
        EXPECT_EQ(w.lblStdFiNum.caption(), "2 / ALL DONE");

        accept_drift(w);
        EXPECT_FALSE(forms.is_loaded<frm_drift>());
        ASSERT_EQ(store->Master_State, 3);

        w.cmdOpenNext.click();
        ASSERT_EQ(store->Data_File, testing::kRealBatchExports[1]);
        ASSERT_EQ(store->Seq_Index, order.sample_row);
        mark_real();
        ui.queue_answer(MsgAnswer::Yes);  // the only sample again: shown stored
        w.cmdSaveAnd(1).click();
        ASSERT_FALSE(questions().empty());
        EXPECT_EQ(questions().back(), "This is the last sample file. Process the first one?");
        EXPECT_EQ(w.lblSamFiNum.caption(), "1 / ALL DONE");
        EXPECT_EQ(w.lblStdFiNum.caption(), "2 / ALL DONE");
        EXPECT_EQ(w.lblPos.caption(), std::to_string(order.sample_row) + " of 3  (processed)");

        // Every row evaluated. GJ-1 against its certified 206Pb/238U,
        // 0.097663: the measured ratio lies far off, the corrected one close.
        for (int row = 1; row <= 3; ++row) EXPECT_TRUE(store->master(row, 11).is_number()) << row;
        const double measured = store->master(order.sample_row, 11).num();
        const double corrected = store->master(order.sample_row, 14).num();
        EXPECT_GT(measured / 0.097663, 1.1) << measured;
        EXPECT_NEAR(corrected / 0.097663, 1.0, order.corrected_within) << corrected;

        // The file on disk holds every stored field.
        auto on_disk = std::make_unique<DataStore>();
        ASSERT_TRUE(Load_Master_File(*on_disk, ui, store->Master_File));
        EXPECT_EQ(on_disk->Master_Head[0], Value("0003/0003/0002/0002"));
        for (int row = 1; row <= 3; ++row)
            for (int field = 0; field < kMasterFields; ++field)
                EXPECT_EQ(on_disk->master(row, field), store->master(row, field)) << row << ", " << field;
        save_picture(w, std::string("upb-step2-real-batch-") + (order.sample_row == 2 ? "between" : "after"));
        w.unload();
        settle();
        ui = ScriptedUi();
    }
}

}  // namespace
}  // namespace tarvik
