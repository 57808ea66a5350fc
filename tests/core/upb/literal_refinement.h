#pragma once
// The refinement search step by step as it was first written: every
// candidate runs the whole ratio statistics (with the result pending, so
// only the store changes) and is then judged from what the store holds. Slow;
// the tests compare the program's search with it. Undefined candidates are
// skipped as the program skips them, and the centre is judged like them.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/base/number_text.h"
#include "core/upb/calc_express_up.h"
#include "core/upb/ratio_series.h"
#include "core/upb/recording_upb_view.h"
#include "forms/scripted_ui.h"

namespace tarvik::testing {

struct LiteralSearch {
    std::optional<SliceRange> best;
    int candidates = 0;
    std::string rms68, rms75, best68, best75, min1 = "10000000", min2 = "10000000", improve, best_low, best_upp;
};

// The criterion of Sel_Start..Sel_End from the store's series, mean and s.d.
inline std::optional<double> literal_criterion(const DataStore& store, const SeriesInfo& series, bool skewness) {
    const int s = *store.Sel_Start, e = *store.Sel_End, n = e - s + 1;
    const OptDouble mean = store.*series.mean, sd = store.*series.sd;
    if (!mean || !sd || *sd == 0.0) return std::nullopt;
    const double mu = *mean, sigma = *sd;
    std::vector<double> x;
    for (int i = s; i <= e; ++i) x.push_back((store.*series.values)[i]);
    if (skewness) {
        if (n < 3) return std::nullopt;
        double s3 = 0.0;
        for (double v : x) s3 += std::pow(v - mu, 3);
        const double m = store.Kept_Count;
        return m * s3 / ((m - 1) * (m - 2) * std::pow(sigma, 3));
    }
    std::sort(x.begin(), x.end());
    double c = 0.0;
    for (int k = 1; k <= n; ++k) {
        const double z = (x[k - 1] - mu) / sigma;
        const double t = 1.0 / (1.0 + 0.33267 * std::fabs(z));
        const double phi = std::exp(-z * z / 2.0) / std::sqrt(6.283186);
        const double q = phi * (0.4361836 * t - 0.1201676 * t * t + 0.937298 * t * t * t);
        const double f = x[k - 1] > mu ? 1.0 - q : q;
        c += std::pow(static_cast<double>(k) / n - f, 2);
    }
    return c;
}

inline LiteralSearch literal_refinement(DataStore& store, int r) {
    RecordingUPbView view;
    ScriptedUi ui;
    LiteralSearch out;
    const bool skewness = store.setBzzMethod.num() == 1.0;
    const SeriesInfo& first = series_info(RatioSeries::S68);
    const SeriesInfo& second = series_info(store.setBzzPlot.num() == 0.0 && store.Pos_U235 != 0 ? RatioSeries::S75
                                                                                                 : RatioSeries::S76);
    const auto judge = [&]() -> std::optional<std::pair<double, double>> {
        const int n = *store.Sel_End - *store.Sel_Start + 1;
        store.Kept_Count = n;
        if (n < 2 || !calc_express_UP(store, view, ui)) return std::nullopt;
        const auto a = literal_criterion(store, first, skewness), b = literal_criterion(store, second, skewness);
        if (!a || !b || !std::isfinite(*a) || !std::isfinite(*b)) return std::nullopt;
        return std::pair(*a, *b);
    };

    const int zs = *store.Sel_Start, ze = *store.Sel_End;
    store.Zizz_Pending = true;  // the centre too: only the store
    const auto base = judge();
    out.rms68 = base ? format_number(base->first, "0.0000") : "---";
    out.rms75 = base ? format_number(base->second, "0.0000") : "---";
    if (base && skewness) store.Skew_68 = base->first;
    double best_sum = 0.0;
    for (int a = -r; a <= r; ++a)
        for (int b = -r; b <= r; ++b) {
            store.Sel_Start = std::max(zs + a, 1);
            store.Sel_End = std::min(ze + b, store.Num_Slices);
            const auto crit = judge();
            if (!crit) continue;
            ++out.candidates;
            if (skewness) store.Skew_68 = crit->first;
            if (base && base->first != 0.0 && base->second != 0.0) {
                const double res68 = (std::fabs(base->first) - std::fabs(crit->first)) / std::fabs(base->first);
                const double res75 = (std::fabs(base->second) - std::fabs(crit->second)) / std::fabs(base->second);
                if (res68 > 0 && res75 > 0 && res68 + res75 > best_sum) {
                    best_sum = res68 + res75;
                    out.best = SliceRange{*store.Sel_Start, *store.Sel_End};
                    out.best68 = format_number(crit->first, "0.0000");
                    out.best75 = format_number(crit->second, "0.0000");
                    out.best_low = *store.Sel_Start != zs ? std::to_string(*store.Sel_Start) : "";
                    out.best_upp = *store.Sel_End != ze ? std::to_string(*store.Sel_End) : "";
                    out.improve = format_number(-(res68 + res75) * 100.0 / 2.0, "0") + " %";
                }
            }
            if (std::fabs(crit->first) < std::fabs(read_number(out.min1))) out.min1 = format_number(crit->first, "0.0000");
            if (std::fabs(crit->second) < std::fabs(read_number(out.min2))) out.min2 = format_number(crit->second, "0.0000");
        }
    store.Sel_Start = zs;
    store.Sel_End = ze;
    store.Sel_Count = ze - zs + 1;
    store.Kept_Count = store.Sel_Count;
    calc_express_UP(store, view, ui);
    return out;
}

}  // namespace tarvik::testing
