// The layout check of the U-Pb road on real exports and on the start kit's
// zircon: the Step 2 window walked as a user walks it, and the windows of a
// batch of the three 2015 zircons (the file list, the window at the batch's
// start, the master file's table, the drift window). Each state is reached as
// the user reaches it, checked whole and saved as a picture.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/support/batch_fixture.h"
#include "core/support/skip_unless_ci.h"
#include "forms/window_layout_check.h"
#include "layout/road_export.h"
#include "layout/step2_rules.h"
#include "sequence/frm_drift.h"
#include "sequence/frm_file_list.h"
#include "timesel/upb_window_fixture.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;

using testing::RoadExport;

// The widest means, errors and count rates at hand: the Element's 91500 read
// as a CSV export, its blank marked after the signal, and the 2023 NIST 612
// with its seven-digit count rates and Hg.
const RoadExport kUPbExports[] = {
    {"zircon-91500", "agilent_cps_2015_91500_spot9.csv", false, 5, 40, 65, 130},
    {"zircon-GJ1", "agilent_cps_2015_GJ1_spot9.csv", false, 5, 40, 65, 130},
    {"zircon-Plesovice", "agilent_cps_2015_Plesovice_spot9.csv", false, 5, 40, 65, 130},
    {"glass-NIST610", "agilent_cps_2015_NIST610_spot9.csv", false, 5, 40, 65, 130},
    {"kit-zircon", "zircon-1065Ma.csv", true, 5, 40, 50, 190},
    {.name = "sector-field-91500",
     .file = "element_fin2_2021_91500_spot02.FIN2",
     .in_kit = false,
     .blank_start = 390,
     .blank_end = 399,
     .sel_start = 100,
     .sel_end = 389,
     .names_line = 8,
     .data_line = 9},
    {"glass-NIST612-2023", "agilent_cps_2023_NIST612_spot2.csv", false, 5, 70, 85, 165},
};

testing::LayoutRules upb_rules(const Form& window) {
    return testing::upb_step2_rules(static_cast<const frm2_UP&>(window));
}

class UPbRoadLayout : public testing::UPbWindowTest {
protected:
    void check(const Form& window, const std::string& name, const testing::LayoutRules& rules) {
        look_at(window, "layout-" + name, rules);
    }
};

// The Step 2 window walked as a user walks it: the export chosen in Step 1,
// the blank and the signal marked by presses on the plots, the end moved to
// the last slices, a refinement and its acceptance. The window is checked
// whole after each statistics run and after the refinement; nothing
// activates it again.
class UPbStep2Layout : public UPbRoadLayout, public ::testing::WithParamInterface<RoadExport> {
protected:
    fs::path path_of(const RoadExport& e) const {
        return e.in_kit ? kit() / e.file : fs::path(TARVIK_REALDATA_DIR) / e.file;
    }

    frm2_UP& open(const RoadExport& e) {
        std::string opened = path_of(e).string();
        if (e.names_line != 0) {
            opened = (folder_ / "data" / (path_of(e).stem().string() + ".csv")).string();
            fs::copy_file(path_of(e), opened);
        }
        return open_upb(opened, [&] {
            if (e.names_line == 0) return;
            store->setCSVisoLINE = e.names_line;
            store->setCSVdatLINE = e.data_line;
        });
    }

    void check_state(frm2_UP& w, const std::string& state) {
        check(w, state + "-" + GetParam().name, upb_rules(w));
    }
};

TEST_P(UPbStep2Layout, EveryStateOfTheWalkIsWhole) {
    const RoadExport& e = GetParam();
    if (!e.in_kit && !fs::exists(path_of(e))) TARVIK_SKIP_UNLESS_CI("no real exports at " + path_of(e).string());
    frm2_UP& w = open(e);
    mark_by_presses(w, e.blank_start, e.blank_end, e.sel_start, e.sel_end);
    ASSERT_FALSE(w.lbl6_8.caption().empty()) << "no statistics ran";
    check_state(w, "upb-step2-marked");

    press_at(w.pict2, store->Num_Slices - 2, Qt::RightButton);
    ASSERT_EQ(w.lblUpp.caption(), std::to_string(store->Num_Slices - 2));
    check_state(w, "upb-step2-marked-to-the-end");

    w.txtZizzRange.set_text("10");
    w.comboBzz.set_list_index(0);
    w.Combo8.set_list_index(0);
    w.cmdZizeges.click();
    settle();
    ASSERT_TRUE(w.cmdAccept.visible());
    check_state(w, "upb-step2-refined");

    w.cmdAccept.click();
    check_state(w, "upb-step2-accepted");
}

INSTANTIATE_TEST_SUITE_P(Exports, UPbStep2Layout, ::testing::ValuesIn(kUPbExports),
                         testing::road_test_name);

// The batch of the three 2015 zircons, from its folder to the drift window.
class BatchLayout : public UPbRoadLayout {
public:
    fs::path folder() const { return folder_ / "zircon"; }

    // The folder listed and ordered by its one-character serial number, the standards chosen.
    frm_FileList& new_list() {
        fs::create_directories(folder());
        for (const char* name : testing::kRealBatchExports)
            fs::copy_file(fs::path(TARVIK_REALDATA_DIR) / name, folder() / name);
        store->List_Mode = 0;
        frm_FileList& w = forms.get<frm_FileList>();
        w.show();
        settle();
        EXPECT_TRUE(w.Dir1.set_path(folder().string()));
        w.Combo2.set_text("1");
        w.cmdReOrd.click();
        settle();
        return w;
    }

    // The list saved as the master file, which Step 1 opens.
    frm2_UP& batch_start() {
        forms.get<frm_FileList>().unload();
        settle();
        const fs::path master = folder() / "0-zircon.msf";
        write_file_atomically(master, testing::new_master_file_text(testing::real_batch_rows()));
        ui.queue_path(master.string());
        forms.get<frm1_Settings>().cmdOpenMaster.click();
        settle();
        EXPECT_TRUE(forms.is_loaded<frm2_UP>());
        return forms.get<frm2_UP>();
    }

    frm_FileList& master_table() {
        forms.get<frm2_UP>().cmdShowTab.click();
        settle();
        return forms.get<frm_FileList>();
    }

    // Both standards stored, the drift window opened and plotted.
    frm_drift& drift() {
        forms.get<frm_FileList>().unload();
        settle();
        frm2_UP& w = forms.get<frm2_UP>();
        for (MsgAnswer answer : {MsgAnswer::Yes, MsgAnswer::Yes}) {
            mark(w, 5, 40, 65, 130);
            reactivate(w);
            ui.queue_answer(answer);
            w.cmdSaveAnd(1).click();
            settle();
        }
        EXPECT_EQ(store->Master_State, 2);
        w.cmdInterpolation.click();
        settle();
        frm_drift& d = forms.get<frm_drift>();
        d.Command1.click();
        settle();
        return d;
    }
};

// A window state of the batch: how it is reached from the one before, and
// what its design allows beyond the common rules.
struct BatchState {
    const char* name;
    std::function<const Form&(BatchLayout&)> reach;
    testing::LayoutRules (*rules)(const Form&) = nullptr;
};

const BatchState kBatchStates[] = {
    {"file-list-new", [](BatchLayout& t) -> const Form& { return t.new_list(); }},
    {"upb-step2-batch-start", [](BatchLayout& t) -> const Form& { return t.batch_start(); }, upb_rules},
    {"file-list-master", [](BatchLayout& t) -> const Form& { return t.master_table(); }},
    {"drift", [](BatchLayout& t) -> const Form& { return t.drift(); }},
};

TEST_F(BatchLayout, EveryWindowOfTheRealZirconBatchIsWhole) {
    if (!fs::exists(fs::path(TARVIK_REALDATA_DIR) / testing::kRealBatchExports[0]))
        TARVIK_SKIP_UNLESS_CI("no real exports at " TARVIK_REALDATA_DIR);
    start(1);
    ASSERT_TRUE(Load_Defaults_UP(*store, ui, (kit() / "Tarvik-default-UPb.def").string()));
    for (const BatchState& state : kBatchStates) {
        const Form& window = state.reach(*this);
        check(window, state.name, state.rules ? state.rules(window) : testing::LayoutRules{});
    }
}

}  // namespace
}  // namespace tarvik
