// The frame of the trace-element plots: axis tops with their labels, grid
// and decades, the labels of the interval bounds, the result buttons, the
// shaded intervals and the guide of the former selection.

#include <cmath>
#include <vector>

#include "core/plots/plot_geometry.h"
#include "plots/plot_marks.h"
#include "timesel/plot_pixels.h"
#include "trace_plot_fixture.h"

namespace tarvik {
namespace {

// The tests find grid lines, signal-bound lines, blank-bound lines and the blank fill only by
// these colours, through lines_in and boxes_in, so a palette change that moves one of them breaks
// every lookup that uses it.
const Rgb kGrid = palette_colour(7);
const Rgb kSignalLine = palette_colour(6);
const Rgb kBlankLine = palette_colour(3);
const Rgb kBlankFill{192, 255, 255};

class TraceFrame : public testing::TracePlotTest {
protected:
    // Column 1, the internal standard, at 1000; column 2 up to 12000 cps.
    void set_twelve_thousand() {
        // Three slices with column 2 peaking at 12000 in the middle slice; setShow_linesIS is set
        // because the grid-line counts below rely on it.
        set_data({{1000, 5}, {1000, 12000}, {1000, 7}});
        store->setShow_linesIS = 1;
    }

    // The ticks of the signal axis: surface lines at the height of pict1.
    static std::vector<double> signal_ticks(frm2_Time& w) {
        // tick_heights gives heights in window twips: only those inside pict1's vertical span,
        // both edges included, are kept, and each is shifted by pict1's top so it compares
        // directly with axis_y values.
        std::vector<double> ticks;
        for (const double y : tick_heights(w))
            if (y >= w.pict1.top() && y <= w.pict1.top() + w.pict1.height()) ticks.push_back(y - w.pict1.top());
        return ticks;
    }
};

TEST_F(TraceFrame, LinearSignalAxisRoundsItsTopAndDrawsAGridLinePerStep) {
    set_twelve_thousand();
    frm2_Time& w = shown_window();
    const double h = w.pict1.height();
    EXPECT_TRUE(w.lblMaxCps.visible());
    // The data maximum 12000 is raised to a top of 15000 for the axis label and YMax_Pict1, while
    // lbluppScal keeps the unrounded 12000.
    EXPECT_EQ(w.lblMaxCps.caption(), "15000");
    EXPECT_EQ(w.lbluppScal.caption(), "12000");
    EXPECT_DOUBLE_EQ(store->YMax_Pict1, 15000);
    // Mantissa 1.5: one line, at 10000, 13 twips above the curves' 10000.
    const auto grid = lines_in(drawn(w.pict1), kGrid);
    ASSERT_EQ(grid.size(), 1u);
    // 10000 of a 15000 top is 2/3 of the height, so the grid line sits 13 twips above axis_y(2/3)
    // and runs to the plot's right edge.
    EXPECT_DOUBLE_EQ(grid[0].y1, axis_y(1 / 1.5, h) - 13);
    EXPECT_EQ(grid[0].x2, w.pict1.width());
    // The tick itself sits at the curves' 10000, without the grid's 13-twip offset.
    EXPECT_EQ(signal_ticks(w), std::vector<double>{axis_y(1 / 1.5, h)});
    for (Label* label : w.decade_labels()) EXPECT_FALSE(label->visible());

    // A requested top serves one redraw: 3500 gives 4000 with four lines.
    store->YMax_Inp1 = 3500.0;
    // The requested 3500 gives a top of 4000 and four grid lines; the second draw_all below shows
    // 15000 again, so YMax_Inp1 is used up by one redraw.
    w.draw_all();
    EXPECT_EQ(w.lblMaxCps.caption(), "4000");
    EXPECT_EQ(lines_in(drawn(w.pict1), kGrid).size(), 4u);
    w.draw_all();
    EXPECT_EQ(w.lblMaxCps.caption(), "15000");

    // Lines off: the ticks stay.
    w.cmdHorizLines.set_caption("Horiz. lines ON");
    // With the caption offering to turn lines on, the redraw leaves out the grid but keeps the
    // tick.
    w.draw_all();
    EXPECT_TRUE(lines_in(drawn(w.pict1), kGrid).empty());
    EXPECT_EQ(signal_ticks(w).size(), 1u);
}

TEST_F(TraceFrame, LogarithmicSignalAxisMarksItsDecades) {
    set_twelve_thousand();
    store->Lin_Scale = false;
    frm2_Time& w = shown_window();
    const double h = w.pict1.height();
    // On the log axis YMax_Pict1 holds the natural log of the rounded top, and the decade labels
    // replace lblMaxCps.
    EXPECT_DOUBLE_EQ(store->YMax_Pict1, std::log(15000.0));
    EXPECT_FALSE(w.lblMaxCps.visible());
    const auto labels = w.decade_labels();
    // Exactly the first four labels in decade_labels order are visible for a 15000 top.
    for (std::size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(labels[i]->visible(), i < 4) << labels[i]->caption();
    // The 10^4 decade sits 0.9 h times 4 / log10(15000) above the bottom, about 0.958 of 0.9 h;
    // lbl10k's top is 100 twips above that height.
    const double y10k = h - 0.9 * h * 4 / std::log10(15000.0);
    EXPECT_NEAR(w.lbl10k.top(), w.pict1.top() + y10k - 100, 1e-9);
    ASSERT_EQ(signal_ticks(w).size(), 4u);
    EXPECT_NEAR(signal_ticks(w)[3], y10k, 1e-9);
    EXPECT_EQ(lines_in(drawn(w.pict1), kGrid).size(), 4u);
}

TEST_F(TraceFrame, ResultAxisLabelsByModeWithoutASignalInterval) {
    struct Case {
        double ratio;  // at the middle slice, 4 of 7
        int mode;
        const char *top, *half;  // nullptr: hidden
    };
    const Case cases[] = {
        {0.05, 0, "0.080", "0.040"}, {2, 0, "4", "2"}, {0.3, 0, "0.5", nullptr}, {0.15, 1, "0", nullptr}};
    for (const Case& c : cases) {
        // Each row has a standard of 1000 and a column 2 of 1, a ratio of 0.001; the middle row
        // gets ratio times 1000 in column 2, e.g. 0.05 gives 50 and 50 / 1000 = 0.05.
        std::vector<std::vector<double>> rows(7, {1000, 1});
        rows[3][1] = c.ratio * 1000;
        set_data(rows);
        store->Iso_Show[1] = false;
        store->setRatio_ppmIS = c.mode;
        frm2_Time& w = shown_window();
        EXPECT_TRUE(w.lblMaxIIS.visible());
        // A null half in the table means lblMaxIIS2 must be hidden; only a non-null half also
        // checks its caption.
        EXPECT_EQ(w.lblMaxIIS.caption(), c.top) << c.ratio;
        EXPECT_EQ(w.lblMaxIIS2.visible(), c.half != nullptr) << c.ratio;
        if (c.half) {
            EXPECT_EQ(w.lblMaxIIS2.caption(), c.half) << c.ratio;
        }
        // Unloading and settling before the next case makes shown_window build a fresh window over
        // the new data.
        w.unload();
        settle();
    }
}

TEST_F(TraceFrame, AZeroStandardCountAtTheMiddleSliceGivesNoResultLevel) {
    std::vector<std::vector<double>> rows(7, {1000, 40});
    rows[3][0] = 0;  // the window's load writes 1E-07 here
    set_data(rows);
    store->Iso_Show[1] = false;
    frm2_Time& w = shown_window();
    EXPECT_EQ(store->Counts(4, 1), 1e-7);
    // lblMaxIIS and Label9 must both show "0.0001" when the middle slice's standard holds the
    // written 1E-07.
    EXPECT_EQ(w.lblMaxIIS.caption(), "0.0001");
    EXPECT_EQ(w.Label9.caption(), "0.0001");
}

TEST_F(TraceFrame, BoundLabelsAndTheSliceCount) {
    set_data(std::vector<std::vector<double>>(100, {1000, 50}));
    frm2_Time& w = forms.get<frm2_Time>();
    store->Sel_Start = 20;
    store->Sel_End = 35;
    // The pixel bounds are set to match slices 20 and 35 of 100, so the drawn lines and the labels
    // describe the same interval.
    store->Sel_X1 = 20 * w.pict1.width() / 100;
    store->Sel_X2 = 35 * w.pict1.width() / 100;
    shown_window();
    EXPECT_EQ(w.lblLow.caption(), "20");
    EXPECT_EQ(w.lblUpp.caption(), "35");
    // At the columns of their lines, in pixels of the window.
    const std::vector<int> lines = testing::line_columns(testing::top_band_of(w.pict1), kSignalLine);
    ASSERT_EQ(lines.size(), 2u);
    const int plot_left = w.pict1.widget()->x();
    EXPECT_EQ(w.lblLow.widget()->geometry().right() + 1, plot_left + lines[0]);
    EXPECT_EQ(w.lblUpp.widget()->x(), plot_left + lines[1]);
    // The bound labels sit 100 twips below the plot.
    EXPECT_EQ(w.lblLow.top(), w.pict1.top() + w.pict1.height() + 100);
    // The count includes both bounds: 35 - 20 + 1 = 16.
    EXPECT_EQ(store->Sel_Count, 16);
    EXPECT_EQ(w.lblMeasSel.caption(), "16");
}

TEST_F(TraceFrame, ResultButtonsWaitForACompleteSignalInterval) {
    const auto buttons_enabled = [](frm2_Time& w) {
        return w.cmdAppQuick.enabled() && w.cmdShowConc.enabled() && w.cmdCopyRatios.enabled();
    };
    const auto buttons_disabled = [](frm2_Time& w) {
        return !w.cmdAppQuick.enabled() && !w.cmdShowConc.enabled() && !w.cmdCopyRatios.enabled();
    };
    // Blank from a blank file: only the first slice set, with the count a
    // marking leaves then, enables nothing.
    set_data(std::vector<std::vector<double>>(100, {1000, 50}));
    store->Sel_Start = 20;
    store->Sel_Count = -19;
    // With Sel_End unset all three result buttons stay disabled; setting it to 35 and redrawing
    // enables them.
    frm2_Time& w = shown_window();
    EXPECT_TRUE(buttons_disabled(w));
    store->Sel_End = 35;
    w.draw_all();
    EXPECT_TRUE(buttons_enabled(w));
    w.unload();
    settle();

    // Blank from the data: the blank interval too.
    store->Blank_From_Data = 1;
    frm2_Time& again = shown_window();
    EXPECT_TRUE(buttons_disabled(again));
    store->Blank_Start = 2;
    store->Blank_End = 10;
    again.draw_all();
    EXPECT_TRUE(buttons_enabled(again));
    EXPECT_EQ(again.lblBLKtolig.caption(), "2 - 10");
    // The blank count also includes both bounds: 10 - 2 + 1 = 9.
    EXPECT_EQ(store->Blank_Count, 9);
    // The redraw never disables them.
    store->Blank_End.reset();
    // Clearing Blank_End and redrawing leaves the buttons enabled, since the redraw only enables
    // them.
    again.draw_all();
    EXPECT_TRUE(buttons_enabled(again));
}

TEST_F(TraceFrame, TheSignalIntervalIsShadedOnBothPlots) {
    set_data(std::vector<std::vector<double>>(60, {1000, 50}));
    frm2_Time& w = shown_window();
    // Fixed widths of 6000 make the expected box and line positions plain twips: the left box
    // spans 0 to Sel_X1 and the right one runs from 6000 back to Sel_X2.
    for (PictureBox* plot : {&w.pict1, &w.pict2}) plot->set_width(6000);
    store->Sel_X1 = 1000;
    store->Sel_X2 = 3000;
    w.draw_all();
    const double h1 = w.pict1.height(), h2 = w.pict2.height();
    const auto boxes1 = boxes_in(drawn(w.pict1));
    ASSERT_EQ(boxes1.size(), 2u);
    EXPECT_EQ((std::vector<double>{boxes1[0].x1, boxes1[0].y1, boxes1[0].x2, boxes1[0].y2}),
              (std::vector<double>{0, 0, 1000, h1}));
    EXPECT_EQ(boxes1[0].colour, (Rgb{255, 255, 225}));
    EXPECT_EQ((std::vector<double>{boxes1[1].x1, boxes1[1].x2}), (std::vector<double>{6000, 3000}));
    EXPECT_EQ(boxes1[1].colour, (Rgb{255, 255, 228}));
    const auto lines1 = lines_in(drawn(w.pict1), kSignalLine);
    ASSERT_EQ(lines1.size(), 2u);
    EXPECT_EQ((std::vector<double>{lines1[0].x1, lines1[0].x2, lines1[0].y1, lines1[0].y2}),
              (std::vector<double>{1000, 1000, 0, h1}));
    EXPECT_EQ(lines1[1].x1, 3000);
    const auto boxes2 = boxes_in(drawn(w.pict2));
    ASSERT_EQ(boxes2.size(), 2u);
    EXPECT_EQ(boxes2[0].colour, (Rgb{255, 255, 225}));
    // pict2 fills both sides in the same colour, unlike pict1's two colours.
    EXPECT_EQ(boxes2[1].colour, (Rgb{255, 255, 225}));
    EXPECT_EQ(boxes2[1].y2, h2);
    EXPECT_EQ(lines_in(drawn(w.pict2), kSignalLine).size(), 2u);

    // No interval: a line on the left edge and a box without width.
    store->Sel_X1 = store->Sel_X2 = 0;
    // Zero bounds leave one signal line at x = 0 and a single box of zero width.
    w.draw_all();
    ASSERT_EQ(lines_in(drawn(w.pict1), kSignalLine).size(), 1u);
    EXPECT_EQ(lines_in(drawn(w.pict1), kSignalLine)[0].x1, 0);
    ASSERT_EQ(boxes_in(drawn(w.pict1)).size(), 1u);
    EXPECT_EQ(boxes_in(drawn(w.pict1))[0].x2, 0);
}

TEST_F(TraceFrame, TheBlankIntervalIsMarkedWhereItComesFromTheData) {
    struct Case {
        const char* name;
        int process, create_blank, blank_from_data;
        double blank_end;
        bool fill, marks_in_pict1, marks_in_pict2;
    };
    // Blank marks appear on pict1 only when a data file is processed with the blank from the data,
    // on pict2 also while a blank file is created, and on neither for a blank from a blank file.
    const Case cases[] = {
        {"blank in the data", 1, 0, 1, 600, true, true, true},
        {"blank end not yet set", 1, 0, 1, 0, false, true, true},
        {"blank file", 1, 0, 0, 600, true, false, false},
        {"creating a blank file", 0, 1, 1, 600, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set_data(std::vector<std::vector<double>>(60, {1000, 50}));
        store->Process_Data_File = c.process;
        store->Create_BLK_File = c.create_blank;
        store->Blank_From_Data = c.blank_from_data;
        store->Sel_X1 = 1000;
        store->Sel_X2 = 3000;
        store->Blk_X1 = 100;
        store->Blk_X2 = c.blank_end;
        frm2_Time& w = shown_window();
        for (PictureBox* plot : {&w.pict1, &w.pict2}) {
            const bool marked = plot == &w.pict1 ? c.marks_in_pict1 : c.marks_in_pict2;
            const auto lines = lines_in(drawn(*plot), kBlankLine);
            std::vector<double> xs;
            for (const DrawCommand& line : lines) xs.push_back(line.x1);
            // A marked plot shows lines at Blk_X1 and Blk_X2 when the end is above 0, otherwise
            // only the line at 100.
            const std::vector<double> expected_lines = !marked           ? std::vector<double>{}
                                                       : c.blank_end > 0 ? std::vector<double>{100, 600}
                                                                         : std::vector<double>{100};
            EXPECT_EQ(xs, expected_lines) << (plot == &w.pict1 ? "pict1" : "pict2");
            int fills = 0;
            for (const DrawCommand& box : boxes_in(drawn(*plot))) {
                // Only boxes in the blank fill colour are counted, so the signal-interval boxes
                // are skipped.
                if (box.colour != kBlankFill) continue;
                ++fills;
                EXPECT_EQ((std::vector<double>{box.x1, box.x2}), (std::vector<double>{100, 600}));
            }
            // The fill is expected once on a marked plot with a set blank end and never otherwise.
            EXPECT_EQ(fills, marked && c.fill ? 1 : 0) << (plot == &w.pict1 ? "pict1" : "pict2");
        }
        w.unload();
        settle();
    }
}

TEST_F(TraceFrame, TheFormerSelectionIsShownAsAGuide) {
    set_data(std::vector<std::vector<double>>(60, {1000, 50}));
    store->Blank_From_Data = 1;
    store->Former_X1 = 400;
    store->Former_X2 = 700;
    store->Former_Start = 20;
    store->Former_End = 35;
    store->Former_Blank_Start = 2;
    store->Former_Blank_End = 12;
    // The signal lines at the same places show where the plot draws them.
    store->Sel_X1 = 400;
    store->Sel_X2 = 700;
    frm2_Time& w = shown_window();
    EXPECT_TRUE(w.lblFormer1.visible());
    EXPECT_EQ(w.lblFormer2.caption(), "20 - 35");
    EXPECT_TRUE(w.lblFormerBL1.visible());
    EXPECT_EQ(w.lblFormerBL2.caption(), "2 - 12");
    EXPECT_TRUE(w.pictFormer.visible());
    // The bar covers the columns of both lines, in pixels of the window.
    const std::vector<int> lines = testing::line_columns(testing::top_band_of(w.pict1), kSignalLine);
    ASSERT_EQ(lines.size(), 2u);
    const QRect bar = w.pictFormer.widget()->geometry();
    // The bar covers both line columns, inclusive at each end.
    EXPECT_EQ(bar.left(), w.pict1.widget()->x() + lines[0]);
    EXPECT_EQ(bar.right(), w.pict1.widget()->x() + lines[1]);

    // An end before the start leaves a bar without width.
    store->Former_X2 = 100;
    w.draw_all();
    EXPECT_EQ(w.pictFormer.width(), 0);
}

}  // namespace
}  // namespace tarvik
