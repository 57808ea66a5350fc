#pragma once
// The refinement search step by step as it was first written: every
// candidate's mean, standard deviation and criterion worked out here from
// the ratio series alone, none of the program's statistics code taking part.
// The per-slice ratios come from one run of the statistics over every slice
// the search can reach. Slow; the tests compare the program's search with
// it. Undefined candidates are skipped as the program skips them, and the
// centre is judged like them.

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

// The criterion of first..last of the series: its mean and s.d. (n - 1)
// computed here. None below two slices (three for the skewness) or with a
// s.d. of 0.
inline std::optional<double> literal_criterion(const DataStore& store, const SeriesInfo& series, int first, int last,
                                               bool skewness) {
    std::vector<double> x;
    for (int i = first; i <= last; ++i) x.push_back((store.*series.values)[i]);
    const double n = static_cast<double>(x.size());
    if (x.size() < (skewness ? 3u : 2u)) return std::nullopt;
    double sum = 0.0;
    for (double v : x) sum += v;
    const double mu = sum / n;
    double squares = 0.0;
    for (double v : x) squares += (v - mu) * (v - mu);
    const double sigma = std::sqrt(squares / (n - 1));
    if (!(sigma > 0.0)) return std::nullopt;
    if (skewness) {
        double s3 = 0.0;
        for (double v : x) s3 += std::pow(v - mu, 3);
        return n * s3 / ((n - 1) * (n - 2) * std::pow(sigma, 3));
    }
    std::sort(x.begin(), x.end());
    double c = 0.0;
    for (std::size_t k = 1; k <= x.size(); ++k) {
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
    const int zs = *store.Sel_Start, ze = *store.Sel_End;
    store.Zizz_Pending = true;  // only the store
    store.Sel_Start = std::max(zs - r, 1);
    store.Sel_End = std::min(ze + r, store.Num_Slices);
    store.Sel_Count = *store.Sel_End - *store.Sel_Start + 1;
    store.Kept_Count = store.Sel_Count;
    const bool ratios = calc_express_UP(store, view, ui);
    const auto judge = [&]() -> std::optional<std::pair<double, double>> {
        if (!ratios) return std::nullopt;
        const int s = *store.Sel_Start, e = *store.Sel_End;
        const auto a = literal_criterion(store, first, s, e, skewness);
        const auto b = literal_criterion(store, second, s, e, skewness);
        if (!a || !b || !std::isfinite(*a) || !std::isfinite(*b)) return std::nullopt;
        return std::pair(*a, *b);
    };

    store.Sel_Start = zs;
    store.Sel_End = ze;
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
