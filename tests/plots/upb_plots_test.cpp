// The ratio plot and the concordia diagram of the U-Pb window on a small
// synthetic analysis: what each drawing puts on pict2, pict1 and pict3 for
// the first drawing after a load, unmarked and short intervals, the scale of
// the curves, the rejected slices, the regression marks, series without a
// spread, and the diagram's guards.

#include <cmath>
#include <memory>
#include <vector>

#include "core/calc/blank_stats.h"
#include "core/plots/upb_ratio_curves.h"
#include "core/support/calc_fixture.h"
#include "core/upb/stats_origin.h"
#include "forms/forms_fixture.h"
#include "forms/host_fonts.h"
#include "timesel/frm2_up.h"
#include "timesel/plot_pixels.h"

namespace tarvik {
namespace {

using Kind = DrawCommand::Kind;

// Columns 1 Pb204, 2 Pb206, 3 Pb207, 4 Pb208, 5 Th232, 6 U235, 7 U238; a
// blank in slices 1-10, the laser from slice 11 on.
class UPbPlots : public testing::FormsTest {
protected:
    // SetUp builds 60 slices with a blank of 10 to 12 counts in every column, cycling with t % 3
    // (t = 1 gives 11, t = 3 gives 10). From slice 11 on, U238 is about 1e5 with a 1% sine ripple,
    // U235 is U238/137.8 and Th232 is 0.3 of U238. Each lead column is a fixed fraction of these
    // with its own small ripple, so the ratio series other than the Pb204 column get a spread.
    void SetUp() override {
        DataStore& s = *store;
        s.Method = 1;
        s.Blank_From_Data = 1;
        s.Ratio_Zoom = 20;
        s.Lambda_238 = 1.55125e-10;
        s.Lambda_235 = 9.8485e-10;
        std::vector<std::vector<double>> rows;
        for (int t = 1; t <= kSlices; ++t) {
            const double blank = 10 + t % 3;
            // Zero uranium in slices 1 to 10 puts the start of the signal at slice 11, the
            // Beam_Start the first test expects.
            const double u238 = t <= 10 ? 0 : 1e5 * (1 + 0.01 * std::sin(t));
            const double u235 = u238 / 137.8, th232 = 0.3 * u238;
            rows.push_back({blank + 5, blank + 0.18 * u238 * (1 + 0.002 * std::cos(t)),
                            blank + 1.85 * u235 * (1 + 0.003 * std::sin(2 * t)), blank + 0.05 * th232 * (1 + 0.001 * t),
                            blank + th232, blank + u235, blank + u238});
        }
        testing::set_measurement(s, {"Pb204", "Pb206", "Pb207", "Pb208", "Th232", "U235", "U238"}, rows);
        // The positions tell the U-Pb code which column holds which isotope, in the order of the
        // names passed to set_measurement.
        s.Pos_Pb204 = 1, s.Pos_Pb206 = 2, s.Pos_Pb207 = 3, s.Pos_Pb208 = 4, s.Pos_Th232 = 5, s.Pos_U235 = 6,
        s.Pos_U238 = 7;
        // Net counts are set equal to the raw counts, blank included, so the plots work on these
        // values without any blank subtraction being run first.
        for (int t = 1; t <= kSlices; ++t)
            for (int c = 1; c <= 7; ++c) s.Net_Counts(t, c) = s.Counts(t, c);
        // Every ratio box is ticked so that every series is eligible for drawing, and the spread
        // display is off.
        for (CheckBox* box : w.ratio_boxes) box->set_value(1);
        w.chkShowSD.set_value(0);
    }

    // Both intervals as the marking leaves them.
    void mark(int blank_start, int blank_end, int sel_start, int sel_end) {
        DataStore& s = *store;
        testing::set_blank(s, blank_start, blank_end);
        testing::set_selection(s, sel_start, sel_end);
        // Kept_Count equal to Sel_Count means no selected slice counts as rejected; the rejection
        // test lowers it by the number of slices it flags.
        s.Kept_Count = s.Sel_Count;
        // The bound positions are taken from x(), so the stored marks and the expected line
        // positions use one mapping from slice to twips.
        s.Blk_X1 = x(blank_start), s.Blk_X2 = x(blank_end), s.Sel_X1 = x(sel_start), s.Sel_X2 = x(sel_end);
        ASSERT_TRUE(Calc_Blank(s, ui));
    }

    // Maps a slice number to twips across pict2; for example, slice 30 of 60 lies at half the
    // width.
    double x(double slice) const { return w.pict2.width() * slice / kSlices; }
    double height() const { return w.pict2.height(); }

    // What a picture shows, its curves taken apart into lines.
    std::vector<DrawCommand> drawn(const PictureBox& plot, Kind kind) const {
        std::vector<DrawCommand> found;
        for (const DrawCommand& c : as_segments(plot.canvas().commands()))
            if (c.kind == kind) found.push_back(c);
        return found;
    }
    // Only thin solid lines match unless a width or style is given; the grey rejection marks and
    // regression ticks need width 3 and the regression lines need the dotted style.
    std::vector<DrawCommand> in_colour(const PictureBox& plot, Rgb colour, int width = 1,
                                       LineStyle style = LineStyle::Solid) const {
        std::vector<DrawCommand> found;
        for (const DrawCommand& c : drawn(plot, Kind::Line))
            if (c.colour == colour && c.width == width && c.style == style) found.push_back(c);
        return found;
    }
    // Every coordinate of every segment must be finite, including those of series whose spread may
    // be zero.
    void expect_all_finite(const PictureBox& plot) const {
        for (const DrawCommand& c : as_segments(plot.canvas().commands()))
            EXPECT_TRUE(std::isfinite(c.x1) && std::isfinite(c.y1) && std::isfinite(c.x2) && std::isfinite(c.y2));
    }

    static constexpr int kSlices = 60;
    frm2_UP& w = forms.get<frm2_UP>();
    // Black is the picture's foreground colour, in which the S68 series is drawn, as the
    // exaggeration test matches its lines to that series' segments.
    const Rgb black = w.pict2.canvas().fore_colour();
};

// A fresh load makes the first drawing plot only the ratio curves and clear the flag; the second
// drawing, with the flag now 0, also runs the statistics and adds shading, bound lines and the
// signal label.
TEST_F(UPbPlots, TheFirstDrawingAfterALoadDrawsOnlyTheCurvesAndTheNextOneEverything) {
    mark(1, 10, 20, 55);
    store->Fresh_Load = 1;
    w.draw_UPratio();
    EXPECT_EQ(store->Fresh_Load, 0);
    EXPECT_FALSE(statistics_current(*store));
    EXPECT_TRUE(drawn(w.pict2, Kind::FilledBox).empty());
    // No palette-6 bound line is drawn yet, although both intervals are marked.
    EXPECT_EQ(in_colour(w.pict2, palette_colour(6)).size(), 0u);
    for (int palette : {12, 10, 1, 13}) EXPECT_FALSE(in_colour(w.pict2, palette_colour(palette)).empty()) << palette;
    EXPECT_FALSE(in_colour(w.pict2, black).empty());
    EXPECT_FALSE(w.lblBeam_St.visible());

    w.draw_UPratio();
    EXPECT_TRUE(statistics_current(*store));
    EXPECT_EQ(store->Beam_Start, 11);
    EXPECT_EQ(drawn(w.pict2, Kind::FilledBox).size(), 3u);  // before, after, blank
    // Each of palettes 6 and 3 now gives two vertical bound lines; without intervals, the next
    // test sees only one of each, at the left edge.
    EXPECT_EQ(in_colour(w.pict2, palette_colour(6)).size(), 2u);
    EXPECT_EQ(in_colour(w.pict2, palette_colour(3)).size(), 2u);
    EXPECT_TRUE(w.lblBeam_St.visible());
    EXPECT_EQ(w.lblBeam_St.caption(), " signal ON:  11 ");
    const auto beam = in_colour(w.pict1, palette_colour(0));
    ASSERT_EQ(beam.size(), 1u);
    // The signal line in pict1 stands at 11/60 of its width, the first slice with uranium, and
    // reaches the bottom of the picture.
    EXPECT_DOUBLE_EQ(beam[0].x1, w.pict1.width() * 11 / kSlices);
    EXPECT_DOUBLE_EQ(beam[0].y2, w.pict1.height());
    // The label begins on the column the line is drawn on, clear of the
    // selection's start at slice 20 at its width in the host's fonts.
    const std::vector<int> beam_column = testing::line_columns(testing::top_band_of(w.pict1), palette_colour(0));
    ASSERT_EQ(beam_column.size(), 1u);
    // The pixel check holds only where the host's fonts measure text, since the label's placement
    // depends on its measured width.
    if (testing::host_fonts_measure_text()) {
        EXPECT_EQ(w.lblBeam_St.widget()->x(), beam_column[0]);
    }
    expect_all_finite(w.pict2);
}

TEST_F(UPbPlots, WithoutIntervalsOnlyTheLeftEdgeIsMarkedAndTheLoadStaysFresh) {
    // With no mark() call there is no blank or selection, so only the left-edge bound lines appear
    // and no black curve is drawn.
    store->Fresh_Load = 0;
    w.draw_UPratio();
    const auto brown = in_colour(w.pict2, palette_colour(6));
    ASSERT_EQ(brown.size(), 1u);
    EXPECT_EQ(brown[0].x1, 0);
    ASSERT_EQ(in_colour(w.pict2, palette_colour(3)).size(), 1u);
    EXPECT_EQ(in_colour(w.pict2, black).size(), 0u);

    // A fresh load without a selection draws nothing at all and leaves the flag set.
    store->Fresh_Load = 1;
    w.draw_UPratio();
    EXPECT_EQ(store->Fresh_Load, 1);
    EXPECT_TRUE(w.pict2.canvas().commands().empty());
}

TEST_F(UPbPlots, AThreeSliceSelectionIsShadedWithoutCurvesOrMarks) {
    // Slices 20 to 22 make a three-slice selection: the fresh-load drawing still clears the flag
    // but draws nothing, and the next drawing shades the intervals without curves or the signal
    // label.
    mark(1, 10, 20, 22);
    store->Fresh_Load = 1;
    w.draw_UPratio();
    EXPECT_EQ(store->Fresh_Load, 0);
    EXPECT_TRUE(w.pict2.canvas().commands().empty());
    w.draw_UPratio();
    EXPECT_EQ(drawn(w.pict2, Kind::FilledBox).size(), 3u);
    EXPECT_TRUE(in_colour(w.pict2, palette_colour(12)).empty());
    EXPECT_FALSE(w.lblBeam_St.visible());
}

TEST_F(UPbPlots, OneSpreadSpansTheHeightOverTheExaggeration) {
    mark(1, 10, 20, 55);
    // The scale gives the series' centre value and its spread; the curve's y is measured from a
    // quarter of the height.
    const auto scale = ratio_curve_scale(*store, series_info(RatioSeries::S68));
    ASSERT_TRUE(scale);
    const auto segments = ratio_curve_segments(*store, series_info(RatioSeries::S68), 1);
    // One spread spans h/zoom: at zoom 20 a value one spread above the centre sits h/20 above the
    // quarter-height line, and at zoom 5 it sits h/5 above it.
    for (int zoom : {20, 5}) {
        store->Ratio_Zoom = zoom;
        store->Fresh_Load = 1;
        w.draw_UPratio();
        const auto lines = in_colour(w.pict2, black);
        ASSERT_EQ(lines.size(), segments.size());
        const RatioSegment& first = segments.front();
        EXPECT_DOUBLE_EQ(lines[0].x1, x(first.t1));
        EXPECT_NEAR(lines[0].y1, 0.25 * height() - (first.v1 - scale->centre_value) * height() / (scale->spread * zoom),
                    1e-9);
    }
}

TEST_F(UPbPlots, RejectedSlicesCarryGreyLinesWhileTheRejectionIsOn) {
    mark(1, 10, 20, 55);
    store->Fresh_Load = 0;
    store->Reject_Outliers = true;
    // Both flag values, 1 and 2, get a grey mark while the rejection is on.
    store->Outlier_Flag[30] = 1;
    store->Outlier_Flag[41] = 2;
    // Kept_Count is lowered by the two flagged slices so that it agrees with the flags.
    store->Kept_Count = store->Sel_Count - 2;
    w.draw_UPratio();
    const auto grey = in_colour(w.pict2, palette_colour(7), 3);
    ASSERT_EQ(grey.size(), 2u);
    EXPECT_DOUBLE_EQ(grey[0].x1, x(30));
    EXPECT_DOUBLE_EQ(grey[1].x1, x(41));
    EXPECT_DOUBLE_EQ(grey[0].y2, height());

    store->Reject_Outliers = false;
    w.draw_UPratio();
    EXPECT_TRUE(in_colour(w.pict2, palette_colour(7), 3).empty());
}

TEST_F(UPbPlots, RegressionMarksStandLeftOfTheStartOfAblation) {
    mark(1, 10, 20, 55);
    store->Fresh_Load = 0;
    // Ticking the box redraws at once, so the dotted lines below are read without another draw
    // call; setTzero 1 starts them at the start of the signal, x(11).
    store->setTzero = 1;
    w.chkLinReg.set_value(1);
    const double beam_x = x(11);
    const auto dotted = in_colour(w.pict2, black, 1, LineStyle::Dot);
    ASSERT_EQ(dotted.size(), 1u);
    EXPECT_DOUBLE_EQ(dotted[0].x1, beam_x);
    EXPECT_DOUBLE_EQ(dotted[0].x2, x(55));
    const auto tick = in_colour(w.pict2, palette_colour(12), 3);
    ASSERT_EQ(tick.size(), 1u);
    // The thick palette-12 tick runs from 300 to 200 twips left of the signal start, at 0.38 of
    // the height.
    EXPECT_DOUBLE_EQ(tick[0].x1, beam_x - 300);
    EXPECT_DOUBLE_EQ(tick[0].x2, beam_x - 200);
    EXPECT_DOUBLE_EQ(tick[0].y1, 0.38 * height());
    // The bar of plus and minus two spreads at the plot's exaggeration.
    bool bar_found = false;
    for (const DrawCommand& c : in_colour(w.pict2, palette_colour(12)))
        if (c.x1 == beam_x - 250 && c.x2 == beam_x - 250) {
            bar_found = true;
            // At zoom 20 one spread is h/20, so plus and minus two spreads give a bar 4h/20 long.
            EXPECT_DOUBLE_EQ(c.y2 - c.y1, 4 * height() / 20);
        }
    EXPECT_TRUE(bar_found);
    for (int palette : {10, 1, 13})
        EXPECT_EQ(in_colour(w.pict2, palette_colour(palette), 1, LineStyle::Dot).size(), 1u);

    // A zero time outside the three settings starts the lines at the selection.
    store->setTzero = 7;
    w.draw_UPratio();
    EXPECT_DOUBLE_EQ(in_colour(w.pict2, black, 1, LineStyle::Dot)[0].x1, x(20));
}

TEST_F(UPbPlots, ASeriesWithoutSpreadIsNotDrawnAndTheOthersAre) {
    mark(1, 10, 20, 55);
    // 208/232 the same in every selected slice.
    for (int t = 20; t <= 55; ++t) store->Net_Counts(t, 4) = 2 * store->Net_Counts(t, 5);
    store->Fresh_Load = 1;
    w.draw_UPratio();
    EXPECT_TRUE(in_colour(w.pict2, palette_colour(10)).empty());
    EXPECT_FALSE(in_colour(w.pict2, palette_colour(13)).empty());
    expect_all_finite(w.pict2);
}

TEST_F(UPbPlots, BinnedCurvesFollowTheDataPerPointLabel) {
    mark(1, 10, 20, 55);
    store->Fresh_Load = 1;
    // A caption of 3 bins three slices per point: the 36 selected slices make 12 points joined by
    // 11 segments, each x(3) wide.
    w.lblFusion.set_caption("3");
    w.draw_UPratio();
    int binned = 0;
    for (const DrawCommand& c : in_colour(w.pict2, black))
        if (std::abs((c.x2 - c.x1) - (x(3) - x(0))) < 1e-9) ++binned;
    EXPECT_EQ(binned, 11);  // t = 23, 26, ..., 53
    // A caption of 0 leaves no black curve on the fresh-load drawing.
    w.lblFusion.set_caption("0");
    store->Fresh_Load = 1;
    w.draw_UPratio();
    EXPECT_TRUE(in_colour(w.pict2, black).empty());
}

class Concordia : public UPbPlots {
protected:
    // A drawing with Fresh_Load 0 runs the statistics, and these end by drawing the concordia box.
    void run_statistics() {
        mark(1, 10, 20, 55);
        store->Fresh_Load = 0;
        w.draw_UPratio();  // the statistics draw the diagram at their end
    }
};

// Before the first statistics the box is left as it is, but its captions
// name the projection chosen.
TEST_F(Concordia, NothingIsDrawnBeforeTheFirstStatistics) {
    // One line is put in the box first, to show that choosing a projection before any statistics
    // keeps it while still setting setConcordia and the captions.
    w.pict3.canvas().line(0, 0, 10, 10);
    w.optConcord(1).set_value(true);
    EXPECT_EQ(store->setConcordia.num(), 1.0);
    EXPECT_EQ(w.pict3.canvas().commands().size(), 1u);
    EXPECT_EQ(w.lblRizsa(12).caption(), "Y: 207/206");
    EXPECT_EQ(w.lblRizsa(13).caption(), "X: 238/206");
}

TEST_F(Concordia, TheProjectionOptionsRedrawWithTheirCaptions) {
    run_statistics();
    EXPECT_EQ(w.lblRizsa(12).caption(), "Y: 206/238");
    EXPECT_EQ(w.lblRizsa(13).caption(), "X: 207/235");
    // Slices 20 to 55 give 36 points, each a cross of two lines.
    EXPECT_EQ(drawn(w.pict3, Kind::Line).size(), 2u * 36);  // a cross per slice
    w.optConcord(1).set_value(true);
    EXPECT_EQ(w.lblRizsa(12).caption(), "Y: 207/206");
    EXPECT_EQ(w.lblRizsa(13).caption(), "X: 238/206");
    EXPECT_EQ(drawn(w.pict3, Kind::Line).size(), 2u * 36);
    expect_all_finite(w.pict3);
}

TEST_F(Concordia, WithoutU235TheDiagramIsTeraWasserburg) {
    run_statistics();
    // Without a U235 column, choosing projection 0 still sets setConcordia to 1 and the 207/206
    // captions.
    store->Pos_U235 = 0;
    w.optConcord(0).set_value(true);
    EXPECT_EQ(store->setConcordia.num(), 1.0);
    EXPECT_EQ(w.lblRizsa(12).caption(), "Y: 207/206");
}

TEST_F(Concordia, OutlierSlicesAreCrossedWhenEachPointIsOneSlice) {
    run_statistics();
    // The outlier at slice 25 gets a thick palette-4 cross whose lines span 80 twips across.
    store->Outlier_Flag[25] = 1;
    w.draw_XY();
    const auto marks = in_colour(w.pict3, palette_colour(4), 3);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_DOUBLE_EQ(marks[0].x2 - marks[0].x1, 80);
    // With two slices per point the outlier marks are dropped and 36 slices give 18 crosses.
    w.lblFusion.set_caption("2");
    w.draw_XY();
    EXPECT_TRUE(in_colour(w.pict3, palette_colour(4), 3).empty());
    EXPECT_EQ(drawn(w.pict3, Kind::Line).size(), 2u * 18);

    // Another text in the label: the box is cleared and captioned, nothing more.
    w.lblFusion.set_caption("");
    w.draw_XY();
    EXPECT_TRUE(w.pict3.canvas().commands().empty());
}

// The highest and the lowest point lie a tenth of the box from its edges;
// the captions there, on their white ground, cover no part of them.
TEST_F(Concordia, TheCaptionsCoverNoPartOfAPoint) {
    // Each caption's rectangle is tested against the bounding box of every drawn line, in both
    // projections.
    run_statistics();
    for (const int projection : {0, 1}) {
        w.optConcord(projection).set_value(true);
        const auto lines = drawn(w.pict3, Kind::Line);
        ASSERT_FALSE(lines.empty());
        for (const Label* caption : {&w.lblRizsa(12), &w.lblRizsa(13)}) {
            const TwipRect c = caption->geometry();
            for (const DrawCommand& line : lines) {
                const bool apart = std::max(line.x1, line.x2) < c.left || std::min(line.x1, line.x2) > c.left + c.width ||
                                   std::max(line.y1, line.y2) < c.top || std::min(line.y1, line.y2) > c.top + c.height;
                EXPECT_TRUE(apart) << caption->caption() << " covers the line from " << line.x1 << "," << line.y1
                                   << " to " << line.x2 << "," << line.y2;
            }
        }
    }
}

TEST_F(Concordia, IdenticalRatiosLieInTheMiddleOfTheirAxes) {
    run_statistics();
    for (int t = 20; t <= 55; ++t) {
        store->Ratio_68[t] = 0.2;
        store->Ratio_75[t] = 2.0;
    }
    // With minimum equal to maximum on both axes every cross is centred in the box, at half its
    // width and height.
    store->Min_68 = store->Max_68 = 0.2;
    store->Min_75 = store->Max_75 = 2.0;
    w.draw_XY();
    for (const DrawCommand& c : drawn(w.pict3, Kind::Line)) {
        EXPECT_DOUBLE_EQ((c.x1 + c.x2) / 2, w.pict3.width() / 2);
        EXPECT_DOUBLE_EQ((c.y1 + c.y2) / 2, w.pict3.height() / 2);
    }
}

}  // namespace
}  // namespace tarvik
