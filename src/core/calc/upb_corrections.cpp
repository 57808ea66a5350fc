#include "core/calc/upb_corrections.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/calc/calc_inputs.h"
#include "core/base/stats_helpers.h"

namespace tarvik {

namespace {

constexpr double kLeastNetSignal = 0.01;

// The natural ratio of each monitored Hg isotope to 204Hg, by mass number.
struct HgRatio {
    int mass;
    Value Settings::*ratio;
};
constexpr HgRatio kHgRatios[] = {
    {198, &Settings::Hg8_4}, {199, &Settings::Hg9_4}, {200, &Settings::Hg0_4},
    {201, &Settings::Hg1_4}, {202, &Settings::Hg2_4},
};

// A ratio of the defaults that can divide: set and above 0.
std::optional<double> positive_ratio(const Value& setting) {
    if (setting.is_empty() || !(setting.num() > 0.0)) return std::nullopt;
    return setting.num();
}

bool is_column(const DataStore& store, int column) { return column >= 1 && column <= store.Num_Iso; }

void subtract_blank(DataStore& store) {
    const SliceRange all{1, store.Num_Slices};
    for (int i = 1; i <= store.Num_Iso; ++i) {
        const double blank = store.Blank_Mean[i].value_or(0.0);
        const auto counts = cells_of(std::as_const(store.Counts), i, all);
        const auto net = cells_of(store.Net_Counts, i, all);
        for (std::size_t k = 0; k < counts.size(); ++k) {
            const double value = counts[k] - blank;
            net[k] = value > 0.0 ? value : kLeastNetSignal;
        }
    }
}

// 235U computed from the clipped, blank-corrected 238U signal.
void compute_u235(DataStore& store, int from_slice, std::vector<std::string>& skipped) {
    if (store.set235_Calc.num() != 1.0) return;
    if (!is_column(store, store.Pos_U235) || !is_column(store, store.Pos_U238)) return;
    const auto ratio = positive_ratio(store.UU8_5);
    if (!ratio) {
        skipped.push_back("The ratio 238U/235U is not set in the defaults: 235U is not calculated from 238U.");
        return;
    }
    for (int t = from_slice; t <= store.Num_Slices; ++t)
        store.Net_Counts(t, store.Pos_U235) = store.Net_Counts(t, store.Pos_U238) / *ratio;
}

// The raw 204 signal less the blank's 204Hg, estimated from the blank of the
// monitored Hg isotope; not clipped.
void correct_hg_on_204(DataStore& store, HgCorrectionView& view, int from_slice, const SliceRange& selection,
                       std::vector<std::string>& skipped) {
    const int pb204 = store.Pos_Pb204;
    if (!is_column(store, pb204) || !view.hg_correction_ticked()) return;
    const Value* natural = natural_hg_ratio(store, store.Hgused_Mass);
    if (natural == nullptr || !is_column(store, store.Pos_Hgused)) return;
    const auto ratio = positive_ratio(*natural);
    if (!ratio) {
        skipped.push_back("The ratio " + std::to_string(store.Hgused_Mass) +
                          "Hg/204Hg is not set in the defaults: the Hg --> Pb204 correction is not applied.");
        return;
    }
    const double hg204_blank = store.Blank_Mean[store.Pos_Hgused].value_or(0.0) / *ratio;
    for (int t = from_slice; t <= store.Num_Slices; ++t)
        store.Net_Counts(t, pb204) = store.Counts(t, pb204) - hg204_blank;

    double sum = 0.0;
    for (int t = selection.first; t <= selection.last; ++t) sum += store.Net_Counts(t, pb204);
    if (sum / selection.count() < 0.0) view.show_hg_negative();
}

void selection_mean_and_sd(DataStore& store, const SliceRange& selection) {
    const int num_iso = store.Num_Iso;
    int kept = 0;
    for (int t = selection.first; t <= selection.last; ++t)
        if (store.Outlier_Flag[t] < 1) ++kept;
    // When the outlier test leaves no slice there is no mean, and no spread around one.
    if (kept == 0) {
        for (int i = 1; i <= num_iso; ++i) store.Sel_Mean_Cps[i] = store.Sel_SD_Cps[i] = ResultCell::no_column();
        return;
    }

    // Eight columns side by side: each sum is a chain of additions in slice
    // order, and eight chains keep the processor busy where one would wait.
    constexpr int kBlock = 8;
    const auto count = static_cast<std::size_t>(selection.count());
    for (int first = 1; first <= num_iso; first += kBlock) {
        const int width = std::min(kBlock, num_iso - first + 1);
        std::array<const double*, kBlock> net{};
        for (int b = 0; b < width; ++b)
            net[b] = cells_of(std::as_const(store.Net_Counts), first + b, selection).data();
        std::array<double, kBlock> sum{}, sum_sq{}, mean{};
        for (int t = selection.first; t <= selection.last; ++t) {
            if (store.Outlier_Flag[t] >= 1) continue;
            const std::size_t k = static_cast<std::size_t>(t - selection.first);
            for (int b = 0; b < width; ++b) sum[b] += net[b][k];
        }
        for (int b = 0; b < width; ++b) {
            mean[b] = sum[b] / kept;
            store.Sel_Mean_Cps[first + b] = ResultCell::number(mean[b]);
        }
        for (std::size_t k = 0; k < count; ++k)
            for (int b = 0; b < width; ++b) sum_sq[b] += (net[b][k] - mean[b]) * (net[b][k] - mean[b]);
        for (int b = 0; b < width; ++b) {
            const auto sd = sample_sd(sum_sq[b], selection.count());
            store.Sel_SD_Cps[first + b] =
                sd ? ResultCell::number(zero_stand_in(*sd, kZeroDeviationStandIn)) : ResultCell::no_column();
        }
    }
}

std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : "\r\r") + part;
    return text;
}

}  // namespace

const Value* natural_hg_ratio(const Settings& settings, int mass) {
    for (const HgRatio& entry : kHgRatios)
        if (entry.mass == mass) return &(settings.*entry.ratio);
    return nullptr;
}

bool Calc_UPb_Corr(DataStore& store, HgCorrectionView& view, Ui& ui) {
    const auto selection = selection_range(store);
    const auto blank = blank_range(store);
    if (!selection || !blank) return false;

    std::vector<std::string> skipped;
    subtract_blank(store);
    if (store.Method == 1) {
        compute_u235(store, blank->last, skipped);
        correct_hg_on_204(store, view, blank->last, *selection, skipped);
    }
    selection_mean_and_sd(store, *selection);
    // Every redraw corrects again: the message is shown once per loaded file.
    if (!skipped.empty() && store.Corr_Warned_Load != store.Load_Serial) {
        show_warning(ui, joined(skipped));
        store.Corr_Warned_Load = store.Load_Serial;
    }
    return true;
}

}  // namespace tarvik
