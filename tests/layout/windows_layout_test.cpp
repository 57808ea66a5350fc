// The layout check of the windows a user meets, on real exports and on the
// start kit's examples: each window state of a road is reached as the user
// reaches it and checked whole (screen, captions, overlaps, every grid cell);
// each is saved as a picture in the build's picture folder to be looked at.
//
// One table of window states per road, run over every export of the road.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/store/data_store.h"
#include "core/support/skip_unless_ci.h"
#include "forms/window_layout_check.h"
#include "layout/road_export.h"
#include "layout/step2_rules.h"
#include "output/frm4_output.h"
#include "output/frm5_preview.h"
#include "output/frm_aver_conc.h"
#include "rejection/frm3_matrix.h"
#include "setup/frm_missing_iso.h"
#include "setup/trace_fixture.h"
#include "timesel/frm2_time.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;

using testing::RoadExport;

const RoadExport kTraceExports[] = {
    {"zircon-91500", "agilent_cps_2015_91500_spot9.csv", false, 5, 40, 65, 130, "Si29", "153000"},
    {"zircon-GJ1", "agilent_cps_2015_GJ1_spot9.csv", false, 5, 40, 65, 130, "Si29", "153000"},
    {"zircon-Plesovice", "agilent_cps_2015_Plesovice_spot9.csv", false, 5, 40, 65, 130, "Si29", "153000"},
    {"glass-NIST610", "agilent_cps_2015_NIST610_spot9.csv", false, 5, 40, 65, 130, "Si29", "327000"},
    {"kit-example-1", "example-1.csv", true, 0, 0, 100, 260, "Ca43", "71500"},
};

class TraceWindowsLayout : public testing::TraceStep1, public ::testing::WithParamInterface<RoadExport> {
public:
    FormManager& windows() { return forms; }

    // Step 1 with the export, the kit's reference files and the blank, OK,
    // the internal standard, Next, and on past the missing-isotope warning.
    frm2_Time& step2() {
        const RoadExport& e = GetParam();
        frm1_Settings& w = start(0);
        browse(w.cmdLoadCSV, path_of(e));
        browse(w.cmdLoadSTC, kit_file("NIST610-GeoReM.stc"));
        browse(w.cmdLoadSTM, kit_file("nbs-610-2004-12-19-1.stm"));
        if (e.blank_start == 0) {
            w.optBLKfile.set_value(true);
            browse(w.cmdLoadBLK, kit_file("2004-12-19-a.blk"));
        } else {
            w.optBfromData.set_value(true);
        }
        w.cmdOK.click();
        enter_first_standard(w, e.internal_standard, e.standard_ppm, "1000");
        w.cmdNext.click();
        settle();
        if (forms.is_loaded<frm_MissingIso>()) {
            forms.get<frm_MissingIso>().cmdCont.click();
            settle();
        }
        EXPECT_TRUE(forms.is_loaded<frm2_Time>());
        return forms.get<frm2_Time>();
    }

    // The intervals as the marking leaves them, then Next.
    frm3_Matrix& step3() {
        const RoadExport& e = GetParam();
        frm2_Time& w = forms.get<frm2_Time>();
        if (e.blank_start != 0) {
            store->Blank_Start = e.blank_start;
            store->Blank_End = e.blank_end;
        }
        store->Sel_Start = e.sel_start;
        store->Sel_End = e.sel_end;
        ui.queue_answer(MsgAnswer::No);  // a noisy blank is kept as the blank
        w.cmdNext.click();
        settle();
        EXPECT_TRUE(forms.is_loaded<frm3_Matrix>());
        return forms.get<frm3_Matrix>();
    }

protected:
    // The program folder holds the legends of the Grubbs test, as the build lays it out.
    TraceWindowsLayout() {
        for (const char* legend : {"grubbs-01.png", "grubbs-02.png", "grubbs-03.png"})
            fs::copy_file(fs::path(TARVIK_PROGRAM_DIR) / legend, folder_ / "prog" / legend);
    }

    std::string path_of(const RoadExport& e) const {
        return e.in_kit ? kit_file(e.file) : (fs::path(TARVIK_REALDATA_DIR) / e.file).string();
    }

    void check(const Form& window, const std::string& state, const testing::LayoutRules& rules) {
        settle();
        const std::string name = state + "-" + GetParam().name;
        testing::expect_whole_layout(window, name, rules);
        save_picture(window, "layout-" + name);
    }
};

// The window states of the trace-element road, in the order a user meets
// them: how each is reached from the one before, and the window then checked.
struct TraceState {
    const char* name;
    std::function<const Form&(TraceWindowsLayout&)> reach;
    testing::LayoutRules (*rules)(FormManager&) = nullptr;
};

void settle_events() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

frm3_Matrix& in_view(FormManager& forms, OptionButton frm3_Matrix::*view) {
    frm3_Matrix& m = forms.get<frm3_Matrix>();
    (m.*view).set_value(true);
    settle_events();
    return m;
}

// The legend boxes lie on the empty boxes that stand in their places, and
// the lower edges of those boxes meet the level list and the factor box by a
// pixel.
testing::LayoutRules matrix_rules(FormManager& forms) {
    frm3_Matrix& m = forms.get<frm3_Matrix>();
    return {.may_overlap = {{m.Picture4.widget(), m.pictMinMax.widget()},
                            {m.Picture2.widget(), m.pictStDev.widget()},
                            {m.pictGrubbs.widget(), m.comboProc.widget()},
                            {m.Picture2.widget(), m.txtSD.widget()},
                            {m.pictStDev.widget(), m.txtSD.widget()}},
            .grid_points = 7};
}

// Beside what both Step 2 windows allow, the crossing stroke of a legend
// line of the second set lies on its line.
testing::LayoutRules time_rules(FormManager& forms) {
    frm2_Time& w = forms.get<frm2_Time>();
    testing::LayoutRules rules = testing::step2_rules(w);
    for (int k = 0; k <= 50; ++k)
        if (w.lajn.contains(k)) rules.may_overlap.insert({w.lin(k).widget(), w.lajn(k).widget()});
    return rules;
}

testing::LayoutRules preview_rules(FormManager&) { return {.grid_points = 7}; }

const TraceState kTraceStates[] = {
    {"step2", [](TraceWindowsLayout& t) -> const Form& { return t.step2(); }, time_rules},
    {"step3-cps",
     [](TraceWindowsLayout& t) -> const Form& {
         t.step3();
         return in_view(t.windows(), &frm3_Matrix::optCPS);
     },
     matrix_rules},
    {"step3-cps-sd",
     [](TraceWindowsLayout& t) -> const Form& { return in_view(t.windows(), &frm3_Matrix::optCpsSD); }, matrix_rules},
    {"step3-ratio",
     [](TraceWindowsLayout& t) -> const Form& {
         frm3_Matrix& m = in_view(t.windows(), &frm3_Matrix::optIIS);
         if (m.chkShowGrubbs.enabled()) m.chkShowGrubbs.set_value(1);
         return m;
     },
     matrix_rules},
    {"step3-ratio-sd",
     [](TraceWindowsLayout& t) -> const Form& { return in_view(t.windows(), &frm3_Matrix::optIisSD); }, matrix_rules},
    // With two tests applied, the report's rejection row holds its longest text.
    {"step4-preview",
     [](TraceWindowsLayout& t) -> const Form& {
         FormManager& forms = t.windows();
         frm3_Matrix& m = in_view(forms, &frm3_Matrix::optCPS);
         m.txtSD.set_text("2");
         m.chkMinMax.set_value(1);
         m.chkStDev.set_value(1);
         settle_events();
         m.cmdNext.click();
         settle_events();
         forms.get<frm4_Output>().cmdPreview.click();
         settle_events();
         return forms.get<frm5_Preview>();
     },
     preview_rules},
    {"average-concentrations",
     [](TraceWindowsLayout& t) -> const Form& {
         frm_AverConc& w = t.windows().get<frm_AverConc>();
         w.show();
         return w;
     }},
};

TEST_P(TraceWindowsLayout, EveryWindowOfTheRoadIsWhole) {
    const RoadExport& e = GetParam();
    if (!e.in_kit && !fs::exists(path_of(e))) TARVIK_SKIP_UNLESS_CI("no real exports at " + path_of(e));
    for (const TraceState& state : kTraceStates) {
        const Form& window = state.reach(*this);
        check(window, state.name, state.rules ? state.rules(forms) : testing::LayoutRules{});
    }
}

INSTANTIATE_TEST_SUITE_P(Exports, TraceWindowsLayout, ::testing::ValuesIn(kTraceExports),
                         testing::road_test_name);

}  // namespace
}  // namespace tarvik
