// Step 4 at its largest: 100 isotopes by 6000 selected slices. Goals: the
// report (1.2 million formatted cells, about 10 MB) built within 50 ms, and
// saved, the build and the fsync included, within 100 ms; the preview's fill
// and the click on "Show results" under 50 ms each.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <QApplication>
#include <filesystem>
#include <memory>
#include <string>

#include "bench_application.h"
#include "bench_measurement.h"
#include "core/calc/blank_stats.h"
#include "core/calc/concentrations.h"
#include "core/calc/selection_stats.h"
#include "core/output/report.h"
#include "core/output/report_file.h"
#include "forms/form_manager.h"
#include "app/navigation/program_windows.h"
#include "forms/scripted_ui.h"
#include "output/frm4_output.h"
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

// "Save as" once the path is chosen: the report built and written through a
// temporary file with its fsync, replacing nothing. Wall time: the writing waits.
void BM_ReportSaveAs(benchmark::State& state) {
    auto store = largest_results(0);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tarvik-bench-report-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "report.txt").string();
    ScriptedUi ui;
    for (auto _ : state) {
        Comp_Output(*store, {2011, 10, 7, 9, 5, 30});
        if (Save_Output_Text(*store, ui, path) != SaveResult::Written) {
            state.SkipWithError("the report was not written");
            break;
        }
        state.PauseTiming();
        std::filesystem::remove(path);
        state.ResumeTiming();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ReportSaveAs)->UseRealTime()->Unit(benchmark::kMillisecond);

// The preview window created, filled from the report (the scan stops at
// 100 000 characters; the grid takes every line and field of the report),
// then laid out and painted: what the user waits for once the report is built.
void BM_PreviewFill(benchmark::State& state) {
    bench_application();
    auto store = largest_results(static_cast<int>(state.range(0)));
    Comp_Output(*store, {2011, 10, 7, 9, 5, 30});
    ScriptedUi ui;
    ProgramWindows windows(*store, ui, [] {});
    FormManager& forms = windows.forms();
    for (auto _ : state) {
        forms.get<frm5_Preview>().show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        forms.get<frm5_Preview>().unload();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PreviewFill)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The click on "Show results" until the preview is painted. Arg 0: the
// first click in Step 4, which builds the report; arg 1: a click after
// "Copy results to Clipboard" built it, which takes its slice tables again.
void BM_ShowResultsClick(benchmark::State& state) {
    bench_application();
    const bool built_before = state.range(0) == 1;
    auto store = largest_results(0);
    ScriptedUi ui;
    ProgramWindows windows(*store, ui, [] {});
    FormManager& forms = windows.forms();
    const auto step4 = [&]() -> frm4_Output& {
        frm4_Output& w = forms.get<frm4_Output>();
        w.show();
        QCoreApplication::processEvents();
        return w;
    };
    frm4_Output* w = &step4();
    if (built_before) w->cmdCopyAll.click();
    for (auto _ : state) {
        w->cmdPreview.click();
        QCoreApplication::processEvents();
        state.PauseTiming();
        forms.get<frm5_Preview>().unload();
        if (!built_before) w->unload();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w = &step4();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShowResultsClick)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvik
