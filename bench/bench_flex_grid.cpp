// Filling and colouring the rejection matrix at its largest: 100 isotopes by
// 6000 time slices, through the current-cell interface the windows use.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <memory>
#include <string>

#include "bench_application.h"
#include "core/store/data_store.h"
#include "forms/flex_grid.h"
#include "forms/form_manager.h"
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
    FormManager forms(*store, ui, [] {});
    GridWindow& window = forms.get<GridWindow>();
    window.show();
    FlexGrid& grid = window.grid;
    const int isotopes = 100;
    const int slices = 6000;

    for (auto _ : state) {
        grid.set_visible(false);
        grid.set_rows(isotopes + 1);
        grid.set_cols(slices + 1);
        for (int c = 1; c <= slices; ++c) grid.set_col_width(c, 600);
        for (int r = 1; r <= isotopes; ++r) {
            for (int c = 1; c <= slices; ++c) {
                grid.set_row(r);
                grid.set_col(c);
                grid.set_text(std::to_string(r * 10 + c));
                grid.set_cell_back_colour(palette_colour(15));
                grid.set_cell_fore_colour(palette_colour(0));
            }
        }
        grid.set_visible(true);
        QCoreApplication::processEvents();
        grid.clear();
        grid.set_rows(2);
        grid.set_cols(2);
    }
    state.SetItemsProcessed(state.iterations() * isotopes * slices);
}
BENCHMARK(BM_FlexGridFillAndColour)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvik
