// The U-Pb statistics on the largest measurement: 6000 slices by 100
// isotopes, blank 1-500, selection 501-6000. Goals: the calculations of one
// ratio-plot drawing (start of ablation, statistics, regression, outlier
// test) well inside the drawing's 10 ms; the refinement search with R 10
// under 0.5 s and R 50 under 5 s, and with R 30 on a 300-slice selection
// under 0.2 s, by either criterion.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/store/data_store.h"
#include "core/upb/refinement.h"
#include "core/upb/upb_chain.h"
#include "core/upb/upb_load.h"
#include "forms/scripted_ui.h"

namespace tarvik {
namespace {

// A window that shows nothing and has every switch on.
class NoUPbWindow final : public UPbView {
public:
    bool hg_correction_ticked() const override { return true; }
    void show_hg_negative() override {}
    void hide_hg_negative() override {}
    void set_caption(UPbControl, const std::string&) override {}
    void set_enabled(UPbControl, bool) override {}
    void set_visible(UPbControl, bool) override {}
    void set_bold(UPbControl, bool) override {}
    void set_back_colour(UPbControl, Rgb) override {}
    bool series_ticked(RatioSeries) const override { return true; }
    bool show_outliers_ticked() const override { return true; }
    void draw_outlier_tick(int, RatioSeries) override {}
    void draw_concordia() override {}
};

// The U-Pb isotopes in columns 3..10 among 100 columns; counting-like noise.
std::unique_ptr<DataStore> largest_upb_measurement(int sel_first, int sel_last) {
    auto store = std::make_unique<DataStore>();
    store->Method = 1;
    store->Num_Iso = kMaxIso;
    store->Num_Slices = kMaxSlices;
    store->Pos_Hg202 = store->Pos_Hgused = 3;
    store->Hgused_Mass = 202;
    store->Pos_Pb204 = 4, store->Pos_Pb206 = 5, store->Pos_Pb207 = 6, store->Pos_Pb208 = 7;
    store->Pos_Th232 = 8, store->Pos_U235 = 9, store->Pos_U238 = 10;
    const double level[kMaxIso + 1] = {0, 60000, 400, 1500, 350, 180000, 13000, 19000, 350000, 7000, 1000000};
    std::uint64_t state = 1065;
    for (int t = 1; t <= kMaxSlices; ++t)
        for (int i = 1; i <= kMaxIso; ++i) {
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            const double noise = 1.0 + 0.04 * (static_cast<double>(state >> 11) * 0x1.0p-53 - 0.5);
            const double signal = i <= 10 ? level[i] : 1000.0 * i;
            store->Counts(t, i) = (t > 500 ? signal : 20.0 + i) * noise;
        }
    store->Lambda_238 = 1.55125e-10;
    store->Lambda_235 = 9.8485e-10;
    store->setErr = 2, store->setErr_times = 2, store->setTzero = 1, store->setOL_SD = 3;
    store->setOL_68 = store->setOL_75 = store->setOL_76 = 1;
    store->OL_Factor = 3.0;
    store->Hg2_4 = 4.3607;
    for (Value Settings::*dwell : {&Settings::dweU238, &Settings::dweU235, &Settings::dweTh232, &Settings::dwePb208,
                                   &Settings::dwePb207, &Settings::dwePb206})
        (*store).*dwell = 0.01;
    for (int i = 1; i <= kMaxIso; ++i) store->Blank_Mean[i] = 20.0 + i, store->Blank_SD[i] = 5.0;
    store->Blank_Start = 1, store->Blank_End = 500, store->Blank_Count = 500;
    store->Sel_Start = sel_first, store->Sel_End = sel_last, store->Sel_Count = sel_last - sel_first + 1;
    store->Kept_Count = store->Sel_Count;
    Reset_UPb_Results(*store);
    return store;
}

void BM_UPbDrawingCalculations(benchmark::State& state) {
    auto store = largest_upb_measurement(501, kMaxSlices);
    NoUPbWindow view;
    ScriptedUi ui;
    for (auto _ : state) {
        store->Beam_Start = 0;  // the start of ablation searched every time, as after a load
        Run_UPb_Chain(*store, view, ui);
        benchmark::DoNotOptimize(store->LR76_T0);
    }
    if (!ui.messages().empty()) state.SkipWithError("a calculation reported a failure");
}
BENCHMARK(BM_UPbDrawingCalculations)->Unit(benchmark::kMillisecond);

// Arguments: R, criterion (0 RMS, 1 Skewness), first and last slice of the selection.
void BM_Refinement(benchmark::State& state) {
    auto store = largest_upb_measurement(static_cast<int>(state.range(2)), static_cast<int>(state.range(3)));
    store->setBzzMethod = static_cast<double>(state.range(1));
    NoUPbWindow view;
    ScriptedUi ui;
    const std::string range = std::to_string(state.range(0));
    for (auto _ : state) {
        store->Zizz_Pending = false;
        const RefinementOutcome outcome = ziz_Manager_UP(*store, view, ui, range, 1);
        benchmark::DoNotOptimize(outcome.candidates);
    }
    if (!ui.messages().empty()) state.SkipWithError("the search reported a failure");
}
BENCHMARK(BM_Refinement)
    ->ArgNames({"R", "skewness", "first", "last"})
    ->Args({10, 0, 501, kMaxSlices})
    ->Args({10, 1, 501, kMaxSlices})
    ->Args({50, 0, 501, kMaxSlices})
    ->Args({50, 1, 501, kMaxSlices})
    ->Args({30, 0, 1001, 1300})
    ->Args({30, 1, 1001, 1300})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvik
