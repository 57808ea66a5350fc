#include <algorithm>
#include <vector>

#include "core/plots/curve_style.h"
#include "core/plots/plot_geometry.h"
#include "core/plots/result_ratios.h"
#include "plots/plot_marks.h"
#include "plots/trace_plot_steps.h"
#include "timesel/frm2_time.h"

namespace tarvik {

namespace {

// A segment whose end would lie further above the top edge is left out.
constexpr double kHighestDrawnY = -5000;

// The segments of one curve, from slice t - 1 to slice t, and the tick at
// each later end; segments that follow each other join into one run.
class Curve {
public:
    Curve(double width, int num_slices, TickKind tick) : width_(width), slices_(num_slices), tick_(tick) {
        line_.reserve(static_cast<std::size_t>(num_slices));
    }

    void segment(int t, double y_before, double y) {
        if (last_ != t - 1) {
            line_.break_run();
            line_.add(x(t - 1), y_before);
        }
        line_.add(x(t), y);
        last_ = t;
        switch (tick_) {
            case TickKind::None: break;
            case TickKind::Up: ticks_.add_line(x(t), y, x(t), y - kTickLength); break;
            case TickKind::Down: ticks_.add_line(x(t), y, x(t), y + kTickLength); break;
            case TickKind::Both: ticks_.add_line(x(t), y - kTickLength, x(t), y + kTickLength); break;
        }
    }

    // One drawing with the picture's present line width.
    void draw(Canvas& plot, Rgb colour) {
        if (line_.empty()) return;
        line_.append(ticks_);
        plot.polyline(std::move(line_), colour);
    }

private:
    double x(int t) const { return slice_x(t, width_, slices_); }

    double width_;
    int slices_;
    TickKind tick_;
    Polyline line_, ticks_;
    int last_ = -1;
};

struct Plots {
    frm2_Time& w;
    DataStore& s;
    ResultPlotMode mode;
    std::vector<double> ys;  // working copy of one curve's y values
};

void draw_signal_curve(Plots& p, int k, const CurveStyle& style) {
    const DataStore& s = p.s;
    if (!s.Lin_Scale) {
        // 1 cps lies on the bottom edge; nothing above 0 lies far below it.
        for (int t = 1; t <= s.Num_Slices; ++t) {
            const double v = s.Counts(t, k);
            p.ys[static_cast<std::size_t>(t)] = v > 0.0 ? v : 1e-5;
        }
    } else {
        if (!(s.YMax_Pict1 > 0.001)) return;
        for (int t = 1; t <= s.Num_Slices; ++t) p.ys[static_cast<std::size_t>(t)] = s.Counts(t, k);
    }
    const double height = p.w.pict1.height();
    const ValueAxis axis = s.Lin_Scale ? ValueAxis::linear(s.YMax_Pict1, height)
                                       : ValueAxis::logarithmic(s.YMax_Pict1, height);
    for (int t = 1; t <= s.Num_Slices; ++t) p.ys[static_cast<std::size_t>(t)] = axis.y(p.ys[static_cast<std::size_t>(t)]);
    Curve curve(p.w.pict1.width(), s.Num_Slices, style.tick);
    for (int t = 2; t <= s.Num_Slices; ++t) {
        curve.segment(t, p.ys[static_cast<std::size_t>(t - 1)], p.ys[static_cast<std::size_t>(t)]);
    }
    curve.draw(p.w.pict1.canvas(), style.colour);
}

// Modes 0 and 1: the raw ratio to the internal standard, or the concentration it gives.
void draw_result_curve(Plots& p, int k, const CurveStyle& style) {
    const DataStore& s = p.s;
    const int is = s.Iso_IS[k];
    if (is < 1 || is > kMaxIso || !(s.YMax_Pict2 > 0.0)) return;
    const auto factor = p.mode == ResultPlotMode::Concentrations ? concentration_factor(s, k) : std::nullopt;
    const ValueAxis axis = ValueAxis::linear(s.YMax_Pict2, p.w.pict2.height());
    Curve curve(p.w.pict2.width(), s.Num_Slices, style.tick);
    for (int t = 2; t <= s.Num_Slices; ++t) {
        const double d1 = s.Counts(t - 1, is), d2 = s.Counts(t, is);
        // A slice without standard signal breaks the curve on both sides.
        if (!is_standard_signal(d1) || !is_standard_signal(d2)) continue;
        double r1 = s.Counts(t - 1, k) / d1, r2 = s.Counts(t, k) / d2;
        if (!(axis.y(r1) > kHighestDrawnY && axis.y(r2) > kHighestDrawnY)) continue;
        if (factor) {
            r1 = factor->apply(r1);
            r2 = factor->apply(r2);
        }
        curve.segment(t, axis.y(r1), axis.y(r2));
    }
    curve.draw(p.w.pict2.canvas(), style.colour);
}

void draw_pair_curves(Plots& p) {
    const DataStore& s = p.s;
    p.w.lblIIS(2).set_caption("Ratio of signals (cps/cps)");
    const ValueAxis axis = ValueAxis::linear(s.YMax_Pict2, p.w.pict2.height());
    for (int pair = 1; pair <= 6; ++pair) {
        const auto members = ratio_pair(s, pair);
        const double blank_use = s.setRatBLK[static_cast<std::size_t>(pair)].num();
        if (s.setRatioShow[static_cast<std::size_t>(pair)].num() != 1 || !members) continue;
        if (blank_use != 0 && blank_use != 1 && blank_use != 2 && blank_use != 3) continue;
        // 0 both members blank-corrected, 1 the first uncorrected, 2 the second, 3 neither.
        const auto& numerators = blank_use == 0 || blank_use == 2 ? s.Net_Counts : s.Counts;
        const auto& denominators = blank_use == 0 || blank_use == 1 ? s.Net_Counts : s.Counts;
        const int a = members->numerator, b = members->denominator;
        Curve curve(p.w.pict2.width(), s.Num_Slices, TickKind::None);
        for (int t = 2; t <= s.Num_Slices; ++t) {
            const double d1 = denominators(t - 1, b), d2 = denominators(t, b);
            if (!(d1 > 0.0 && d2 > 0.0)) continue;
            const double r1 = numerators(t - 1, a) / d1, r2 = numerators(t, a) / d2;
            if (!(axis.y(r1) > kHighestDrawnY && axis.y(r2) > kHighestDrawnY)) continue;
            if (!(r1 > 0.0 && r2 > 0.0)) continue;
            curve.segment(t, axis.y(r1), axis.y(r2));
        }
        curve.draw(p.w.pict2.canvas(), pair_colour(pair));
    }
}

void draw_result_scale(frm2_Time& w, const DataStore& s) {
    w.pict1.canvas().set_draw_width(1);
    w.pict2.canvas().set_draw_width(1);
    const double width = w.pict2.width(), height = w.pict2.height();
    draw_scale_tick(w, w.pict2, 0.1 * height);
    const bool lines = w.cmdHorizLines.caption() == "Horiz. lines OFF";
    for (int g = 1; g <= s.Grid_Step2; ++g) {
        const double y = axis_y(g / s.Grid_Step2, height);
        draw_scale_tick(w, w.pict2, y);
        // Unlike the signal grid, these lie exactly on the curves' mapping.
        if (lines) w.pict2.canvas().line(0, y, width, y, palette_colour(7));
    }
}

}  // namespace

void draw_trace_curves(frm2_Time& w, DataStore& s) {
    Plots p{w, s, result_plot_mode(s), std::vector<double>(static_cast<std::size_t>(std::max(s.Num_Slices, 0)) + 1)};
    const bool ratios_to_standards =
        (p.mode == ResultPlotMode::StandardRatios || p.mode == ResultPlotMode::Concentrations) &&
        s.Process_Data_File == 1;
    const int columns = std::clamp(s.Num_Iso, 0, kMaxShownIso);
    for (int k = 1; k <= columns; ++k) {
        const CurveStyle style = curve_style(k);
        // The loop sets the widths at every slice, drawn or not.
        if (s.Num_Slices >= 2) {
            w.pict1.canvas().set_draw_width(style.width);
            w.pict2.canvas().set_draw_width(style.width);
        }
        if (w.chkIs(k).value() != 1) continue;
        draw_signal_curve(p, k, style);
        if (ratios_to_standards) draw_result_curve(p, k, style);
    }
    // Pair curves take the width the loop left on pict2.
    if (p.mode == ResultPlotMode::PairRatios) draw_pair_curves(p);
    if (s.Process_Data_File == 1) draw_result_scale(w, s);
    w.lblOver50Iso.set_visible(s.Num_Iso > kMaxShownIso);
    s.Plot_Drawn = 1;
}

void draw_trace_plots(frm2_Time& window, DataStore& store) {
    draw_trace_frame(window, store);
    draw_trace_curves(window, store);
}

}  // namespace tarvik
