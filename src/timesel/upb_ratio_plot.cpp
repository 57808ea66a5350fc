/*
 * Draws the U-Pb ratio-versus-time plot on pict2 and the start-of-ablation line on pict1.
 * draw_upb_ratio_plot clears pict2 and builds a RatioPlotFrame of its size. Unless Fresh_Load is
 * set, it runs the calculation chain when both intervals are marked, then shades them. It then
 * marks rejected slices and draws each ticked series against its own CurveScales entry. For a
 * selection starting after Beam_Start, it also draws the ablation line and the regression marks.
 * Fresh_Load is cleared at the end.
 */
#include "timesel/upb_ratio_plot.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/base/number_text.h"
#include "core/calc/calc_inputs.h"
#include "core/plots/plot_geometry.h"
#include "core/plots/upb_ratio_curves.h"
#include "core/store/data_store.h"
#include "core/upb/upb_chain.h"
#include "plots/plot_marks.h"
#include "timesel/frm2_up.h"
#include "timesel/frm2_up_view.h"

namespace tarvik {

namespace {

constexpr double kOutlierTickLength = 70;
constexpr int kWideLine = 3;

// The plot's geometry: x of a slice, y of a series' value.
struct RatioPlotFrame {
    double width, height;
    int num_slices;
    int zoom;

    double x(double slice) const { return slice_x(slice, width, num_slices); }
    double centre_y(const RatioPlotStyle& style) const { return style.centre * height; }
    // A value equal to centre_value lies on the style's centre line, and larger values rise. With
    // height 3000, centre 0.5, spread 0.02 and zoom 1, a value 0.01 above centre gives 1500 - 0.01
    // * 3000 / 0.02 = 0, the top edge. Callers use it only when zoom is positive.
    double y(const RatioPlotStyle& style, const RatioCurveScale& scale, double value) const {
        return centre_y(style) - (value - scale.centre_value) * height / (scale.spread * zoom);
    }
};

// A style without a palette entry passes no colour to the canvas.
std::optional<Rgb> colour_of(const RatioPlotStyle& style) {
    if (!style.palette) return std::nullopt;
    return palette_colour(*style.palette);
}

void shade_intervals(Canvas& plot, const DataStore& store, const RatioPlotFrame& frame) {
    mark_signal_interval(plot, frame.width, frame.height, store.Sel_X1, store.Sel_X2, kShadeBeforeSignal,
                         kShadeBeforeSignal);
    if (store.Blank_From_Data == 1) mark_blank_interval(plot, frame.height, store.Blk_X1, store.Blk_X2);
}

// Each flagged slice of the selection gets a full-height wide line in palette colour 7;
// Outlier_Flag is indexed by slice number, and the width returns to 1 afterwards.
void mark_rejected_slices(Canvas& plot, const DataStore& store, const RatioPlotFrame& frame) {
    const auto selection = selection_range(store);
    if (!selection) return;
    plot.set_draw_width(kWideLine);
    for (int t = selection->first; t <= selection->last; ++t) {
        if (store.Outlier_Flag[t] > 0) plot.line(frame.x(t), 0, frame.x(t), frame.height, palette_colour(7));
    }
    plot.set_draw_width(1);
}

// The plot's own scale of each series, in the order of the styles.
using CurveScales = std::array<std::optional<RatioCurveScale>, std::size(kRatioPlotStyles)>;

// The curve and regression drawing look scales up by style.id, so each style's id must equal its
// position in kRatioPlotStyles.
CurveScales curve_scales(const DataStore& store) {
    CurveScales scales;
    for (std::size_t k = 0; k < scales.size(); ++k)
        scales[k] = ratio_curve_scale(store, series_info(kRatioPlotStyles[k].id));
    return scales;
}

void draw_curves(frm2_UP& window, Canvas& plot, const DataStore& store, const RatioPlotFrame& frame,
                 const CurveScales& scales) {
    // Slices per point come from lblFusion's caption, which the slider and the reject button set.
    const int bin_width = static_cast<int>(read_number(window.lblFusion.caption()));
    for (const RatioPlotStyle& style : kRatioPlotStyles) {
        const auto& scale = scales[static_cast<std::size_t>(style.id)];
        if (!window.view().series_ticked(style.id) || !scale) continue;
        const SeriesInfo& series = series_info(style.id);
        // A curve in one drawing: segments that meet at a point continue its run.
        Polyline curve = plot.spare_polyline();
        const RatioSegment* last = nullptr;
        const std::vector<RatioSegment> segments = ratio_curve_segments(store, series, bin_width);
        for (const RatioSegment& segment : segments) {
            // A new run starts unless this segment begins exactly where the last ended, in both
            // slice and value. Segments (1,a)-(2,b) and (2,b)-(3,c) make one three-point run,
            // while a following (3,d)-(4,e) breaks it.
            if (last == nullptr || last->t2 != segment.t1 || last->v2 != segment.v1) {
                curve.break_run();
                curve.add(frame.x(segment.t1), frame.y(style, *scale, segment.v1));
            }
            curve.add(frame.x(segment.t2), frame.y(style, *scale, segment.v2));
            last = &segment;
        }
        if (!curve.empty()) plot.polyline(std::move(curve), colour_of(style));
    }
}

void draw_regression_marks(frm2_UP& window, Canvas& plot, const DataStore& store, const RatioPlotFrame& frame,
                           const CurveScales& scales) {
    const double start = regression_start_slice(store);
    // Sel_End is set here because the only caller requires marked intervals and more than three
    // selected slices.
    const double end = *store.Sel_End;
    const double beam_x = frame.x(store.Beam_Start);
    for (const RatioPlotStyle& style : kRatioPlotStyles) {
        const SeriesInfo& series = series_info(style.id);
        const auto& scale = scales[static_cast<std::size_t>(style.id)];
        const OptDouble& slope = store.*series.slope;
        const OptDouble& intercept = store.*series.inter;
        if (!window.view().series_ticked(style.id) || !scale || !slope || !intercept) continue;
        const auto fit = [&](double t) { return frame.y(style, *scale, *slope * t + *intercept); };
        const auto colour = colour_of(style);
        plot.set_draw_style(LineStyle::Dot);
        plot.line(frame.x(start), fit(start), frame.x(end), fit(end), colour);
        plot.set_draw_style(LineStyle::Solid);
        const double centre = frame.centre_y(style);
        plot.set_draw_width(kWideLine);
        plot.line(beam_x - style.tick_from, centre, beam_x - style.tick_to, centre, colour);
        plot.set_draw_width(1);
        // One spread times zoom spans the full height, so two spreads are 2 * height / zoom: with
        // height 3000 and zoom 4, the bar reaches 1500 above and below the centre line.
        const double two_spreads = 2 * frame.height / frame.zoom;
        plot.line(beam_x - style.bar, centre - two_spreads, beam_x - style.bar, centre + two_spreads, colour);
    }
}

// The x is reckoned on pict1, the signal plot, not on the ratio plot's frame.
double beam_x(const frm2_UP& window, const DataStore& store) {
    return slice_x(store.Beam_Start, window.pict1.width(), store.Num_Slices);
}

void mark_start_of_ablation(frm2_UP& window, const DataStore& store) {
    window.lblBeam_St.set_caption(" signal ON:  " + std::to_string(store.Beam_Start) + " ");
    window.lblBeam_St.set_visible(true);
    place_beam_label(window, store);
    const double x = beam_x(window, store);
    window.pict1.canvas().line(x, 0, x, window.pict1.height(), palette_colour(0));
}

}  // namespace

void place_beam_label(frm2_UP& window, const DataStore& store) {
    const double x = beam_x(window, store);
    // The label is kept clear of the beam line and of all four interval lines.
    place_between_lines(window.lblBeam_St, x, window.pict1, {x, store.Sel_X1, store.Sel_X2, store.Blk_X1, store.Blk_X2});
}

void draw_upb_ratio_plot(frm2_UP& window, DataStore& store, Ui& ui) {
    Canvas& plot = window.pict2.canvas();
    plot.cls();
    // At least one slice is assumed, so slice_x never divides by zero slices.
    const RatioPlotFrame frame{window.pict2.width(), window.pict2.height(), std::max(store.Num_Slices, 1),
                               store.Ratio_Zoom};
    const bool fresh = store.Fresh_Load != 0;
    const bool marked = intervals_marked(store);
    if (!fresh) {
        if (marked) Run_UPb_Chain(store, window.view(), ui);
        shade_intervals(plot, store, frame);
    }
    if (marked && store.Reject_Outliers) mark_rejected_slices(plot, store, frame);
    CurveScales scales{};
    if (ratio_curves_wanted(store)) {
        // Wanted curves with unmarked intervals end the drawing here, leaving Fresh_Load set.
        if (!marked) return;
        scales = curve_scales(store);
        if (frame.zoom > 0) draw_curves(window, plot, store, frame, scales);
    }
    // A selection that starts after the start of ablation wants its curves,
    // so the scales are there for the regression marks.
    if (!fresh && marked && store.Sel_Count > 3 && *store.Sel_Start > store.Beam_Start && store.Num_Slices > 0) {
        mark_start_of_ablation(window, store);
        // When curves were not wanted the scales stay empty, so every series is skipped and no
        // regression mark is drawn.
        if (window.chkLinReg.value() == 1 && frame.zoom > 0) draw_regression_marks(window, plot, store, frame, scales);
    }
    store.Fresh_Load = 0;
}

void draw_upb_outlier_tick(PictureBox& plot, int num_slices, int slice, RatioSeries series) {
    if (num_slices < 1) return;
    const double x = slice_x(slice, plot.width(), num_slices);
    Canvas& canvas = plot.canvas();
    canvas.set_draw_width(kWideLine);
    canvas.line(x, 0, x, kOutlierTickLength, colour_of(ratio_plot_style(series)));
    // The width returns to 1, as after every wide line in this file.
    canvas.set_draw_width(1);
}

}  // namespace tarvik
