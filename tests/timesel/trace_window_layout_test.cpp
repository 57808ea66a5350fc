// The trace-element Step 2 window as the user sees it, on the start kit's
// example (logarithmic and linear axis), on a real export of 26 isotopes and
// with the ratio panel: checked whole, and each state saved as a picture (in
// the build's picture folder) to be looked at.

#include <filesystem>

#include "core/calc/post_load_windows.h"
#include "core/files/data_import.h"
#include "core/store/data_store.h"
#include "core/support/skip_unless_ci.h"
#include "layout/step2_rules.h"
#include "plot_press.h"
#include "rejection/frm3_matrix.h"
#include "step2_fixture.h"

namespace tarvik {
namespace {

class TraceWindowLayout : public testing::Step2Road {
protected:
    void check(frm2_Time& w, const std::string& state) {
        settle();
        testing::expect_whole_layout(w, "frm2_Time " + state, testing::trace_step2_rules(w));
        save_picture(w, "step2-" + state);
    }
};

TEST_F(TraceWindowLayout, ExampleOneOnALogarithmicAndALinearAxis) {
    frm2_Time& w = through_step1(start(0));
    check(w, "example-1-log");
    store->Lin_Scale = true;
    w.hide();
    w.show();
    check(w, "example-1-linear");
}

TEST_F(TraceWindowLayout, ARealExportOfTwentySixIsotopes) {
    start_up(0);
    const std::filesystem::path file =
        std::filesystem::path(TARVIK_REALDATA_DIR) / "agilent_counts_2014_Temora_spot6.csv";
    if (!std::filesystem::exists(file)) TARVIK_SKIP_UNLESS_CI("no real data at " + file.string());
    NoPostLoadWindows windows;
    ASSERT_TRUE(Load_Data_File(*store, ui, windows, file.string()));
    ASSERT_EQ(store->Num_Iso, 26);
    ASSERT_EQ(store->Iso_Name[store->IS_Index1], "Ca43");
    store->Process_Data_File = 1;
    store->Blank_From_Data = 1;
    for (int i = 1; i <= store->Num_Iso; ++i) store->Iso_IS[i] = store->IS_Index1;
    store->setRatio_ppmIS = 0;
    frm2_Time& w = forms.get<frm2_Time>();
    w.show();
    EXPECT_EQ(w.pictAllIso.width(), 2360);
    EXPECT_EQ(w.lblIIS(2).caption(), "Isotope / Internal Standard (Ca43)");
    check(w, "temora-26-isotopes");
}

TEST_F(TraceWindowLayout, TheRatioPanelBesideTheResultPlot) {
    frm1_Settings& step1 = start(0);
    store->setRatio_ppmIS = 2;
    store->Lin_Scale = true;
    frm2_Time& w = through_step1(step1);
    ASSERT_TRUE(w.pictRatios.visible());
    check(w, "example-1-ratio-panel");
}

// Marked by presses up to slice 259 of 270, then back from Step 3: the
// bound labels beside the result plot's title, the former intervals' row
// whole.
TEST_F(TraceWindowLayout, MarkedNearTheEndAndBackFromStepThree) {
    frm1_Settings& step1 = start(0);
    store->setRatio_ppmIS = 1;
    frm2_Time& w = through_step1(step1);
    testing::press_slice(w.pict1, 5, store->Num_Slices, Qt::LeftButton, Qt::ShiftModifier);
    testing::press_slice(w.pict1, 45, store->Num_Slices, Qt::RightButton, Qt::ShiftModifier);
    testing::press_slice(w.pict1, 100, store->Num_Slices);
    testing::press_slice(w.pict1, 259, store->Num_Slices, Qt::RightButton);
    ASSERT_EQ(w.lblUpp.caption(), "259");
    check(w, "example-1-marked-to-259");

    ui.queue_answer(MsgAnswer::No);  // the kit's noisy blank
    w.cmdNext.click();
    settle();
    ASSERT_TRUE(forms.is_loaded<frm3_Matrix>());
    forms.get<frm3_Matrix>().cmdBack.click();
    settle();
    frm2_Time& again = forms.get<frm2_Time>();
    ASSERT_TRUE(again.lblFormerBL1.visible());
    check(again, "example-1-former-intervals");
}

// Laid out at 15000 x 11000 twips and maximised, the ratio panel beside
// the result plot (view mode) and beside the isotope list (edit mode).
TEST_F(TraceWindowLayout, TheRatioPanelInBothModesLaidOutLargeAndMaximised) {
    frm1_Settings& step1 = start(0);
    store->setRatio_ppmIS = 2;
    frm2_Time& w = through_step1(step1);
    w.set_width(15000);
    w.set_height(11000);
    ASSERT_EQ(w.cmdNext.left(), 13650);
    const auto both_modes = [&](const std::string& size) {
        ASSERT_EQ(w.cmdAcceptRatios.caption(), "Modify ratios");
        check(w, size + "-ratio-view");
        w.cmdAcceptRatios.click();
        ASSERT_TRUE(w.lblExplanation.visible());
        check(w, size + "-ratio-edit");
        w.lblRatio(3).set_caption("Pb208");
        w.cmdAcceptRatios.click();
    };
    both_modes("15000x11000");
    w.set_window_state(WindowState::Maximized);
    settle();
    ASSERT_EQ(store->Resize_State, ResizeState::Maximized);
    both_modes("maximised");
}

// In edit mode the ratio panel stays beside the isotope list it takes
// names from at every size the window is given, its explanation beside it
// as designed, over the result plot: 60 twips under the panel's top, or
// under the plot's where the layout puts the plot lower, clear of the
// bounds' labels above it. "Plot ratios" takes the panel back beside the
// result plot.
TEST_F(TraceWindowLayout, TheRatioPanelInEditModeStaysBesideTheIsotopeListWithItsExplanation) {
    frm1_Settings& step1 = start(0);
    store->setRatio_ppmIS = 2;
    frm2_Time& w = through_step1(step1);
    w.cmdAcceptRatios.click();
    ASSERT_TRUE(w.lblExplanation.visible());
    const struct {
        const char* size;
        double width, height;  // none: maximised
        double explanation_top;  // none: 60 under the result plot's top
    } sizes[] = {{"734px", 11010, 8400, 4380}, {"15000x11000", 15000, 11000, 5662.5}, {"maximised", 0, 0, 0}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.size);
        if (size.width > 0) {
            w.set_width(size.width);
            w.set_height(size.height);
        } else {
            w.set_window_state(WindowState::Maximized);
        }
        settle();
        ASSERT_EQ(w.cmdAcceptRatios.caption(), "Plot ratios");
        EXPECT_EQ(w.pictRatios.left(), 2460);
        EXPECT_EQ(w.pictRatios.top(), 4320);
        EXPECT_EQ(w.lblExplanation.left(), 4140);
        if (size.explanation_top > 0) {
            // The result plot's top, which it may stand under, follows the menu bar's height: its font's.
            if (testing::host_fonts_measure_text()) {
                EXPECT_EQ(w.lblExplanation.top(), size.explanation_top);
            }
        } else {
            EXPECT_GT(w.pict2.top(), 4320);
            EXPECT_EQ(w.lblExplanation.top(), w.pict2.top() + 60);
        }
        check(w, std::string("example-1-ratio-edit-") + size.size);
    }
    w.lblRatio(3).set_caption("Pb208");
    w.cmdAcceptRatios.click();
    EXPECT_EQ(w.pictRatios.left(), w.pict2.left() + w.pict2.width() + 240);
    EXPECT_FALSE(w.lblExplanation.visible());
}

// The 2021 NIST 610 export with the ratios of pairs in the result plot, its
// signal 149 - 301 of 400 marked by presses. At 734 pixels the bounds'
// labels leave the title no free place of its width: it gives way, cut in
// the middle between them, the numbers whole. At 1000 pixels it stands
// whole beside the end label.
TEST_F(TraceWindowLayout, TheResultPlotsTitleGivesWayToTheBoundsLabels) {
    if (!std::filesystem::exists(nist610_export()))
        TARVIK_SKIP_UNLESS_CI("no real export at " + nist610_export().string());
    frm2_Time& w = open_nist610_in_ratio_mode();
    mark_by_presses(w, 5, 40, 149, 301);
    const struct {
        const char* size;
        double width;
        const char* title_shown;
    } sizes[] = {{"734px", 11010, "Ratio of si\u2026s (cps/cps)"}, {"1000px", 15000, "Ratio of signals (cps/cps)"}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.size);
        w.set_width(size.width);
        settle();
        EXPECT_EQ(w.lblIIS(2).caption(), "Ratio of signals (cps/cps)");
        if (testing::host_fonts_measure_text()) {
            EXPECT_EQ(testing::layout_detail::text_of(*w.lblIIS(2).widget()), size.title_shown);
        }
        EXPECT_EQ(w.lblLow.caption(), "149");
        EXPECT_EQ(w.lblUpp.caption(), "301");
        check(w, std::string("nist610-ratios-149-301-") + size.size);
    }
}

}  // namespace
}  // namespace tarvik
