// The calculations on the largest measurement: 6000 slices by 100 isotopes.
// Goals: the trace-element chain (blank, selection statistics,
// concentrations) within 5 ms, after a selection change too; the U-Pb
// correction under 5 ms. The chain runs its columns on all cores: the times
// are wall-clock times.

#include <benchmark/benchmark.h>

#include <memory>

#include "core/calc/blank_stats.h"
#include "core/calc/concentrations.h"
#include "core/store/data_store.h"
#include "core/calc/selection_stats.h"
#include "core/calc/upb_corrections.h"
#include "bench_measurement.h"
#include "forms/scripted_ui.h"

namespace tarvik {
namespace {

// Blank, selection statistics and concentrations, as Step 3's Next runs them.
void run_trace_element_chain(DataStore& store, Ui& ui) {
    Calc_Blank(store, ui);
    Calc_Aver_Conc(store, ui);
    Calc_Concentrations(store, ui);
    benchmark::DoNotOptimize(store.Conc_Mean[kMaxIso]);
}

void BM_TraceElementChain(benchmark::State& state) {
    auto store = largest_measurement();
    ScriptedUi ui;
    for (auto _ : state) run_trace_element_chain(*store, ui);
    if (!ui.messages().empty()) state.SkipWithError("a calculation reported a failure");
}
BENCHMARK(BM_TraceElementChain)->UseRealTime()->Unit(benchmark::kMillisecond);

// The chain as Step 3's Next meets it: the selection's end moved by a slice
// since the run before, so that no median of that run is reused.
void BM_TraceElementChainAfterSelectionChange(benchmark::State& state) {
    auto store = largest_measurement();
    ScriptedUi ui;
    bool moved = false;
    for (auto _ : state) {
        moved = !moved;
        store->Sel_End = moved ? kMaxSlices - 1 : kMaxSlices;
        store->Sel_Count = *store->Sel_End - *store->Sel_Start + 1;
        for (int i = 1; i <= store->Num_Iso; ++i) store->Acc_Count[i] = store->Sel_Count;
        run_trace_element_chain(*store, ui);
    }
    if (!ui.messages().empty()) state.SkipWithError("a calculation reported a failure");
}
BENCHMARK(BM_TraceElementChainAfterSelectionChange)->UseRealTime()->Unit(benchmark::kMillisecond);

// Each step of the chain alone, to see where the time goes.
template <bool (*Step)(DataStore&, Ui&)>
void BM_TraceElementStep(benchmark::State& state) {
    auto store = largest_measurement();
    ScriptedUi ui;
    Calc_Blank(*store, ui);
    Calc_Aver_Conc(*store, ui);
    for (auto _ : state) {
        Step(*store, ui);
        benchmark::ClobberMemory();
    }
    if (!ui.messages().empty()) state.SkipWithError("a calculation reported a failure");
}
BENCHMARK_TEMPLATE(BM_TraceElementStep, Calc_Blank)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_TraceElementStep, Calc_Aver_Conc)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_TraceElementStep, Calc_Concentrations)->UseRealTime()->Unit(benchmark::kMillisecond);

class TickedHgCorrection : public HgCorrectionView {
public:
    bool hg_correction_ticked() const override { return true; }
    void show_hg_negative() override {}
};

void BM_UPbCorrection(benchmark::State& state) {
    auto store = largest_measurement();
    store->Method = 1;
    store->Pos_Hg202 = store->Pos_Hgused = 2;
    store->Hgused_Mass = 202;
    store->Pos_Pb204 = 3;
    store->Pos_U238 = 4;
    store->Pos_U235 = 5;
    store->Hg2_4 = 4.3464;
    store->UU8_5 = 137.88;
    store->set235_Calc = 1;
    ScriptedUi ui;
    Calc_Blank(*store, ui);
    TickedHgCorrection window;
    for (auto _ : state) {
        Calc_UPb_Corr(*store, window, ui);
        benchmark::DoNotOptimize(store->Sel_Mean_Cps[kMaxIso]);
    }
    if (!ui.messages().empty()) state.SkipWithError("a calculation reported a failure");
}
BENCHMARK(BM_UPbCorrection)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvik
