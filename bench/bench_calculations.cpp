// The calculations on the largest measurement: 6000 slices by 100 isotopes.
// Goals: the trace-element chain (blank, selection statistics,
// concentrations) under 10 ms, the U-Pb correction under 5 ms.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "core/calc/blank_stats.h"
#include "core/calc/concentrations.h"
#include "core/store/data_store.h"
#include "core/calc/selection_stats.h"
#include "core/calc/upb_corrections.h"
#include "forms/scripted_ui.h"

namespace tarvik {
namespace {

// Blank on slices 1..500, signal 600..6000; every column its own level and
// noise; column 1 the internal standard of every column.
std::unique_ptr<DataStore> largest_measurement() {
    auto store = std::make_unique<DataStore>();
    store->Num_Iso = kMaxIso;
    store->Num_Slices = kMaxSlices;
    for (int i = 1; i <= kMaxIso; ++i) {
        store->Iso_Name[i] = "X" + std::to_string(100 + i);
        for (int t = 1; t <= kMaxSlices; ++t) {
            const double noise = std::sin(t * 0.37 + i) * 0.1 + 1.0;
            store->Counts(t, i) = (t > 500 ? 1000.0 * i : 10.0 + i) * noise;
        }
        store->Iso_IS[i] = 1;
        store->Iso_IS_Conc[i] = 500.0;
        store->Iso_IS_Err[i] = 5.0;
        store->Iso_Stc_Conc[i] = 400.0 + i;
        store->Iso_Stc_Err[i] = 4.0;
        store->Iso_Stm_Val[i] = 100000.0 + 10.0 * i;
        store->Iso_Stm_Err[i] = 100.0;
        store->Dwell[i] = 0.01;
        store->Acc_Count[i] = kMaxSlices - 599;
    }
    store->IS_Index1 = 1;
    store->IS_Err1 = 5.0;
    store->Blank_From_Data = 1;
    store->Process_Data_File = 1;
    store->Blank_Start = 1, store->Blank_End = 500, store->Blank_Count = 500;
    store->Sel_Start = 600, store->Sel_End = kMaxSlices, store->Sel_Count = kMaxSlices - 599;
    return store;
}

void BM_TraceElementChain(benchmark::State& state) {
    auto store = largest_measurement();
    ScriptedUi ui;
    for (auto _ : state) {
        Calc_Blank(*store, ui);
        Calc_Aver_Conc(*store, ui);
        Calc_Concentrations(*store, ui);
        benchmark::DoNotOptimize(store->Conc_Mean[kMaxIso]);
    }
    if (!ui.messages().empty()) state.SkipWithError("a calculation reported a failure");
}
BENCHMARK(BM_TraceElementChain)->Unit(benchmark::kMillisecond);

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
BENCHMARK_TEMPLATE(BM_TraceElementStep, Calc_Blank)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_TraceElementStep, Calc_Aver_Conc)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_TraceElementStep, Calc_Concentrations)->Unit(benchmark::kMillisecond);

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
