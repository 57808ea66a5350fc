// The U-Pb statistics on the largest measurement: 6000 slices by 100
// isotopes, blank 1-500, selection 501-6000. Goals: the calculations of one
// ratio-plot drawing (start of ablation, statistics, regression, outlier
// test) well inside the drawing's 10 ms; the refinement search at its cap,
// R 50 (10 201 candidates), with "RMS" within 300 ms and "Skewness" within
// 100 ms, with R 10 and with R 30 on a 300-slice selection under 0.1 s.
// The search scores on all cores: the times are wall-clock times.

#include <benchmark/benchmark.h>

#include <string>

#include "bench_upb_measurement.h"
#include "core/upb/refinement.h"
#include "core/upb/upb_chain.h"
#include "forms/scripted_ui.h"

namespace tarvik {
namespace {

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
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvik
