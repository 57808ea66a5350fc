// The layout check of the U-Pb road on real exports and on the start kit's
// zircon: the Step 2 window marked and after a refinement, and the windows of
// a batch of the three 2015 zircons (the file list, the window at the batch's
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

const RoadExport kUPbExports[] = {
    {"zircon-91500", "agilent_cps_2015_91500_spot9.csv", false, 5, 40, 65, 130},
    {"zircon-GJ1", "agilent_cps_2015_GJ1_spot9.csv", false, 5, 40, 65, 130},
    {"zircon-Plesovice", "agilent_cps_2015_Plesovice_spot9.csv", false, 5, 40, 65, 130},
    {"glass-NIST610", "agilent_cps_2015_NIST610_spot9.csv", false, 5, 40, 65, 130},
    {"kit-zircon", "zircon-1065Ma.csv", true, 5, 40, 50, 190},
};

// A window state of the road: how it is reached from the one before, the
// window then checked whole, and what its design allows beyond the common rules.
template <class Fixture>
struct RoadState {
    const char* name;
    std::function<const Form&(Fixture&)> reach;
    testing::LayoutRules (*rules)(const Form&) = nullptr;
};

// Beside what both Step 2 windows allow, the results panel's design top
// meets the ratio plot's lower edge by a pixel, and the batch panel lies over
// the empty lower part of the right-hand panel.
testing::LayoutRules upb_rules(const Form& window) {
    const auto& w = static_cast<const frm2_UP&>(window);
    testing::LayoutRules rules = testing::step2_rules(w);
    rules.may_overlap.insert({w.pictResults.widget(), w.pict2.widget()});
    rules.may_overlap.insert({w.pictSeq.widget(), w.pictRightSide.widget()});
    return rules;
}

class UPbRoadLayout : public testing::UPbWindowTest {
protected:
    template <class Fixture>
    void check(const RoadState<Fixture>& state, const Form& window, const std::string& name) {
        settle();
        testing::expect_whole_layout(window, name, state.rules ? state.rules(window) : testing::LayoutRules{});
        save_picture(window, "layout-" + name);
    }
};

class UPbStep2Layout : public UPbRoadLayout, public ::testing::WithParamInterface<RoadExport> {
public:
    frm2_UP& marked() { return forms.get<frm2_UP>(); }

    frm2_UP& refined() {
        frm2_UP& w = forms.get<frm2_UP>();
        w.txtZizzRange.set_text("10");
        w.comboBzz.set_list_index(0);
        w.Combo8.set_list_index(0);
        w.cmdZizeges.click();
        settle();
        EXPECT_TRUE(w.cmdAccept.visible());
        return w;
    }
};

const RoadState<UPbStep2Layout> kStep2States[] = {
    {"upb-step2-marked", [](UPbStep2Layout& t) -> const Form& { return t.marked(); }, upb_rules},
    {"upb-step2-refined", [](UPbStep2Layout& t) -> const Form& { return t.refined(); }, upb_rules},
};

TEST_P(UPbStep2Layout, EveryStateIsWhole) {
    const RoadExport& e = GetParam();
    const fs::path path = e.in_kit ? kit() / e.file : fs::path(TARVIK_REALDATA_DIR) / e.file;
    if (!e.in_kit && !fs::exists(path)) TARVIK_SKIP_UNLESS_CI("no real exports at " + path.string());
    frm2_UP& w = open_upb(path.string());
    mark(w, e.blank_start, e.blank_end, e.sel_start, e.sel_end);
    reactivate(w);
    for (const auto& state : kStep2States) check(state, state.reach(*this), std::string(state.name) + "-" + e.name);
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

const RoadState<BatchLayout> kBatchStates[] = {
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
    for (const auto& state : kBatchStates) check(state, state.reach(*this), state.name);
}

}  // namespace
}  // namespace tarvik
