// The trace-element Step 2 window at the limits (6000 slices, 100 isotopes
// of which the first 50 are shown, both intervals marked, both zoom bars off
// full scale): a change of the window's size, laid out and redrawn; and the
// release of the mouse over an isotope box. Both rendered as the screen
// shows them.

#include <benchmark/benchmark.h>

#include <QMouseEvent>

#include "bench_application.h"
#include "bench_measurement.h"
#include "forms/form_manager.h"
#include "app/navigation/program_windows.h"
#include "forms/scripted_ui.h"
#include "timesel/frm2_time.h"

namespace tarvik {
namespace {

class Step2Bench {
public:
    Step2Bench() : store_(largest_measurement()), windows_(*store_, ui_, [] {}) {
        show_in_step2(*store_);
        window_.show();
        // The window is shown on the screen once its events have run.
        QCoreApplication::processEvents();
    }

    frm2_Time& window() { return window_; }

    void zoom_in() {
        window_.VScroll1.set_value(40);
        window_.VScroll3.set_value(60);
    }

    void render() {
        window_.pict1.widget()->repaint();
        window_.pict2.widget()->repaint();
    }

private:
    std::unique_ptr<DataStore> store_;
    ScriptedUi ui_;
    ProgramWindows windows_;
    FormManager& forms_ = windows_.forms();
    frm2_Time& window_ = forms_.get<frm2_Time>();
};

void BM_TraceWindowResize(benchmark::State& state) {
    bench_application();
    Step2Bench bench;
    bool wide = false;
    for (auto _ : state) {
        state.PauseTiming();
        bench.zoom_in();
        state.ResumeTiming();
        wide = !wide;
        bench.window().set_width(wide ? 15600 : 15000);
        bench.render();
    }
}
BENCHMARK(BM_TraceWindowResize)->Unit(benchmark::kMillisecond);

void BM_IsotopeBoxRelease(benchmark::State& state) {
    bench_application();
    Step2Bench bench;
    QWidget* box = bench.window().chkIs(7).widget();
    const QPoint at(3, 3);
    for (auto _ : state) {
        state.PauseTiming();
        bench.zoom_in();
        QMouseEvent down(QEvent::MouseButtonPress, at, box->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(box, &down);
        state.ResumeTiming();
        QMouseEvent up(QEvent::MouseButtonRelease, at, box->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
        QCoreApplication::sendEvent(box, &up);
        bench.render();
    }
}
BENCHMARK(BM_IsotopeBoxRelease)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvik
