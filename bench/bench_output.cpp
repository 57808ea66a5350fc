// Step 4 at its largest: 100 isotopes by 6000 selected slices. Goals: the
// report (1.2 million formatted cells, about 10 MB) under 200 ms; the
// preview's fill under 50 ms.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "bench_application.h"
#include "bench_measurement.h"
#include "core/calc/blank_stats.h"
#include "core/calc/concentrations.h"
#include "core/calc/selection_stats.h"
#include "core/output/report.h"
#include "forms/form_manager.h"
#include "forms/scripted_ui.h"
#include "output/frm5_preview.h"

namespace tarvik {
namespace {

// The largest measurement with its results computed, every slice selected.
std::unique_ptr<DataStore> largest_results(int table_format) {
    auto store = largest_measurement();
    store->Sel_Start = 1, store->Sel_End = kMaxSlices, store->Sel_Count = kMaxSlices;
    store->setISnum = 1;
    store->setTableFormat = table_format;
    for (int i = 1; i <= kMaxIso; ++i) store->Acc_Count[i] = kMaxSlices;
    ScriptedUi ui;
    if (!Calc_Blank(*store, ui) || !Calc_Aver_Conc(*store, ui) || !Calc_Concentrations(*store, ui)) std::abort();
    return store;
}

void BM_CompOutput(benchmark::State& state) {
    auto store = largest_results(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Comp_Output(*store, {2011, 10, 7, 9, 5, 30});
        benchmark::DoNotOptimize(store->Output_Text.data());
    }
    state.counters["MB"] = static_cast<double>(store->Output_Text.size()) / 1e6;
}
BENCHMARK(BM_CompOutput)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The preview window created and filled from the report (the scan stops at
// 100 000 characters; the grid takes every line and field of the report).
void BM_PreviewFill(benchmark::State& state) {
    bench_application();
    auto store = largest_results(static_cast<int>(state.range(0)));
    Comp_Output(*store, {2011, 10, 7, 9, 5, 30});
    ScriptedUi ui;
    FormManager forms(*store, ui, [] {});
    for (auto _ : state) {
        frm5_Preview& w = forms.get<frm5_Preview>();
        state.PauseTiming();
        w.unload();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PreviewFill)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvik
