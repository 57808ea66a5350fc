#include <algorithm>
#include <optional>
#include <span>

#include "core/base/vector_state.h"
#include "core/plots/curve_style.h"
#include "core/plots/plot_geometry.h"
#include "core/plots/result_ratios.h"
#include "plots/plot_marks.h"
#include "timesel/trace_plot_steps.h"
#include "timesel/frm2_time.h"

namespace tarvik {

namespace {

// A segment whose end would lie further above the top edge is left out.
constexpr double kHighestDrawnY = -5000;

// The segments of one curve, from slice t - 1 to slice t, each with the
// tick of the column's kind at its later end; segments that follow each
// other join into one run. The curve fills a polyline the canvas had drawn
// before, so that a redraw allocates nothing new.
class Curve {
public:
    Curve(Canvas& plot, double width, int num_slices, TickKind tick)
        : plot_(plot), line_(plot.spare_polyline()), width_(width), slices_(num_slices) {
        const bool up = tick == TickKind::Up || tick == TickKind::Both;
        const bool down = tick == TickKind::Down || tick == TickKind::Both;
        line_.set_marks(up ? kTickLength : 0, down ? kTickLength : 0);
    }

    void segment(int t, double y_before, double y) {
        if (last_ != t - 1) {
            line_.break_run();
            line_.add(x(t - 1), y_before);
        }
        line_.add(x(t), y);
        last_ = t;
    }

    // One drawing with the picture's present line width.
    void draw(Rgb colour) {
        if (!line_.empty()) plot_.polyline(std::move(line_), colour);
    }

private:
    double x(int t) const { return slice_x(t, width_, slices_); }

    Canvas& plot_;
    Polyline line_;
    double width_;
    int slices_;
    int last_ = -1;
};

struct Plots {
    frm2_Time& w;
    DataStore& s;
    ResultPlotMode mode;
};

// The two curves of one data column: its signal on pict1 and, in modes 0
// and 1, its raw ratio to its internal standard (or the concentration that
// gives) on pict2. An unticked box draws neither. A column's slices lie
// next to each other in the store, so each curve walks its column once.
class ColumnCurves {
public:
    ColumnCurves(Plots& p, int k, bool ratios_to_standards)
        : s_(p.s), counts_(p.s.Counts.column(k)), style_(curve_style(k)) {
        if (p.w.chkIs(k).value() != 1) return;
        const double h1 = p.w.pict1.height();
        if (!s_.Lin_Scale) {
            signal_.emplace(p.w.pict1.canvas(), p.w.pict1.width(), s_.Num_Slices, style_.tick);
            signal_axis_ = ValueAxis::logarithmic(s_.YMax_Pict1, h1);
        } else if (s_.YMax_Pict1 > 0.001) {
            signal_.emplace(p.w.pict1.canvas(), p.w.pict1.width(), s_.Num_Slices, style_.tick);
            signal_axis_ = ValueAxis::linear(s_.YMax_Pict1, h1);
        }
        const int is = s_.Iso_IS[k];
        if (ratios_to_standards && is >= 1 && is <= kMaxIso && s_.YMax_Pict2 > 0.0) {
            result_.emplace(p.w.pict2.canvas(), p.w.pict2.width(), s_.Num_Slices, style_.tick);
            result_axis_ = ValueAxis::linear(s_.YMax_Pict2, p.w.pict2.height());
            standard_ = s_.Counts.column(is);
            if (p.mode == ResultPlotMode::Concentrations) factor_ = concentration_factor(s_, k);
        }
    }

    // Each plot takes the column's width, drawn or not, then its curve.
    void draw(frm2_Time& w) {
        clear_upper_vector_state();
        if (s_.Num_Slices >= 2) {
            w.pict1.canvas().set_draw_width(style_.width);
            w.pict2.canvas().set_draw_width(style_.width);
        }
        if (signal_) {
            build_signal();
            signal_->draw(style_.colour);
        }
        if (result_) {
            build_ratio();
            result_->draw(style_.colour);
        }
    }

private:
    void build_signal() {
        const bool log = !s_.Lin_Scale;
        double y_before = 0;
        for (int t = 1; t <= s_.Num_Slices; ++t) {
            double v = counts_[static_cast<std::size_t>(t)];
            // On a logarithmic axis 1 cps lies on the bottom edge; nothing above 0 far below it.
            if (log && !(v > 0.0)) v = 1e-5;
            const double y = signal_axis_.y(v);
            if (t >= 2) signal_->segment(t, y_before, y);
            y_before = y;
        }
    }

    // The raw ratio must map above -5000 twips at both ends, before any
    // conversion; a slice without standard signal breaks the curve on both sides.
    void build_ratio() {
        bool usable_before = false;
        double raw_y_before = 0, y_before = 0;
        for (int t = 1; t <= s_.Num_Slices; ++t) {
            const double standard = standard_[static_cast<std::size_t>(t)];
            const bool usable = is_standard_signal(standard);
            const double ratio = usable ? counts_[static_cast<std::size_t>(t)] / standard : 0.0;
            const double raw_y = usable ? result_axis_.y(ratio) : 0.0;
            const double y = usable && factor_ ? result_axis_.y(factor_->apply(ratio)) : raw_y;
            if (t >= 2 && usable && usable_before && raw_y > kHighestDrawnY && raw_y_before > kHighestDrawnY)
                result_->segment(t, y_before, y);
            usable_before = usable;
            raw_y_before = raw_y;
            y_before = y;
        }
    }

    using Column = std::span<const double, SliceIsoTable<double>::kRows>;

    const DataStore& s_;
    Column counts_;
    Column standard_ = counts_;
    CurveStyle style_;
    std::optional<Curve> signal_, result_;
    ValueAxis signal_axis_ = ValueAxis::linear(1, 1), result_axis_ = ValueAxis::linear(1, 1);
    std::optional<ConcentrationFactor> factor_;
};

void draw_isotope_curves(Plots& p) {
    const bool ratios_to_standards =
        (p.mode == ResultPlotMode::StandardRatios || p.mode == ResultPlotMode::Concentrations) &&
        p.s.Process_Data_File == 1;
    for (int k = 1; k <= std::clamp(p.s.Num_Iso, 0, kMaxShownIso); ++k)
        ColumnCurves(p, k, ratios_to_standards).draw(p.w);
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
        Curve curve(p.w.pict2.canvas(), p.w.pict2.width(), s.Num_Slices, TickKind::None);
        for (int t = 2; t <= s.Num_Slices; ++t) {
            const double d1 = denominators(t - 1, b), d2 = denominators(t, b);
            if (!(d1 > 0.0 && d2 > 0.0)) continue;
            const double r1 = numerators(t - 1, a) / d1, r2 = numerators(t, a) / d2;
            if (!(axis.y(r1) > kHighestDrawnY && axis.y(r2) > kHighestDrawnY)) continue;
            if (!(r1 > 0.0 && r2 > 0.0)) continue;
            curve.segment(t, axis.y(r1), axis.y(r2));
        }
        curve.draw(pair_colour(pair));
    }
}

void draw_result_scale(frm2_Time& w, const DataStore& s) {
    w.pict1.canvas().set_draw_width(1);
    w.pict2.canvas().set_draw_width(1);
    const double width = w.pict2.width(), height = w.pict2.height();
    draw_scale_tick(w, w.pict2, 0.1 * height);
    const bool lines = horizontal_lines_on(w);
    for (int g = 1; g <= s.Grid_Step2; ++g) {
        const double y = axis_y(g / s.Grid_Step2, height);
        draw_scale_tick(w, w.pict2, y);
        // Unlike the signal grid, these lie exactly on the curves' mapping.
        if (lines) w.pict2.canvas().line(0, y, width, y, palette_colour(7));
    }
}

}  // namespace

void draw_trace_curves(frm2_Time& w, DataStore& s) {
    Plots p{w, s, result_plot_mode(s)};
    draw_isotope_curves(p);
    // Pair curves take the width the isotopes left on pict2.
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
