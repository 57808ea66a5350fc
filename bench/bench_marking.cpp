// Marking and its redraws at the limits, 6000 slices by 100 isotopes. On
// the trace-element window, the first 50 shown and the blank in the data: a
// Shift-press that completes the blank with the signal marked (blank,
// refreshed signal, statistics and redraw) within 50 ms; a step of the zoom
// bar (a redraw) within 16 ms. On the U-Pb window, the signal plot of
// draw_UP (without the ratio plot it hands over to) within 16 ms. Each
// rendered as the screen shows it.

#include <benchmark/benchmark.h>

#include "bench_application.h"
#include "bench_measurement.h"
#include "bench_upb_measurement.h"
#include "forms/form_manager.h"
#include "app/navigation/program_windows.h"
#include "forms/scripted_ui.h"
#include "timesel/frm2_time.h"
#include "timesel/frm2_up.h"

namespace tarvik {
namespace {

struct MarkedWindow {
    std::unique_ptr<DataStore> store = largest_measurement();
    ScriptedUi ui;
    ProgramWindows windows{*store, ui, [] {}};
    FormManager& forms = windows.forms();
    frm2_Time* window = nullptr;

    MarkedWindow() {
        bench_application();
        DataStore& s = *store;
        for (int i = 1; i <= kMaxShownIso; ++i) s.Iso_Show[i] = true;
        s.Lin_Scale = true;
        s.setShow_linesIS = 1;
        window = &forms.get<frm2_Time>();
        window->show();
        QCoreApplication::processEvents();
        const double per_slice = window->pict1.width() / s.Num_Slices;
        s.Blk_X1 = 1 * per_slice, s.Blk_X2 = 500 * per_slice;
        s.Sel_X1 = 600 * per_slice, s.Sel_X2 = 6000 * per_slice;
    }

    void paint() const {
        window->pict1.widget()->repaint();
        window->pict2.widget()->repaint();
    }
};

void BM_ShiftPressCompletingTheBlank(benchmark::State& state) {
    MarkedWindow m;
    DataStore& s = *m.store;
    for (auto _ : state) {
        // Shift-right at slice 500, the blank's start and the signal marked.
        s.Mouse_X = s.Blk_X2;
        s.Mouse_Button = 2;
        s.Mouse_Shift = 1;
        m.window->mark_selection();
        m.paint();
    }
    if (!m.ui.messages().empty()) state.SkipWithError("the marking showed a message");
}
BENCHMARK(BM_ShiftPressCompletingTheBlank)->Unit(benchmark::kMillisecond);

void BM_ZoomBarStep(benchmark::State& state) {
    MarkedWindow m;
    int value = 50;
    for (auto _ : state) {
        value = value == 50 ? 51 : 50;
        m.window->VScroll1.set_value(value);
        m.paint();
    }
}
BENCHMARK(BM_ZoomBarStep)->Unit(benchmark::kMillisecond);

void BM_UPbSignalPlot(benchmark::State& state) {
    bench_application();
    auto store = largest_upb_measurement(501, kMaxSlices);
    ScriptedUi ui;
    ProgramWindows windows(*store, ui, [] {});
    FormManager& forms = windows.forms();
    frm2_UP& window = forms.get<frm2_UP>();
    window.show();
    QCoreApplication::processEvents();
    const double width = window.pict1.width();
    store->Sel_X1 = width * 501 / kMaxSlices, store->Sel_X2 = width;
    store->Blk_X1 = width / kMaxSlices, store->Blk_X2 = width * 500 / kMaxSlices;
    store->Fresh_Load = 0;
    store->Sel_End.reset();  // the ratio plot is not drawn
    window.optLi.set_value(state.range(0) == 1);
    window.optLo.set_value(state.range(0) == 0);
    for (auto _ : state) {
        window.draw_UP();
        window.pict1.widget()->repaint();
    }
    state.SetLabel(state.range(0) == 1 ? "linear" : "logarithmic");
}
BENCHMARK(BM_UPbSignalPlot)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvik
