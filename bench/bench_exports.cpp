// The Step 2 exports at 100 isotopes by 6000 slices. Goals: the
// selected-slices table (about 0.6 million formatted cells) under 100 ms;
// the ratio-curves table and each results text under 5 ms.

#include <benchmark/benchmark.h>

#include "bench_upb_measurement.h"
#include "core/exports/ratio_curves.h"
#include "core/exports/results_text.h"
#include "core/exports/selected_slices.h"
#include "core/upb/upb_chain.h"
#include "forms/scripted_ui.h"

namespace tarvik {
namespace {

constexpr LocalTime kToday{2011, 10, 7, 9, 5, 30};

// Every slice after the blank selected and its statistics computed.
std::unique_ptr<DataStore> largest_upb_results() {
    auto store = largest_upb_measurement(501, kMaxSlices);
    NoUPbWindow view;
    ScriptedUi ui;
    if (!Run_UPb_Chain(*store, view, ui)) std::abort();
    return store;
}

void BM_SelectedSlices(benchmark::State& state) {
    auto store = largest_upb_results();
    for (auto _ : state) {
        Build_Selected_Slices(*store, kToday);
        benchmark::DoNotOptimize(store->Output_Text.data());
    }
    state.counters["MB"] = static_cast<double>(store->Output_Text.size()) / 1e6;
}
BENCHMARK(BM_SelectedSlices)->Unit(benchmark::kMillisecond);

// The six pairs switched on over every slice after the blank.
void BM_RatioCurves(benchmark::State& state) {
    auto store = largest_upb_results();
    for (std::size_t j = 0; j < 12; ++j) store->Ratio_Pos[j] = static_cast<int>(j) + 1;
    for (std::size_t k = 1; k <= 6; ++k) store->setRatioShow[k] = 1;
    for (auto _ : state) {
        Build_Ratio_Curves(*store);
        benchmark::DoNotOptimize(store->Output_Text.data());
    }
}
BENCHMARK(BM_RatioCurves)->Unit(benchmark::kMillisecond);

// Arguments: Method, setPasteDat.
void BM_ResultsText(benchmark::State& state) {
    auto store = largest_upb_results();
    store->Method = static_cast<int>(state.range(0));
    store->setPasteDat = static_cast<double>(state.range(1));
    const OutlierControls outliers{"3 / 5500", 3.0};
    for (auto _ : state) {
        Build_Results_Text(*store, kToday, outliers);
        benchmark::DoNotOptimize(store->Export_Line.data());
    }
}
BENCHMARK(BM_ResultsText)->ArgNames({"Method", "setPasteDat"})->Args({1, 0})->Args({1, 1})->Args({3, 1})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarvik
