// The curves of the trace-element plots: one per shown column on the signal
// plot, its ratio to the internal standard on the result plot, or the ratio
// pairs; the style of each column; the segments left out.

#include <cmath>

#include "core/plots/curve_style.h"
#include "core/plots/plot_geometry.h"
#include "trace_plot_fixture.h"

namespace tarvik {
namespace {

class TraceCurves : public testing::TracePlotTest {
protected:
    static std::vector<DrawCommand> curves(const PictureBox& picture) {
        std::vector<DrawCommand> found;
        for (const DrawCommand& c : picture.canvas().commands())
            if (c.kind == DrawCommand::Kind::Polyline) found.push_back(c);
        return found;
    }
    static std::vector<DrawCommand> segments(const DrawCommand& curve) { return as_segments({curve}); }

    static bool all_finite(const PictureBox& picture) {
        for (const DrawCommand& c : drawn(picture))
            if (!std::isfinite(c.x1) || !std::isfinite(c.y1) || !std::isfinite(c.x2) || !std::isfinite(c.y2))
                return false;
        return true;
    }
};

TEST_F(TraceCurves, AtMostFiftyColumnsAreDrawn) {
    std::vector<std::vector<double>> rows(3, std::vector<double>(60, 100));
    set_data(rows);
    frm2_Time& w = shown_window();
    EXPECT_EQ(curves(w.pict1).size(), 50u);
    EXPECT_EQ(curves(w.pict2).size(), 50u);
    EXPECT_TRUE(w.lblOver50Iso.visible());
    EXPECT_EQ(w.lblOver50Iso.caption(), "n>50!");
    w.unload();
    settle();

    rows.assign(3, std::vector<double>(50, 100));
    set_data(rows);
    store->Num_Iso = 50;
    EXPECT_FALSE(shown_window().lblOver50Iso.visible());
}

TEST_F(TraceCurves, EachColumnHasItsColourWidthAndTicks) {
    // Three slices; column k at 100 + k so that its ticks can be told apart.
    std::vector<std::vector<double>> rows(3, std::vector<double>(50));
    for (auto& row : rows)
        for (int k = 1; k <= 50; ++k) row[static_cast<std::size_t>(k - 1)] = 100 + k;
    set_data(rows);
    frm2_Time& w = shown_window();
    const auto drawn_curves = curves(w.pict1);
    ASSERT_EQ(drawn_curves.size(), 50u);
    const double h = w.pict1.height();
    for (const int k : {1, 8, 15, 18, 25, 35, 50}) {
        SCOPED_TRACE(k);
        const CurveStyle style = curve_style(k);
        const DrawCommand& curve = drawn_curves[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(curve.colour, style.colour);
        EXPECT_EQ(curve.width, style.width);
        const double y = axis_y((100.0 + k) / store->YMax_Pict1, h);
        // Two segments, then a tick at slices 2 and 3.
        const auto parts = segments(curve);
        ASSERT_EQ(parts.size(), style.tick == TickKind::None ? 2u : 4u);
        EXPECT_EQ(parts[0].x1, slice_x(1, w.pict1.width(), 3));
        EXPECT_DOUBLE_EQ(parts[0].y1, y);
        if (style.tick == TickKind::None) continue;
        const double up = style.tick == TickKind::Down ? 0 : kTickLength;
        const double down = style.tick == TickKind::Up ? 0 : kTickLength;
        EXPECT_EQ(parts[2].x1, slice_x(2, w.pict1.width(), 3));
        EXPECT_EQ(parts[2].x2, parts[2].x1);
        EXPECT_DOUBLE_EQ(std::min(parts[2].y1, parts[2].y2), y - up);
        EXPECT_DOUBLE_EQ(std::max(parts[2].y1, parts[2].y2), y + down);
    }
    // The result plot: the same styles.
    EXPECT_EQ(curves(w.pict2)[17].width, curve_style(18).width);
    EXPECT_EQ(segments(curves(w.pict2)[17]).size(), 4u);
}

TEST_F(TraceCurves, AnUntickedBoxRemovesTheColumnFromBothPlotsAndOneSliceDrawsNothing) {
    set_data({{100, 50, 20}, {100, 60, 30}});
    frm2_Time& w = shown_window();
    w.chkIs(2).set_value(0);
    w.draw_all();
    ASSERT_EQ(curves(w.pict1).size(), 2u);
    EXPECT_EQ(curves(w.pict1)[1].colour, curve_style(3).colour);
    EXPECT_EQ(curves(w.pict2).size(), 2u);
    w.unload();
    settle();

    set_data({{100, 50, 20}});
    frm2_Time& single = shown_window();
    EXPECT_TRUE(curves(single.pict1).empty());
    EXPECT_TRUE(curves(single.pict2).empty());
    EXPECT_EQ(store->Plot_Drawn, 1);
}

TEST_F(TraceCurves, ASliceWithoutStandardSignalBreaksTheRatioCurveOnBothSides) {
    set_data({{100, 50}, {100, 60}, {0, 70}, {100, 80}, {100, 90}});
    store->YMax_Inp2 = 1.0;  // the middle slice has no standard signal to give a level
    frm2_Time& w = shown_window();
    EXPECT_EQ(store->Counts(3, 1), 1e-7);
    const auto ratio = curves(w.pict2);
    ASSERT_EQ(ratio.size(), 2u);
    EXPECT_EQ(ratio[1].polyline.runs(), (std::vector<int>{2, 2}));
    const auto parts = segments(ratio[1]);
    const double width = w.pict2.width();
    EXPECT_EQ(
        (std::vector<double>{parts[0].x1, parts[0].x2, parts[1].x1, parts[1].x2}),
        (std::vector<double>{slice_x(1, width, 5), slice_x(2, width, 5), slice_x(4, width, 5), slice_x(5, width, 5)}));
    // The signal plot draws every slice.
    EXPECT_EQ(segments(curves(w.pict1)[0]).size(), 4u);
}

TEST_F(TraceCurves, ARatioFarAboveTheTopLeavesOutBothItsSegments) {
    set_data({{100, 100}, {100, 100}, {100, 500}, {100, 100}, {100, 200}, {100, 100}});
    store->Iso_Show[1] = false;
    store->YMax_Inp2 = 1.0;  // a top of 1.2: a ratio of 5 maps above -5000 twips, one of 2 below it
    frm2_Time& w = shown_window();
    ASSERT_DOUBLE_EQ(store->YMax_Pict2, 1.2);
    ASSERT_EQ(curves(w.pict2).size(), 1u);
    const DrawCommand ratio = curves(w.pict2)[0];
    EXPECT_EQ(ratio.polyline.runs(), (std::vector<int>{2, 3}));
    // The ratio of 2 is drawn above the top edge, which clips it.
    EXPECT_LT(segments(ratio)[1].y2, 0);
}

TEST_F(TraceCurves, PairRatiosByTheirBlankCorrection) {
    set_data({{100, 50, 10}, {100, 60, 20}, {100, 70, 30}});
    store->setRatio_ppmIS = 2;
    store->ratioName[0] = "X2";
    store->ratioName[1] = "X3";
    store->setRatioShow[1] = 1;
    store->setRatBLK[1] = 0;  // both members blank-corrected: no Net_Counts yet
    frm2_Time& w = shown_window();
    EXPECT_EQ(w.lblIIS(2).caption(), "Ratio of signals (cps/cps)");
    EXPECT_TRUE(curves(w.pict2).empty());
    EXPECT_EQ(curves(w.pict1).size(), 3u);

    store->setRatBLK[1] = 3;
    w.draw_all();
    const auto pairs = curves(w.pict2);
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0].colour, pair_colour(1));
    // The width the isotope loop left: that of the last column.
    EXPECT_EQ(pairs[0].width, curve_style(3).width);
    const auto parts = segments(pairs[0]);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_DOUBLE_EQ(parts[0].y1, axis_y(5.0 / store->YMax_Pict2, w.pict2.height()));

    // Not shown, or a value outside 0..3: nothing.
    for (const Value& blank_use : {Value(4), Value(1.5)}) {
        store->setRatBLK[1] = blank_use;
        w.draw_all();
        EXPECT_TRUE(curves(w.pict2).empty());
    }
    store->setRatBLK[1] = 3;
    store->setRatioShow[1] = 0;
    w.draw_all();
    EXPECT_TRUE(curves(w.pict2).empty());
}

TEST_F(TraceCurves, TopsTheAxesCannotServeAsRoundedStillDraw) {
    // Nothing above 1 cps on a logarithmic axis.
    set_data({{0.9, 0.5}, {0.85, 0}, {0.9, 0.2}});
    store->Lin_Scale = false;
    frm2_Time& w = shown_window();
    EXPECT_EQ(curves(w.pict1).size(), 2u);
    EXPECT_TRUE(all_finite(w.pict1));
    for (Label* label : w.decade_labels()) EXPECT_FALSE(label->visible());
    w.unload();
    settle();

    // 10^10 cps and more: no grid, the curves under the unrounded top.
    for (const bool linear : {true, false}) {
        set_data({{1000, 1e10}, {1000, 2e10}, {1000, 5e9}});
        store->Lin_Scale = linear;
        store->setShow_linesIS = 1;
        frm2_Time& big = shown_window();
        EXPECT_EQ(curves(big.pict1).size(), 2u);
        EXPECT_TRUE(all_finite(big.pict1));
        EXPECT_TRUE(lines_in(drawn(big.pict1), palette_colour(7)).empty());
        EXPECT_DOUBLE_EQ(segments(curves(big.pict1)[1])[0].y2, axis_y(1.0, big.pict1.height()));
        big.unload();
        settle();
    }
}

}  // namespace
}  // namespace tarvik
