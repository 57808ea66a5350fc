// The layout check of the windows a user meets, on real exports and on the
// start kit's examples: each window state of a road is reached as the user
// reaches it and checked whole (screen, captions, overlaps, every grid cell);
// each is saved as a picture in the build's picture folder to be looked at.
//
// One table of window states per road, run over every export of the road.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QTableView>
#include <QPushButton>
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
#include "timesel/plot_press.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;

using testing::RoadExport;

// Each result plot's title on some of the exports.
const RoadExport kTraceExports[] = {
    {"zircon-91500", "agilent_cps_2015_91500_spot9.csv", false, 5, 40, 65, 130, "Si29", "153000", 0},
    {"zircon-GJ1", "agilent_cps_2015_GJ1_spot9.csv", false, 5, 40, 65, 130, "Si29", "153000", 1},
    {"zircon-Plesovice", "agilent_cps_2015_Plesovice_spot9.csv", false, 5, 40, 65, 130, "Si29", "153000", 0},
    {"glass-NIST610", "agilent_cps_2015_NIST610_spot9.csv", false, 5, 40, 65, 130, "Si29", "327000", 2},
    {"kit-example-1", "example-1.csv", true, 0, 0, 100, 260, "Ca43", "71500", 1},
};

class TraceWindowsLayout : public testing::TraceStep1, public ::testing::WithParamInterface<RoadExport> {
public:
    FormManager& windows() { return forms; }

    // Step 1 with the export, the kit's reference files and the blank, OK,
    // the internal standard, Next, and on past the missing-isotope warning.
    frm2_Time& step2() {
        const RoadExport& e = GetParam();
        frm1_Settings& w = start(0);
        store->setRatio_ppmIS = e.result_mode;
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

    // A press on a plot at a slice, as the user makes it.
    void press_at(PictureBox& plot, int slice, Qt::MouseButton button,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        testing::press_slice(plot, slice, store->Num_Slices, button, modifiers);
    }

    // The blank (Shift) and the signal marked by presses on the plots.
    frm2_Time& marked() {
        const RoadExport& e = GetParam();
        frm2_Time& w = forms.get<frm2_Time>();
        if (e.blank_start != 0) {
            press_at(w.pict1, e.blank_start, Qt::LeftButton, Qt::ShiftModifier);
            press_at(w.pict2, e.blank_end, Qt::RightButton, Qt::ShiftModifier);
        }
        press_at(w.pict1, e.sel_start, Qt::LeftButton);
        press_at(w.pict2, e.sel_end, Qt::RightButton);
        EXPECT_EQ(w.lblUpp.caption(), std::to_string(e.sel_end));
        return w;
    }

    // The signal's end moved to the last slices.
    frm2_Time& marked_to_the_end() {
        frm2_Time& w = forms.get<frm2_Time>();
        press_at(w.pict1, store->Num_Slices - 2, Qt::RightButton);
        EXPECT_EQ(w.lblUpp.caption(), std::to_string(store->Num_Slices - 2));
        return w;
    }

    // Next from the intervals marked.
    frm3_Matrix& step3() {
        frm2_Time& w = forms.get<frm2_Time>();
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
        look_at(window, "layout-" + state + "-" + GetParam().name, rules);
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

// A click on an isotope's name, as the user makes it: its profile is drawn.
frm3_Matrix& profile_of(FormManager& forms, int row) {
    frm3_Matrix& m = forms.get<frm3_Matrix>();
    auto& view = static_cast<QTableView&>(*m.MSHFlexGrid1.widget());
    QWidget* names = view.verticalHeader()->viewport();
    const QPoint at(3, view.visualRect(view.model()->index(row - 1, 0)).center().y());
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, names->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(names, &event);
    }
    settle_events();
    return m;
}

// The legend boxes lie on the empty boxes that stand in their places, and
// the lower edges of those boxes meet the level list and the factor box by a
// pixel.
testing::LayoutRules matrix_rules(FormManager& forms) {
    frm3_Matrix& m = forms.get<frm3_Matrix>();
    using testing::bottom_rows;
    return {.may_overlap = {{m.pictGrubbs.widget(), m.comboProc.widget(), bottom_rows(*m.pictGrubbs.widget())},
                            {m.Picture2.widget(), m.txtSD.widget(), bottom_rows(*m.Picture2.widget())},
                            {m.pictStDev.widget(), m.txtSD.widget(), bottom_rows(*m.pictStDev.widget())}},
            .laid_over = {{m.pictMinMax.widget(), m.Picture4.widget()}, {m.pictStDev.widget(), m.Picture2.widget()}},
            .grid_points = 7};
}

testing::LayoutRules time_rules(FormManager& forms) { return testing::trace_step2_rules(forms.get<frm2_Time>()); }

testing::LayoutRules preview_rules(FormManager&) { return {.grid_points = 7}; }

const TraceState kTraceStates[] = {
    {"step2", [](TraceWindowsLayout& t) -> const Form& { return t.step2(); }, time_rules},
    {"step2-marked", [](TraceWindowsLayout& t) -> const Form& { return t.marked(); }, time_rules},
    {"step2-marked-to-the-end", [](TraceWindowsLayout& t) -> const Form& { return t.marked_to_the_end(); },
     time_rules},
    {"step3-cps",
     [](TraceWindowsLayout& t) -> const Form& {
         t.step3();
         return in_view(t.windows(), &frm3_Matrix::optCPS);
     },
     matrix_rules},
    {"step3-profile", [](TraceWindowsLayout& t) -> const Form& { return profile_of(t.windows(), 2); }, matrix_rules},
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

// A standard measurement file made from the NIST 610 export and chosen
// again in Step 1: Step 3 with its "Save STM file", and Step 1 with the
// program's own long name of the file.
class StandardFileRoadLayout : public TraceWindowsLayout {};

TEST_F(StandardFileRoadLayout, StepThreeAndTheFileBackInStepOneAreWhole) {
    const fs::path nist610 = fs::path(TARVIK_REALDATA_DIR) / "agilent_cps_2015_NIST610_spot9.csv";
    if (!fs::exists(nist610)) TARVIK_SKIP_UNLESS_CI("no real exports at " + nist610.string());
    frm1_Settings& step1 = start(0);
    step1.optCreatSTM.set_value(true);
    browse(step1.cmdLoadCSV, nist610.string());
    step1.optBfromData.set_value(true);
    step1.cmdOK.click();
    settle();
    ASSERT_TRUE(forms.is_loaded<frm2_Time>());
    frm2_Time& step2 = forms.get<frm2_Time>();
    press_at(step2.pict1, 5, Qt::LeftButton, Qt::ShiftModifier);
    press_at(step2.pict2, 40, Qt::RightButton, Qt::ShiftModifier);
    press_at(step2.pict1, 60, Qt::LeftButton);
    press_at(step2.pict1, 139, Qt::RightButton);
    ui.queue_answer(MsgAnswer::No);  // a noisy blank is kept as the blank
    step2.cmdNext.click();
    settle();
    ASSERT_TRUE(forms.is_loaded<frm3_Matrix>());
    frm3_Matrix& step3 = forms.get<frm3_Matrix>();
    ASSERT_EQ(step3.cmdNext.caption(), "Save STM file");
    // On one line, as "Next Step" stands.
    if (testing::host_fonts_measure_text()) {
        EXPECT_FALSE(static_cast<const QPushButton&>(*step3.cmdNext.widget()).text().contains('\n'));
    }
    look_at(step3, "layout-step3-creating-a-standard-file", matrix_rules(forms));

    const fs::path made = folder_ / "data" / "agilent_cps_2015_NIST610_spot9_t60-t139.stm";
    ui.queue_path(made.string());
    step3.cmdNext.click();
    settle();
    ASSERT_TRUE(fs::exists(made));
    ASSERT_TRUE(forms.is_loaded<frm1_Settings>());
    frm1_Settings& again = forms.get<frm1_Settings>();
    again.optData.set_value(true);
    browse(again.cmdLoadSTM, made.string());
    EXPECT_EQ(again.lblSTM.tool_tip_text(), made.string());
    // Too long for its label: its start and its end on one line, the blanks around it kept.
    EXPECT_EQ(again.lblSTM.caption(), "  agilent_cps_2015_NIST610_spot9_t60-t139.stm  ");
    const QString shown = static_cast<const QLabel&>(*again.lblSTM.widget()).text();
    if (testing::host_fonts_measure_text()) {
        EXPECT_TRUE(shown.startsWith("  agilent_cps_") && shown.endsWith("t60-t139.stm  ") &&
                    shown.contains(QChar(0x2026)))
            << shown.toStdString();
    }
    look_at(again, "layout-step1-with-the-made-standard-file");
}

}  // namespace
}  // namespace tarvik
