// The U-Pb window's ratio plot on the largest measurement (6000 slices by
// 100 isotopes, blank 1-500, selection 501-6000), all five series and the
// regression marks on. Goals: a drawing, its calculations and its drawing
// lists of pict2 and pict3, under 50 ms; painting pict2 and pict3 under 16 ms.
// The ratio controls, each from the click to finished drawing lists: "Reject
// outliers", a ratio box and a slider move, under 50 ms.

#include <benchmark/benchmark.h>

#include "bench_application.h"
#include "bench_upb_measurement.h"
#include "core/calc/upb_file_check.h"
#include "forms/form_manager.h"
#include "app/navigation/program_windows.h"
#include "forms/scripted_ui.h"
#include "timesel/frm2_up.h"

namespace tarvik {
namespace {

struct RatioPlotBench {
    RatioPlotBench() {
        window.show();
        for (CheckBox* box : window.ratio_boxes) box->set_value(1);
        window.chkLinReg.set_value(1);
        window.chkShowSD.set_value(1);
        const double width = window.pict1.width();
        store->Sel_X1 = width * 501 / kMaxSlices, store->Sel_X2 = width;
        store->Blk_X1 = width / kMaxSlices, store->Blk_X2 = width * 500 / kMaxSlices;
        store->Fresh_Load = 0;
        store->Ratio_Zoom = 20;
    }
    QApplication& application = bench_application();
    std::unique_ptr<DataStore> store = largest_upb_measurement(501, kMaxSlices);
    ScriptedUi ui;
    ProgramWindows windows{*store, ui, [] {}};
    FormManager& forms = windows.forms();
    frm2_UP& window = forms.get<frm2_UP>();
};

void BM_UPbRatioPlotDrawing(benchmark::State& state) {
    RatioPlotBench bench;
    for (auto _ : state) {
        bench.store->Beam_Start = 0;
        bench.window.draw_UPratio();
    }
    if (!bench.ui.messages().empty()) state.SkipWithError("the drawing reported a failure");
}
BENCHMARK(BM_UPbRatioPlotDrawing)->Unit(benchmark::kMillisecond);

void BM_UPbRatioPlotPainting(benchmark::State& state) {
    RatioPlotBench bench;
    for (auto _ : state) {
        state.PauseTiming();
        bench.window.draw_UPratio();  // new drawings, so the pictures are painted anew
        state.ResumeTiming();
        benchmark::DoNotOptimize(bench.window.pict2.widget()->grab());
        benchmark::DoNotOptimize(bench.window.pict3.widget()->grab());
    }
}
BENCHMARK(BM_UPbRatioPlotPainting)->Unit(benchmark::kMillisecond);

// A batch step's part after the load of that measurement: the U-Pb check,
// the batch panel and draw_UP with the ratio plot. Goal: under 50 ms.
void BM_SequenceNextAfterTheLoad(benchmark::State& state) {
    RatioPlotBench bench;
    DataStore& s = *bench.store;
    s.Seq_Run = true;
    s.Num_Files = 24, s.Num_Std = 8, s.Num_Std_Done = 3, s.Master_State = 1, s.Seq_Index = 5;
    s.master(5, 2) = Value("Std");
    for (auto _ : state) {
        s.Beam_Start = 0;
        Check_UPb_Data(s);
        bench.window.show_sequence_file(SequenceLoad::Ready);
    }
    if (!bench.ui.messages().empty()) state.SkipWithError("the step reported a failure");
}
BENCHMARK(BM_SequenceNextAfterTheLoad)->Unit(benchmark::kMillisecond);

void BM_RejectOutliersClick(benchmark::State& state) {
    RatioPlotBench bench;
    bench.window.draw_UPratio();
    bench.window.cmdReject.set_enabled(true);
    for (auto _ : state) {
        bench.window.cmdReject.click();
        state.PauseTiming();
        bench.window.cmdReject.click();  // restore
        state.ResumeTiming();
    }
    if (!bench.ui.messages().empty()) state.SkipWithError("the drawing reported a failure");
}
BENCHMARK(BM_RejectOutliersClick)->Unit(benchmark::kMillisecond);

void BM_RatioBoxClick(benchmark::State& state) {
    RatioPlotBench bench;
    bench.window.draw_UPratio();
    for (auto _ : state) bench.window.chk75.set_value(1 - bench.window.chk75.value());
}
BENCHMARK(BM_RatioBoxClick)->Unit(benchmark::kMillisecond);

void BM_SliderMove(benchmark::State& state) {
    RatioPlotBench bench;
    bench.window.draw_UPratio();
    for (auto _ : state) bench.window.VScroll2.set_value(bench.window.VScroll2.value() == 1 ? 2 : 1);
}
BENCHMARK(BM_SliderMove)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvik
