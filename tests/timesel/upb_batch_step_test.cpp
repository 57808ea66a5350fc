// The step to another file of a batch on the real 2015 zircon exports: the
// window shows the new file's results, computed anew over the kept
// intervals, or none; never a value of the file before.

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "core/files/settings_file.h"
#include "core/support/batch_fixture.h"
#include "core/support/skip_unless_ci.h"
#include "core/upb/calc_express_up.h"
#include "core/upb/recording_upb_view.h"
#include "timesel/frm2_up_view.h"
#include "timesel/upb_window_fixture.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;

class UPbBatchStep : public testing::UPbWindowTest {
protected:
    frm2_UP& open_real_batch(const std::string& run) {
        const fs::path folder = folder_ / run;
        fs::create_directories(folder);
        frm1_Settings& step1 = start(1);
        EXPECT_TRUE(Load_Defaults_UP(*store, ui, (kit() / "Tarvik-default-UPb.def").string()));
        ui.queue_path(testing::write_real_batch(TARVIK_REALDATA_DIR, folder).string());
        step1.cmdOpenMaster.click();
        settle();
        EXPECT_TRUE(forms.is_loaded<frm2_UP>());
        return forms.get<frm2_UP>();
    }

    // What the statistics write for the store's data and intervals, computed on a copy.
    std::map<UPbControl, std::string> fresh_captions() {
        auto copy = std::make_unique<DataStore>(*store);
        testing::RecordingUPbView view;
        ScriptedUi quiet;
        EXPECT_TRUE(calc_express_UP(*copy, view, quiet));
        return view.captions;
    }

    // The labels among them, as the window shows them.
    static std::map<UPbControl, std::string> shown(frm2_UP& w, const std::map<UPbControl, std::string>& written) {
        std::map<UPbControl, std::string> captions;
        for (const auto& [control, text] : written)
            if (const auto* label = dynamic_cast<const Label*>(&w.view().control(control)))
                captions[control] = label->caption();
        return captions;
    }
};

TEST_F(UPbBatchStep, TheNextFileShowsItsOwnResultsOrNone) {
    if (!fs::exists(fs::path(TARVIK_REALDATA_DIR) / testing::kRealBatchExports[0]))
        TARVIK_SKIP_UNLESS_CI("no real exports at " TARVIK_REALDATA_DIR);
    for (const bool kept : {false, true}) {
        SCOPED_TRACE(kept ? "intervals kept" : "intervals cleared");
        frm2_UP& w = open_real_batch(kept ? "kept" : "cleared");
        store->setFormer_Sel = kept ? 1 : 0;
        ASSERT_EQ(store->Data_File, testing::kRealBatchExports[0]);
        mark(w, 5, 45, 60, 140);
        reactivate(w);
        const auto written = fresh_captions();
        const auto glass_captions = shown(w, written);
        ASSERT_FALSE(glass_captions.at(UPbControl::lbl6_8).empty());

        // The standards phase steps from 91500 to Plešovice.
        w.cmdOpenNext.click();
        settle();
        ASSERT_EQ(store->Data_File, testing::kRealBatchExports[2]);
        save_picture(w, std::string("upb-step2-batch-step-") + (kept ? "kept" : "cleared"));
        if (kept) {
            // Every result is the new file's over the same intervals.
            const auto plesovice = fresh_captions();
            for (const auto& [control, text] : shown(w, plesovice))
                EXPECT_EQ(text, plesovice.at(control)) << static_cast<int>(control);
            EXPECT_NE(w.lbl6_8.caption(), glass_captions.at(UPbControl::lbl6_8));
            EXPECT_EQ(w.lblMeasSel.caption(), "81");
            EXPECT_EQ(w.lblBLKtolig.caption(), "5 - 45");
        } else {
            for (const auto& [control, text] : shown(w, written))
                EXPECT_EQ(text, "") << static_cast<int>(control) << " still shows " << glass_captions.at(control);
            for (Label* label : {&w.lblMeasSel, &w.lblBLKtolig, &w.lblLow, &w.lblUpp}) EXPECT_EQ(label->caption(), "");
            EXPECT_TRUE(w.pict3.canvas().commands().empty());
            EXPECT_FALSE(w.lblBeam_St.visible());
        }
        forms.get<frm2_UP>().unload();
        settle();
    }
}

}  // namespace
}  // namespace tarvik
