// Drawing a full signal plot as the plot windows draw it: 50 isotopes over
// 6000 time slices, each a whole curve in one polyline (about 300 000
// segments) taken from the canvas's spare storage, recorded and rendered
// once. Goal: within 16 ms.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench_application.h"
#include "core/store/data_store.h"
#include "forms/form_manager.h"
#include "app/navigation/program_windows.h"
#include "forms/picture_box.h"
#include "forms/scripted_ui.h"

namespace tarvik {
namespace {

struct PlotWindow : Form {
    explicit PlotWindow(Program& p) : Form(p) { set_client_size(12900, 10605); }
    PictureBox pict1{*this, {3120, 720, 7935, 3255}};
};

void BM_CanvasSignalPlot(benchmark::State& state) {
    bench_application();
    auto store = std::make_unique<DataStore>();
    ScriptedUi ui;
    ProgramWindows windows(*store, ui, [] {});
    FormManager& forms = windows.forms();
    PlotWindow& window = forms.get<PlotWindow>();
    window.show();
    // The window is shown on the screen once its events have run; before, a
    // repaint paints nothing.
    QCoreApplication::processEvents();
    Canvas& canvas = window.pict1.canvas();
    const int isotopes = 50;
    const int slices = 6000;
    const double w = window.pict1.width();
    const double h = window.pict1.height();

    for (auto _ : state) {
        canvas.cls();
        for (int i = 1; i <= isotopes; ++i) {
            Polyline curve = canvas.spare_polyline();
            for (int s = 1; s <= slices; ++s) curve.add(s * w / slices, h - (s * i % 997) / 997.0 * 0.9 * h);
            canvas.polyline(std::move(curve), palette_colour(i % 16));
        }
        window.pict1.widget()->repaint();
    }
    state.SetItemsProcessed(state.iterations() * isotopes * (slices - 1));
}
BENCHMARK(BM_CanvasSignalPlot)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvik
