// The rejection matrix's grid at its largest as Step 3 fills it: 100
// isotopes by 6000 time slices, the cell texts made when a cell comes into
// sight, every cell coloured (as when a test marks all of them), then shown
// and drawn. Goal: within 100 ms, as the Step 3 load.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QWidget>
#include <memory>
#include <string>

#include "bench_application.h"
#include "core/store/data_store.h"
#include "forms/flex_grid.h"
#include "forms/form_manager.h"
#include "app/navigation/program_windows.h"
#include "forms/scripted_ui.h"

namespace tarvik {
namespace {

struct GridWindow : Form {
    explicit GridWindow(Program& p) : Form(p) { set_client_size(13545, 8535); }
    FlexGrid grid{*this, {120, 1920, 13332, 4692}};
};

void BM_FlexGridFillAndColour(benchmark::State& state) {
    bench_application();
    auto store = std::make_unique<DataStore>();
    ScriptedUi ui;
    ProgramWindows windows(*store, ui, [] {});
    FormManager& forms = windows.forms();
    GridWindow& window = forms.get<GridWindow>();
    window.show();
    FlexGrid& grid = window.grid;
    const int isotopes = 100;
    const int slices = 6000;

    for (auto _ : state) {
        grid.set_rows(isotopes + 1);
        grid.set_cols(slices + 1);
        grid.set_col_width(0, 1550);
        grid.set_data_col_widths(600);
        for (int c = 1; c <= slices; ++c) grid.set_text_matrix(0, c, "t" + std::to_string(c));
        grid.set_data_texts([](int r, int c) { return std::to_string(r * 10 + c); });
        for (int r = 1; r <= isotopes; ++r)
            for (int c = 1; c <= slices; ++c) grid.set_colours_at(r, c, palette_colour(15), palette_colour(0));
        benchmark::DoNotOptimize(grid.widget()->grab());
        state.PauseTiming();
        grid.clear();
        grid.set_rows(2);
        grid.set_cols(2);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * isotopes * slices);
}
BENCHMARK(BM_FlexGridFillAndColour)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvik
