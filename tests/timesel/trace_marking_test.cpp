// The mouse and the scale controls of the trace-element Step 2 window, as
// the user works them: presses and releases on the plots and options, the
// zoom bars and the grid-line button; and the start kit's example marked.

#include <cmath>
#include <tuple>

#include "core/plots/nice_scale.h"
#include "core/store/data_store.h"
#include "plot_press.h"
#include "plots/trace_plot_fixture.h"
#include "step2_fixture.h"
#include "timesel/step2_mouse.h"

namespace tarvik {
namespace {

using testing::press;

class TraceMarking : public testing::TracePlotTest {
protected:
    // 100 slices of two columns, the second up to 150 000 cps: a full
    // scale of 200 000. The blank in the data.
    frm2_Time& window() {
        // Slices 1 to 20 hold a low 50 cps and serve as the blank. From slice 21 the second column
        // grows as 1500·t, so slice 21 gives 31 500 and slice 100 gives 150 000.
        std::vector<std::vector<double>> rows;
        for (int t = 1; t <= 100; ++t) rows.push_back({1000, t <= 20 ? 50.0 : 1500.0 * t});
        set_data(rows);
        // The blank is marked in the data itself, so Shift presses mark it, as mark_all does.
        store->Blank_From_Data = 1;
        store->Rescale_Pict1 = store->Rescale_Pict2 = true;
        // Grid lines on: the grid-line test expects two palette-7 lines and the "OFF" caption from
        // this setting.
        store->setShow_linesIS = 1;
        frm2_Time& w = shown_window();
        // Checked here so that every test starts from the same full scale.
        EXPECT_EQ(store->YMax_Full1, 200000);
        return w;
    }

    // The pixel column where the plots draw slice s.
    static int column_of(const frm2_Time& w, int s) {
        // The slice's share of the plot width (slice 50 is half of it) goes through pixel_x_of and
        // is rounded to the nearest pixel column.
        return static_cast<int>(std::lround(w.pict1.pixel_x_of(s * w.pict1.width() / 100)));
    }

    // Shift-left at 2 and Shift-right at 18 mark the blank 2 - 18. Plain left at 40 and right at
    // 90 mark the signal 40 - 90, which is 90 - 40 + 1 = 51 slices.
    void mark_all(frm2_Time& w) {
        testing::press_column(w.pict1, column_of(w, 2), Qt::LeftButton, Qt::ShiftModifier);
        testing::press_column(w.pict1, column_of(w, 18), Qt::RightButton, Qt::ShiftModifier);
        testing::press_column(w.pict1, column_of(w, 40));
        testing::press_column(w.pict1, column_of(w, 90), Qt::RightButton);
    }
};

// With Plot_Drawn at 0, a press only brings the message. Mouse_X and the selection stay as they
// were, and the pending flag is cleared.
TEST_F(TraceMarking, APressBeforeAnyDrawingOnlyShowsTheMessage) {
    frm2_Time& w = window();
    store->Plot_Drawn = 0;
    store->Zizz_Pending = true;
    store->Mouse_X = 77;
    testing::press_column(w.pict1, column_of(w, 40));
    EXPECT_EQ(ui.message_texts(), std::vector<std::string>{kSelectIsotopesFirst});
    EXPECT_EQ(ui.messages().front().request.icon, MsgIcon::Exclamation);
    EXPECT_EQ(ui.messages().front().request.title, "");
    EXPECT_EQ(store->Mouse_X, 77);
    EXPECT_FALSE(store->Sel_Start);
    EXPECT_FALSE(store->Zizz_Pending);
}

// Mouse_Button 2 stands for the right button. A marking on pict2 sets the same bounds and labels
// that one on pict1 would.
TEST_F(TraceMarking, BothPlotsMarkAlikeAndTheReleaseSetsBothBarsBack) {
    frm2_Time& w = window();
    testing::press_column(w.pict2, column_of(w, 30), Qt::RightButton, Qt::ShiftModifier);
    EXPECT_EQ(store->Blank_End, 30);
    EXPECT_EQ(store->Mouse_X, w.pict2.twips_x_of(column_of(w, 30)));
    EXPECT_EQ(store->Mouse_Button, 2);
    EXPECT_EQ(w.lblBLKtolig.caption(), " - 30");
    testing::press_column(w.pict1, column_of(w, 30), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(store->Blank_Start, 30);

    // A refused press: its release still returns the bars to full scale.
    w.VScroll1.set_value(51);
    w.VScroll3.set_value(30);
    testing::press_column(w.pict1, column_of(w, 60), Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier);
    // A blank start at 35 would lie after the blank end of 30, so Blank_Start stays 30.
    testing::press_column(w.pict2, column_of(w, 35), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(store->Blank_Start, 30);
    EXPECT_EQ(w.VScroll1.value(), 1);
    EXPECT_EQ(w.VScroll3.value(), 1);
}

TEST_F(TraceMarking, AZoomedTopWaitsForBothIntervals) {
    frm2_Time& w = window();
    // Bar value 51 halves the input top from 200000 to 100000, but only the stored value changes
    // until the next drawing.
    w.VScroll1.set_value(51);
    EXPECT_EQ(store->YMax_Inp1, 100000);
    EXPECT_EQ(w.lblMaxCps.caption(), "200000");  // nothing redrawn

    // The next marking draws it, rounded as a measured top is; the release
    // then asks for the full scale.
    testing::press_column(w.pict1, column_of(w, 40), Qt::LeftButton, Qt::NoModifier, false);
    // The halved top of 100000, rounded up as a measured top, is shown as 120000.
    EXPECT_EQ(w.lblMaxCps.caption(), "120000");
    EXPECT_FALSE(store->YMax_Inp1);

    mark_all(w);
    EXPECT_EQ(w.lblMaxCps.caption(), "200000");
    w.VScroll1.set_value(51);
    EXPECT_EQ(w.lblMaxCps.caption(), "120000");
    EXPECT_FALSE(store->YMax_Inp1);
    // Back at 1 the full scale is asked for, and rounded one step higher.
    w.VScroll1.set_value(1);
    EXPECT_EQ(w.lblMaxCps.caption(), "300000");

    w.VScroll3.set_value(51);
    EXPECT_FALSE(store->YMax_Inp2);
    // The lower bar works the same way on the second plot, but there the halved full scale goes
    // through Nice_Scale.
    EXPECT_EQ(store->YMax_Pict2, Nice_Scale(store->YMax_Full2 / 2).value);
}

TEST_F(TraceMarking, TheLinearOptionRescalesOnEachReleaseAlsoWhenSelected) {
    frm2_Time& w = window();
    mark_all(w);
    EXPECT_TRUE(w.optLi.value());
    w.VScroll1.set_value(30);
    // The full scale is spoiled to 1, so the expectation of 200000 below proves that pressing the
    // already selected option worked the scale out again.
    store->YMax_Full1 = 1;
    press(w.optLi, 100);
    EXPECT_TRUE(store->Lin_Scale);
    EXPECT_EQ(store->YMax_Full1, 200000);
    EXPECT_EQ(w.VScroll1.value(), 1);
    EXPECT_FALSE(store->Rescale_Pict1 || store->Rescale_Pict2);

    // The right button selects an option as the left one does.
    press(w.optLo, 100, Qt::RightButton);
    EXPECT_FALSE(store->Lin_Scale);
    EXPECT_TRUE(w.optLo.value());
    EXPECT_TRUE(w.lbl100k.visible());
    // Set in code, an option does nothing.
    w.optLi.set_value(true);
    EXPECT_FALSE(store->Lin_Scale);
}

TEST_F(TraceMarking, TheGridLineButtonSwitchesCaptionSettingAndLines) {
    frm2_Time& w = window();
    // Counts the lines pict1 drew in palette colour 7, the grid colour.
    const auto grid = [&] { return lines_in(drawn(w.pict1), palette_colour(7)).size(); };
    ASSERT_EQ(w.cmdHorizLines.caption(), "Horiz. lines OFF");
    EXPECT_EQ(grid(), 2u);
    // The bar is moved off full scale to show that the click sets it back to 1.
    w.VScroll3.set_value(40);
    w.cmdHorizLines.click();
    EXPECT_EQ(w.cmdHorizLines.caption(), "Horiz. lines ON");
    EXPECT_EQ(store->setShow_linesIS.num(), 0);
    EXPECT_EQ(grid(), 0u);
    EXPECT_EQ(w.VScroll3.value(), 1);
    w.cmdHorizLines.click();
    EXPECT_EQ(w.cmdHorizLines.caption(), "Horiz. lines OFF");
    EXPECT_EQ(store->setShow_linesIS.num(), 1);
    EXPECT_EQ(grid(), 2u);
}

TEST_F(TraceMarking, BothIntervalsMarkedEnableTheResults) {
    frm2_Time& w = window();
    mark_all(w);
    EXPECT_EQ(w.lblLow.caption(), "40");
    EXPECT_EQ(w.lblUpp.caption(), "90");
    EXPECT_EQ(w.lblMeasSel.caption(), "51");
    EXPECT_EQ(w.lblBLKtolig.caption(), "2 - 18");
    // The second column's mean over the selected signal is computed once both intervals are
    // marked.
    EXPECT_NE(store->Sel_Mean_Cps[2].value(), 0);
    for (CommandButton* b : {&w.cmdShowConc, &w.cmdAppQuick, &w.cmdCopyRatios}) EXPECT_TRUE(b->enabled());
    EXPECT_TRUE(ui.messages().empty());
}

class StartKitMarking : public testing::Step2Road {};

// The kit's example comes through Step 1. press_slice maps each slice onto pict1 from Num_Slices,
// so up to slice 200 can be reached.
TEST_F(StartKitMarking, ExampleOneMarkedByPresses) {
    frm2_Time& w = through_step1(start(0));
    ASSERT_EQ(store->Blank_From_Data, 1);
    for (auto [slice, button, modifiers] : {std::tuple{5, Qt::LeftButton, Qt::ShiftModifier},
                                            {45, Qt::RightButton, Qt::ShiftModifier},
                                            {90, Qt::LeftButton, Qt::NoModifier},
                                            {200, Qt::RightButton, Qt::NoModifier}}) {
        testing::press_slice(w.pict1, slice, store->Num_Slices, button, modifiers);
    }
    EXPECT_EQ(store->Blank_Start, 5);
    EXPECT_EQ(store->Blank_End, 45);
    EXPECT_EQ(store->Sel_Start, 90);
    EXPECT_EQ(store->Sel_End, 200);
    // 200 - 90 + 1 = 111 slices selected.
    EXPECT_EQ(w.lblMeasSel.caption(), "111");
    EXPECT_EQ(w.lblBLKtolig.caption(), "5 - 45");
    EXPECT_TRUE(w.cmdShowConc.enabled());
    // When a message did appear, its first text is printed with the failure.
    EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();
    save_picture(w, "step2-trace-example-1-marked");
}

}  // namespace
}  // namespace tarvik
