/*
 * Draws the U-Pb signal plot: draw_upb_signal_plot clears the window's surface, frames pict1 with
 * the shaded intervals unless Fresh_Load is set, and puts the bound labels under it. It then
 * scales the axis from the store, linear or logarithmic as optLi says. The curves map through a
 * ValueAxis built from that scale. The axis labels come last: the top and half-top figures on a
 * linear axis, or the decade ticks and labels on a logarithmic one.
 */
#include "plots/upb_signal_plot.h"

#include <cmath>
#include <string>

#include "core/base/number_text.h"
#include "core/base/vector_state.h"
#include "core/plots/nice_scale.h"
#include "core/plots/plot_geometry.h"
#include "core/plots/upb_signal_axis.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/option_button.h"
#include "forms/picture_box.h"
#include "plots/plot_marks.h"

namespace tarvik {

namespace {

// Values of 0 or less on a logarithmic axis: far below its bottom edge.
constexpr double kLogFloor = 0.00001;
// The decade ticks reach further right than the linear ones.
constexpr double kDecadeStub = 300;

void frame(const UPbSignalControls& c, const DataStore& s) {
    Canvas& plot = c.pict1.canvas();
    const double h = c.pict1.height();
    plot.cls();
    // Both sides of the signal interval take the same shade here, unlike the trace window.
    mark_signal_interval(plot, c.pict1.width(), h, s.Sel_X1, s.Sel_X2, kShadeBeforeSignal, kShadeBeforeSignal);
    // Drawn after the signal shading, so its fill lies over it; shown only when the blank comes
    // from the data and no BLK file is being made.
    if (s.Blank_From_Data == 1 && s.Create_BLK_File != 1) mark_blank_interval(plot, h, s.Blk_X1, s.Blk_X2);
}

void place_bound_labels_under(const UPbSignalControls& c, const DataStore& s) {
    // 100 twips below the picture's bottom edge; both labels share this height before
    // place_bound_labels moves them sideways.
    const double top = c.pict1.top() + c.pict1.height() + 100;
    c.lblLow.set_top(top);
    c.lblUpp.set_top(top);
    place_bound_labels(c.lblLow, c.lblUpp, c.pict1, s.Num_Slices);
}

// A top of 1 cps or less has no decade: the curves map with a top of 10.
ValueAxis value_axis(const AxisScale& scale, bool linear, double height) {
    if (linear) return ValueAxis::linear(scale.top, height);
    // The logarithmic axis is given the natural logarithm of its top; a top of 100000 cps gives
    // about 11.51.
    return ValueAxis::logarithmic(std::log(scale.top > 1.0 ? scale.top : 10.0), height);
}

void draw_curves(const UPbSignalControls& c, const DataStore& s, const ValueAxis& axis, bool linear) {
    Canvas& plot = c.pict1.canvas();
    const double width = c.pict1.width();
    const int n = s.Num_Slices;
    // With fewer than two slices no curve is drawn, but the frame and the labels already placed
    // stay.
    if (n < 2) return;
    plot.set_draw_width(1);
    clear_upper_vector_state();
    for (const UPbSignalCurve& curve : upb_signal_curves(s)) {
        // A curve column outside 0..kMaxIso reads column 0 instead.
        const int column = curve.column >= 0 && curve.column <= kMaxIso ? curve.column : 0;
        const auto counts = s.Counts.column(column);
        Polyline line = plot.spare_polyline();
        for (int t = 1; t <= n; ++t) {
            double v = counts[static_cast<std::size_t>(t)];
            // Zero, negative and NaN counts cannot be taken as logarithms; they become kLogFloor,
            // which lies far below the bottom edge.
            if (!linear && !(v > 0.0)) v = kLogFloor;
            line.add(slice_x(t, width, n), axis.y(v));
        }
        plot.polyline(std::move(line), palette_colour(curve.colour_number));
    }
}

void label_linear_axis(const UPbSignalControls& c, const AxisScale& scale) {
    c.lblMaxCps.set_visible(true);
    c.lblMaxCps.set_caption(format_number(scale.top, "0"));
    const bool half = labels_half_top(scale.mantissa);
    c.lblMaxCps2.set_visible(half);
    if (!half) return;
    // Just above the middle: for a picture 3000 twips high the label's top is pict1.top + 1550.
    c.lblMaxCps2.set_top(c.pict1.top() + 0.55 * c.pict1.height() - 100);
    c.lblMaxCps2.set_caption(format_number(scale.top / 2, "0"));
}

}  // namespace

void draw_upb_signal_plot(const UPbSignalControls& c, DataStore& s) {
    c.lblBeam_St.set_visible(false);
    // A count only for a whole interval: the blank's bounds alone leave Sel_Count at 1.
    if (s.Sel_Start && s.Sel_End && s.Sel_Count > 0) c.lblMeasSel.set_caption(std::to_string(s.Sel_Count));
    c.window.surface().cls();
    if (s.Fresh_Load == 0) frame(c, s);
    place_bound_labels_under(c, s);

    const bool linear = c.optLi.value();
    const AxisScale scale = scale_upb_signal_axis(s, linear);
    // The linear grid is always drawn; a logarithmic axis gets ticks only.
    if (linear) mark_linear_steps(c.window, c.pict1, scale.mantissa, true);
    draw_curves(c, s, value_axis(scale, linear, c.pict1.height()), linear);

    // Hidden on every call, so switching from logarithmic to linear leaves no stale decade label.
    for (Label* label : c.decade_labels) label->set_visible(false);
    if (linear) {
        label_linear_axis(c, scale);
    } else {
        c.lblMaxCps.set_visible(false);
        // A top with no decade gives no count above 0, and then no tick or label is drawn.
        const int decades = decade_count(scale.top);
        if (decades > 0)
            mark_decades(c.window, c.pict1, c.decade_labels, decades, *Log10(scale.top), kDecadeStub, false);
    }
}

}  // namespace tarvik
