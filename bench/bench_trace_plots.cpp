// One redraw of both trace-element plots at the limits: 6000 slices, 100
// isotopes of which the first 50 are shown, ratios to the internal standard;
// recorded and rendered, on a linear and on a logarithmic axis.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "bench_application.h"
#include "core/store/data_store.h"
#include "forms/form_manager.h"
#include "app/navigation/program_windows.h"
#include "forms/scripted_ui.h"
#include "timesel/frm2_time.h"

namespace tarvik {
namespace {

// Counts as an ablation gives them: a gas blank of a few tens of cps, then
// from slice 1500 each isotope at its own level, every slice scattered by
// up to 10 % (the blank by up to 50 %).
void fill_measurement(DataStore& s) {
    s.Num_Iso = 100;
    s.Num_Slices = 6000;
    std::uint32_t seed = 12345;
    const auto scatter = [&seed] {  // -1 .. 1
        seed = seed * 1664525u + 1013904223u;
        return static_cast<double>(seed >> 8) / (1u << 23) - 1.0;
    };
    for (int i = 1; i <= s.Num_Iso; ++i) {
        s.Iso_Name[i] = "M" + std::to_string(i);
        s.Iso_IS[i] = 1;
        if (i <= kMaxShownIso) s.Iso_Show[i] = true;
    }
    for (int t = 1; t <= s.Num_Slices; ++t) {
        for (int i = 1; i <= s.Num_Iso; ++i) {
            s.Counts(t, i) = t < 1500 ? 50.0 * (1.0 + 0.5 * scatter()) : 2000.0 * i * (1.0 + 0.1 * scatter());
        }
    }
    s.IS_Index1 = 1;
    s.setISnum = 1;
    s.Process_Data_File = 1;
    s.Blank_From_Data = 0;
    s.setRatio_ppmIS = 0;
    s.setShow_linesIS = 1;
}

void BM_TracePlotsRedraw(benchmark::State& state) {
    bench_application();
    auto store = std::make_unique<DataStore>();
    fill_measurement(*store);
    store->Lin_Scale = state.range(0) == 1;
    ScriptedUi ui;
    ProgramWindows windows(*store, ui, [] {});
    FormManager& forms = windows.forms();
    frm2_Time& window = forms.get<frm2_Time>();
    window.show();
    // The window is shown on the screen once its events have run; before, a
    // repaint paints nothing.
    QCoreApplication::processEvents();

    for (auto _ : state) {
        window.draw_all();
        // Rendered as the screen shows them.
        window.pict1.widget()->repaint();
        window.pict2.widget()->repaint();
    }
    state.SetLabel(store->Lin_Scale ? "linear" : "logarithmic");
}
BENCHMARK(BM_TracePlotsRedraw)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvik
