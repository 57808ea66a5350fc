// Step 3 at its largest: 100 isotopes by 6000 selected slices (by 100 for
// the Grubbs test, the most that offers it). Goals: the load within 10 ms;
// each tick and untick with the boxes it switches, a slice toggled by hand,
// the reset, and Next's read-back with the concentrations under 50 ms each;
// a redraw of the grid, and a view switch with its redraw, within 16 ms.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTableView>
#include <cstdlib>
#include <memory>

#include "bench_application.h"
#include "bench_measurement.h"
#include "core/base/paths.h"
#include "core/files/stat_tables.h"
#include "forms/form_manager.h"
#include "app/navigation/program_windows.h"
#include "forms/scripted_ui.h"
#include "output/frm4_output.h"
#include "rejection/frm3_matrix.h"

namespace tarvik {
namespace {

constexpr int kLargestGrubbsSelection = 100;

// The first `slices` slices selected, the blank from a file, the
// statistical tables of the program folder loaded.
std::unique_ptr<DataStore> largest_selection(int slices) {
    auto store = largest_measurement();
    store->Sel_Start = 1, store->Sel_End = slices, store->Sel_Count = slices;
    for (int i = 1; i <= kMaxIso; ++i) store->Acc_Count[i] = slices;
    store->Prog_Dir = TARVIK_PROGRAM_DIR;
    ScriptedUi ui;
    if (!Load_Grubbs_Table(*store, ui, join_path(store->Prog_Dir, kGrubbsTableName))) std::abort();
    for (int i = 1; i <= kMaxIso; ++i) store->Blank_Mean[i] = 10.0 + i;
    store->Blank_From_Data = 0;
    store->setISnum = 1;
    store->setSD_IS = 2;
    store->Grubbs_Prob = " 5";
    for (Value* off : {&store->setShowMinMax, &store->setRejMinMax, &store->setShowGrubbs, &store->setRejGrubbs,
                       &store->setShowSD, &store->setRejSD, &store->setDataTable})
        *off = 0;
    return store;
}

struct Step3 {
    explicit Step3(int slices = kMaxSlices) : store(largest_selection(slices)), windows(*store, ui, [] {}) {
        bench_application();
    }

    frm3_Matrix& open() {
        frm3_Matrix& w = forms.get<frm3_Matrix>();
        w.show();
        QCoreApplication::processEvents();
        return w;
    }

    std::unique_ptr<DataStore> store;
    ScriptedUi ui;
    ProgramWindows windows;
    FormManager& forms = windows.forms();
};

void BM_MatrixLoad(benchmark::State& state) {
    Step3 step3;
    for (auto _ : state) {
        frm3_Matrix& w = step3.forms.get<frm3_Matrix>();
        state.PauseTiming();
        w.unload();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MatrixLoad)->Unit(benchmark::kMillisecond);

// The four views in turn, two families: each switch until the grid is laid
// out and painted again.
void BM_MatrixViewSwitch(benchmark::State& state) {
    Step3 step3;
    frm3_Matrix& w = step3.open();
    w.chkShowStDev.set_value(1);
    OptionButton* views[] = {&w.optCpsSD, &w.optIIS, &w.optIisSD, &w.optCPS};
    int k = 0;
    for (auto _ : state) {
        views[k++ % 4]->set_value(true);
        QCoreApplication::processEvents();
        // The marks the family change clears come back for the next round.
        state.PauseTiming();
        if (k % 4 == 0) w.chkShowStDev.set_value(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MatrixViewSwitch)->Unit(benchmark::kMillisecond);

// Tick (range 1) or untick (range 0) of one box, with the boxes it switches.
// A rejection is unticked while the Min/Max and S.D. rejections stand, so
// that it withdraws both: the longest chain. The Grubbs test is offered up
// to 100 slices: its boxes are timed there.
template <CheckBox frm3_Matrix::*Box>
void BM_MatrixTest(benchmark::State& state) {
    const bool grubbs = Box == &frm3_Matrix::chkShowGrubbs || Box == &frm3_Matrix::chkGrubbs;
    Step3 step3(grubbs ? kLargestGrubbsSelection : kMaxSlices);
    frm3_Matrix& w = step3.open();
    if (grubbs && w.comboProc.list_index() < 0) {
        state.SkipWithError("the Grubbs test is not offered");
        return;
    }
    CheckBox& box = w.*Box;
    const bool tick = state.range(0) == 1;
    const bool rejection = Box == &frm3_Matrix::chkMinMax || Box == &frm3_Matrix::chkStDev || Box == &frm3_Matrix::chkGrubbs;
    for (auto _ : state) {
        state.PauseTiming();
        if (tick) {
            box.set_value(0);
        } else {
            if (rejection) {
                w.chkMinMax.set_value(1);
                w.chkStDev.set_value(1);
            }
            box.set_value(1);
        }
        state.ResumeTiming();
        box.set_value(tick ? 1 : 0);
    }
}
BENCHMARK_TEMPLATE(BM_MatrixTest, &frm3_Matrix::chkShowMinMax)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_MatrixTest, &frm3_Matrix::chkMinMax)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_MatrixTest, &frm3_Matrix::chkShowStDev)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_MatrixTest, &frm3_Matrix::chkStDev)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_MatrixTest, &frm3_Matrix::chkShowGrubbs)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_MatrixTest, &frm3_Matrix::chkGrubbs)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// A press on the heading of slice 3000: the whole slice toggled.
void BM_MatrixSliceToggle(benchmark::State& state) {
    Step3 step3;
    frm3_Matrix& w = step3.open();
    auto& view = static_cast<QTableView&>(*w.MSHFlexGrid1.widget());
    view.scrollTo(view.model()->index(0, 2999));
    QCoreApplication::processEvents();
    QWidget* header = view.horizontalHeader()->viewport();
    const QPoint at(view.horizontalHeader()->sectionViewportPosition(2999) + 5, 3);
    for (auto _ : state) {
        QMouseEvent down(QEvent::MouseButtonPress, at, header->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(header, &down);
    }
    if (w.MSHFlexGrid1.mouse_row() != 0 || w.MSHFlexGrid1.mouse_col() != 3000) state.SkipWithError("missed the heading");
}
BENCHMARK(BM_MatrixSliceToggle)->Unit(benchmark::kMillisecond);

void BM_MatrixReset(benchmark::State& state) {
    Step3 step3;
    frm3_Matrix& w = step3.open();
    for (auto _ : state) {
        state.PauseTiming();
        w.chkMinMax.set_value(1);
        w.chkStDev.set_value(1);
        state.ResumeTiming();
        w.cmdReset.click();
    }
}
BENCHMARK(BM_MatrixReset)->Unit(benchmark::kMillisecond);

// Next: the read-back of 600 000 cells and the concentrations, on to Step 4.
void BM_MatrixNext(benchmark::State& state) {
    Step3 step3;
    frm3_Matrix& w = step3.open();
    w.chkStDev.set_value(1);
    for (auto _ : state) {
        w.cmdNext.click();
        state.PauseTiming();
        step3.forms.get<frm4_Output>().unload();
        w.show();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    if (step3.store->Rej_Count == 0) state.SkipWithError("nothing was rejected");
}
BENCHMARK(BM_MatrixNext)->Unit(benchmark::kMillisecond);

// The grid drawn anew after a view switch: the texts of the cells in sight.
void BM_MatrixRedraw(benchmark::State& state) {
    Step3 step3;
    frm3_Matrix& w = step3.open();
    w.chkShowStDev.set_value(1);
    QWidget& grid = *w.MSHFlexGrid1.widget();
    for (auto _ : state) {
        w.MSHFlexGrid1.data_texts_changed();
        benchmark::DoNotOptimize(grid.grab());
    }
}
BENCHMARK(BM_MatrixRedraw)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvik
