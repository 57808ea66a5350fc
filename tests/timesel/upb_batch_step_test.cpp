// The step to another file of a batch, to the real 2015 Plešovice export:
// the window shows the new file's results, computed anew over the kept
// intervals, or none; never a value or a colour of the file before.

#include <QComboBox>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/base/file_io.h"
#include "core/files/settings_file.h"
#include "core/support/batch_fixture.h"
#include "core/support/skip_unless_ci.h"
#include "core/upb/recording_upb_view.h"
#include "core/upb/upb_chain.h"
#include "forms/qt_colour.h"
#include "timesel/frm2_up_view.h"
#include "timesel/upb_window_fixture.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;

class UPbBatchStep : public testing::UPbWindowTest {
protected:
    // Step 1 in mode 1 with the kit's defaults opens the master file.
    frm2_UP& open_batch(const fs::path& master) {
        frm1_Settings& step1 = start(1);
        EXPECT_TRUE(Load_Defaults_UP(*store, ui, (kit() / "Tarvik-default-UPb.def").string()));
        ui.queue_path(master.string());
        step1.cmdOpenMaster.click();
        settle();
        EXPECT_TRUE(forms.is_loaded<frm2_UP>());
        return forms.get<frm2_UP>();
    }

    // What a statistics run writes for the store's data and intervals, with
    // the window's "Show" and ratio boxes, computed on a copy.
    testing::RecordingUPbView fresh_run(frm2_UP& w) {
        auto copy = std::make_unique<DataStore>(*store);
        testing::RecordingUPbView run;
        run.show_outliers = w.chkShowSD.value() == 1;
        for (int k = 0; k < 5; ++k) run.ticked_series[k] = w.ratio_boxes[k]->value() == 1;
        ScriptedUi quiet;
        EXPECT_TRUE(Run_UPb_Chain(*copy, run, quiet));
        return run;
    }

    // The labels among the controls written, as the window shows them.
    static std::map<UPbControl, std::string> shown(frm2_UP& w, const std::map<UPbControl, std::string>& written) {
        std::map<UPbControl, std::string> captions;
        for (const auto& [control, text] : written) {
            if (const auto* label = dynamic_cast<const Label*>(&w.view().control(control))) {
                captions[control] = label->caption();
            }
        }
        return captions;
    }
};

// A step from a file with its outliers shown (and rejected) to another file
// of the batch: every control a statistics run writes shows the new file's
// value over the kept intervals, or nothing and the design background. The
// kit's zircon has U235, so its run colours the concordance box.
TEST_F(UPbBatchStep, TheNextFileShowsItsOwnResultsOrNone) {
    const fs::path exports = TARVIK_REALDATA_DIR;
    if (!fs::exists(exports / testing::kRealBatchExports[0]))
        TARVIK_SKIP_UNLESS_CI("no real exports at " TARVIK_REALDATA_DIR);
    const std::string plesovice = testing::kRealBatchExports[2];
    struct Case {
        const char* what;
        std::string first;  // "zircon": the kit's; else a real export
        bool kept, reject;
        int blank_end, sel_start, sel_end;
    };
    const Case cases[] = {
        {"91500, intervals cleared", testing::kRealBatchExports[0], false, false, 45, 60, 140},
        {"91500 rejected, intervals kept", testing::kRealBatchExports[0], true, true, 45, 60, 140},
        // 202 slices, Plešovice 150: the intervals go whatever the setting.
        {"the kit's zircon rejected, another length", "zircon", true, true, 40, 50, 190},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path folder = folder_ / ("run-" + std::to_string(++run));
        fs::create_directories(folder);
        const std::string first = c.first == "zircon" ? "zircon-1065Ma.csv" : c.first;
        fs::copy_file(c.first == "zircon" ? fs::path(zircon()) : exports / first, folder / first);
        fs::copy_file(exports / plesovice, folder / plesovice);
        const fs::path master = folder / "0-run.msf";
        write_file_atomically(
            master, testing::new_master_file_text({{first, "Std", "91500"}, {plesovice, "Std", "Plesovice"}}));
        frm2_UP& w = open_batch(master);
        store->setFormer_Sel = c.kept ? 1 : 0;
        ASSERT_EQ(store->Data_File, first);
        ASSERT_EQ(w.chkShowSD.value(), 1);  // the kit's defaults show the outliers
        mark_by_presses(w, 5, c.blank_end, c.sel_start, c.sel_end);
        const testing::RecordingUPbView before = fresh_run(w);
        ASSERT_TRUE(before.captions.count(UPbControl::lblOM));
        const auto first_captions = shown(w, before.captions);
        ASSERT_FALSE(first_captions.at(UPbControl::lbl6_8).empty());
        if (c.reject) {
            w.cmdReject.click();
            ASSERT_GT(store->Outlier_Count, 0);
            ASSERT_EQ(w.lblOM.caption(),
                      std::to_string(store->Outlier_Count) + " / " + std::to_string(c.sel_end - c.sel_start + 1));
        }
        if (c.first == "zircon") {
            ASSERT_TRUE(before.colours.count(UPbControl::lblConcord1));
            ASSERT_NE(w.lblConcord1.back_colour(), kButtonFace);
            ASSERT_TRUE(w.lblHgCorrNegative.visible());  // its Hg202 corrects Pb204 below zero
        }
        save_picture(w, std::string("upb-step2-batch-before-step-") + (c.first == "zircon" ? "zircon" : "91500") +
                            (c.reject ? "-rejected" : ""));

        // The standards phase steps to Plešovice.
        w.cmdOpenNext.click();
        settle();
        ASSERT_EQ(store->Data_File, plesovice);
        const bool intervals_kept = store->Sel_Start.has_value();
        ASSERT_EQ(intervals_kept, c.kept && c.first != "zircon");
        save_picture(w, std::string("upb-step2-batch-step-") + (intervals_kept ? "kept" : "cleared") +
                            (c.first == "zircon" ? "-from-zircon" : ""));
        // Plešovice's own columns: no mercury isotope and no U235.
        EXPECT_EQ(w.lblMeasTot.caption(), std::to_string(store->Num_Slices));
        EXPECT_EQ(w.lblDROMiso(8).caption(), "Hg");
        EXPECT_FALSE(w.chkHgCorr.enabled());
        EXPECT_FALSE(w.optConcord(0).enabled());
        EXPECT_TRUE(w.optConcord(1).value());
        if (intervals_kept) {
            // Every result is the new file's over the same intervals.
            const testing::RecordingUPbView after = fresh_run(w);
            for (const auto& [control, text] : shown(w, after.captions))
                EXPECT_EQ(text, after.captions.at(control)) << static_cast<int>(control);
            for (const auto& [control, colour] : after.colours)
                EXPECT_EQ(w.view().control(control).back_colour(), colour) << static_cast<int>(control);
            for (const UPbControl control : after.cleared_colours)
                EXPECT_EQ(w.view().control(control).back_colour(), kButtonFace) << static_cast<int>(control);
            EXPECT_EQ(w.lblHgCorrNegative.visible(), after.hg_negative_shown);
            EXPECT_NE(w.lbl6_8.caption(), first_captions.at(UPbControl::lbl6_8));
            EXPECT_EQ(w.lblMeasSel.caption(), "81");
            EXPECT_EQ(w.lblBLKtolig.caption(), "5 - 45");
        } else {
            for (const auto& [control, text] : shown(w, before.captions))
                EXPECT_EQ(text, "") << static_cast<int>(control) << " still shows " << first_captions.at(control);
            for (const auto& [control, colour] : before.colours)
                EXPECT_EQ(w.view().control(control).back_colour(), kButtonFace) << static_cast<int>(control);
            EXPECT_FALSE(w.lblHgCorrNegative.visible());
            for (Label* label : {&w.lblMeasSel, &w.lblBLKtolig, &w.lblLow, &w.lblUpp}) EXPECT_EQ(label->caption(), "");
            EXPECT_TRUE(w.pict3.canvas().commands().empty());
            EXPECT_FALSE(w.lblBeam_St.visible());
        }
        forms.get<frm2_UP>().unload();
        settle();
    }
}

// The kit's zircon (with U235) and the shared 91500 export (without) in one
// batch: each step sets up what the new file's columns decide, as opening
// the file does: the refinement's diagrams, the "X-Y plot" options and the
// outlier marker of 207/235. The diagram the user chose stays chosen.
TEST_F(UPbBatchStep, EachStepSetsUpWhatTheNewFilesColumnsDecide) {
    const fs::path exports = TARVIK_REALDATA_DIR;
    const std::string export_91500 = testing::kRealBatchExports[0];
    if (!fs::exists(exports / export_91500)) TARVIK_SKIP_UNLESS_CI("no real exports at " TARVIK_REALDATA_DIR);
    const fs::path folder = folder_ / "u235";
    fs::create_directories(folder);
    fs::copy_file(zircon(), folder / "zircon-1065Ma.csv");
    fs::copy_file(exports / export_91500, folder / export_91500);
    const fs::path master = folder / "0-u235.msf";
    write_file_atomically(master, testing::new_master_file_text(
                                      {{"zircon-1065Ma.csv", "Std", "91500"}, {export_91500, "Std", "91500"}}));
    frm2_UP& w = open_batch(master);
    const auto expect_diagrams = [&w](const std::vector<std::string>& offered, const std::string& chosen) {
        std::vector<std::string> entries;
        for (int k = 0; k < w.Combo7.list_count(); ++k) entries.push_back(w.Combo7.list(k));
        EXPECT_EQ(entries, offered);
        EXPECT_EQ(w.Combo7.text(), chosen);
        const bool wetherill = offered.front() == "Wetherill";
        EXPECT_EQ(w.optConcord(0).enabled(), wetherill);
        if (!wetherill) {
            EXPECT_TRUE(w.optConcord(1).value());
        }
        EXPECT_EQ(w.Shape2.visible(), wetherill);  // the kit's defaults test 207/235
    };
    const auto step = [&](CommandButton& button, const std::string& file) {
        button.click();
        settle();
        ASSERT_EQ(store->Data_File, file);
        EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();
    };
    ASSERT_EQ(store->Data_File, "zircon-1065Ma.csv");
    expect_diagrams({"Wetherill", "Tera-Wasserburg"}, "Wetherill");

    step(w.cmdOpenNext, export_91500);
    expect_diagrams({"Tera-Wasserburg"}, "Tera-Wasserburg");
    save_picture(w, "upb-step2-batch-step-to-91500-without-u235");
    step(w.cmdOpenPrev, "zircon-1065Ma.csv");
    expect_diagrams({"Wetherill", "Tera-Wasserburg"}, "Wetherill");

    // The user picks the only entry on the file without U235: Tera-Wasserburg
    // it is, also for the file with U235 after it.
    step(w.cmdOpenNext, export_91500);
    emit static_cast<QComboBox*>(w.Combo7.widget())->activated(0);
    EXPECT_EQ(store->setBzzPlot, Value(1));
    step(w.cmdOpenPrev, "zircon-1065Ma.csv");
    expect_diagrams({"Wetherill", "Tera-Wasserburg"}, "Tera-Wasserburg");
}

}  // namespace
}  // namespace tarvik
