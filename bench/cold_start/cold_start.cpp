// One start-up measurement in a fresh process, which the start-up
// benchmarks spawn once per run: the process does one thing and prints the
// seconds it took. Memory and libraries are as cold as at a user's start.
//   tarvik_cold_start store          a new data store
//   tarvik_cold_start load <file>    a new store and the largest CSV file loaded into it
//   tarvik_cold_start launch <ns>    from the spawn (CLOCK_MONOTONIC nanoseconds) to Step 1 shown
//   tarvik_cold_start refine         the refinement at its cap ("RMS"), the first parallel work of the process
//   tarvik_cold_start refine-after-redraw
//                                    the same after a redraw of the trace plots, as a user meets it
//   tarvik_cold_start step3          Step 2 of the largest measurement shown, then its Next until Step 3 is
//                                    painted: the first opening of Step 3
//   tarvik_cold_start look           the U-Pb Step 2 window of the largest measurement shown, then a double
//                                    click on its right-hand panel until the average concentrations are
//                                    painted: the first look at the concentrations

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <set>
#include <string_view>

#include "bench_largest_csv.h"
#include "bench_measurement.h"
#include "bench_upb_measurement.h"
#include "core/base/ui.h"
#include "core/calc/reference_matching.h"
#include "core/upb/refinement.h"
#include "forms/form_manager.h"
#include "app/navigation/program_windows.h"
#include "forms/scripted_ui.h"
#include "output/frm_aver_conc.h"
#include "rejection/frm3_matrix.h"
#include "app/navigation/running_program.h"
#include "timesel/frm2_time.h"
#include "timesel/frm2_up.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The monotonic clock in nanoseconds, as the spawning benchmark reads it.
long long monotonic_ns() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

int report(double seconds) {
    std::printf("%.9f\n", seconds);
    return 0;
}

// As the program's main, until the Step 1 window has been laid out and painted.
int launch(long long spawned_ns, int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(tarvik::kProgramTitle);
    QApplication::setQuitOnLastWindowClosed(false);
    tarvik::RunningProgram program(TARVIK_PROGRAM_DIR);
    QCoreApplication::processEvents();
    return report(static_cast<double>(monotonic_ns() - spawned_ns) / 1e9);
}

// Both trace plots of the largest measurement drawn and rendered once, on
// the logarithmic axis, 50 isotopes shown.
void redraw_trace_plots(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    auto store = tarvik::largest_measurement();
    for (int i = 1; i <= tarvik::kMaxShownIso; ++i) store->Iso_Show[static_cast<std::size_t>(i)] = true;
    store->Lin_Scale = false;
    tarvik::ScriptedUi ui;
    tarvik::ProgramWindows windows(*store, ui, [] {});
    tarvik::FormManager& forms = windows.forms();
    tarvik::frm2_Time& window = forms.get<tarvik::frm2_Time>();
    window.show();
    QCoreApplication::processEvents();
    window.draw_all();
    window.pict1.widget()->repaint();
    window.pict2.widget()->repaint();
}

int refine() {
    auto store = tarvik::largest_upb_measurement(501, tarvik::kMaxSlices);
    tarvik::NoUPbWindow view;
    tarvik::ScriptedUi ui;
    const Clock::time_point start = Clock::now();
    const tarvik::RefinementOutcome outcome = tarvik::ziz_Manager_UP(*store, view, ui, "50", 1);
    const double seconds = seconds_since(start);
    if (outcome.candidates == 0 || !ui.messages().empty()) return 1;
    return report(seconds);
}

// A press and release on the signal plot at pixel x.
void press(QWidget& plot, int x, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    const QPoint at(x, 10);
    QMouseEvent down(QEvent::MouseButtonPress, at, plot.mapToGlobal(at), button, button, modifiers);
    QApplication::sendEvent(&plot, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, plot.mapToGlobal(at), button, Qt::NoButton, modifiers);
    QApplication::sendEvent(&plot, &up);
}

// Step 2 as the user leaves it, both intervals marked by presses on the
// signal plot (which compute the blank and the statistics as they do);
// only the click on its Next is timed.
int step3_first_opening(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    auto store = tarvik::largest_measurement();
    store->Prog_Dir = TARVIK_PROGRAM_DIR;
    tarvik::show_in_step2(*store);
    tarvik::ScriptedUi ui;
    tarvik::ProgramWindows windows(*store, ui, [] {});
    tarvik::FormManager& forms = windows.forms();
    tarvik::frm2_Time& step2 = forms.get<tarvik::frm2_Time>();
    step2.show();
    QCoreApplication::processEvents();
    QWidget& plot = *step2.pict1.widget();
    const int width = plot.width();
    press(plot, 2, Qt::LeftButton, Qt::ShiftModifier);
    press(plot, width / 12, Qt::RightButton, Qt::ShiftModifier);
    press(plot, width / 10, Qt::LeftButton, Qt::NoModifier);
    press(plot, width - 2, Qt::RightButton, Qt::NoModifier);
    QCoreApplication::processEvents();
    const Clock::time_point start = Clock::now();
    step2.cmdNext.click();
    QCoreApplication::processEvents();
    const double seconds = seconds_since(start);
    const bool shown = forms.is_loaded<tarvik::frm3_Matrix>() && forms.get<tarvik::frm3_Matrix>().visible();
    if (!shown || store->Sel_Count < 5000) return 1;
    return report(seconds);
}

// The widgets painted since the watch began, in every window of the program.
class PaintWatch : public QObject {
public:
    PaintWatch() { qApp->installEventFilter(this); }
    bool painted(const QWidget* widget) const { return painted_.contains(widget); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted_.insert(watched);
        return false;
    }

private:
    std::set<const QObject*> painted_;
};

// Far beyond the goal: a window not painted by then is not painted at all.
constexpr std::chrono::seconds kPaintWaitLimit{10};

// Lets the program run until the window and each of its lines shown have
// been painted since the watch began; false when they are not within the limit.
bool wait_until_painted(const PaintWatch& paints, tarvik::frm_AverConc& window, Clock::time_point start) {
    const auto all_painted = [&] {
        if (!window.visible() || !paints.painted(window.client_widget())) return false;
        bool lines = true;
        window.lbl.for_each([&](int, const tarvik::Label& line) {
            if (line.visible() && !paints.painted(line.widget())) lines = false;
        });
        return lines;
    };
    while (!all_painted()) {
        if (Clock::now() - start > kPaintWaitLimit) {
            std::fprintf(stderr, "The average concentrations were not painted within %lld s.\n",
                         static_cast<long long>(kPaintWaitLimit.count()));
            return false;
        }
        QCoreApplication::processEvents();
    }
    return true;
}

// What the screen shows of the window is the window as it now stands: the
// paint timed was the last one, with the numbers in their lines.
bool on_screen_as_it_stands(const tarvik::frm_AverConc& window) {
    QWidget& widget = *window.window_widget();
    const QImage on_screen = widget.screen()->grabWindow(widget.winId()).toImage();
    const QImage drawn_now = widget.grab().toImage();
    if (!on_screen.isNull() && on_screen.convertToFormat(drawn_now.format()) == drawn_now) return true;
    std::fprintf(stderr, "The screen does not show the average concentrations as they stand.\n");
    return false;
}

// The largest U-Pb measurement in its Step 2 window, both intervals marked,
// with the internal standard and the reference values of a trace-element
// Step 1 that named every column; only the double click is timed, until
// the average concentrations are painted, and the screen must show them as
// they stand.
int first_look(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    auto store = tarvik::largest_upb_measurement(501, tarvik::kMaxSlices);
    tarvik::DataStore& s = *store;
    s.setISnum = 1;
    s.setPeriod = 0;
    s.IS_Name1 = "X111";
    s.IS_Index1 = 11;
    s.IS_Conc1 = 71500.0;
    s.IS_Err1 = 1000.0;
    s.Process_Data_File = 1;
    s.Blank_From_Data = 1;
    s.Stc_Count = s.Stm_Count = tarvik::kMaxIso;
    for (int i = 1; i <= tarvik::kMaxIso; ++i) {
        s.Iso_Name[i] = s.Iso_Norm[i] = "X" + std::to_string(100 + i);
        s.Iso_Elem[i] = "X";
        s.Stc_Iso[i] = s.Stm_Iso[i] = s.Iso_Name[i];
        s.Stc_Conc[i] = 400.0 + i, s.Stc_Err[i] = 4.0;
        s.Stm_Val[i] = 100000.0 + 10.0 * i, s.Stm_Err[i] = 100.0;
        s.Dwell[i] = 0.01;
    }
    tarvik::ScriptedUi ui;
    tarvik::Match_Ref_Files(s, ui);
    tarvik::ProgramWindows windows(s, ui, [] {});
    tarvik::FormManager& forms = windows.forms();
    tarvik::frm2_UP& step2 = forms.get<tarvik::frm2_UP>();
    step2.show();
    QCoreApplication::processEvents();
    QWidget& panel = *step2.pictRightSide.widget();
    const QPoint at(2, 2);
    QMouseEvent twice(QEvent::MouseButtonDblClick, at, panel.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    const PaintWatch paints;
    const Clock::time_point start = Clock::now();
    QApplication::sendEvent(&panel, &twice);
    if (!forms.is_loaded<tarvik::frm_AverConc>() || !ui.messages().empty() || !s.Conc_Mean[50].has_value()) return 1;
    tarvik::frm_AverConc& shown = forms.get<tarvik::frm_AverConc>();
    if (!wait_until_painted(paints, shown, start)) return 1;
    const double seconds = seconds_since(start);
    return on_screen_as_it_stands(shown) ? report(seconds) : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode == "store") {
        const Clock::time_point start = Clock::now();
        auto store = std::make_unique<tarvik::DataStore>();
        const double seconds = seconds_since(start);
        return report(seconds);
    }
    if (mode == "load" && argc > 2) {
        const Clock::time_point start = Clock::now();
        auto store = std::make_unique<tarvik::DataStore>();
        tarvik::set_largest_csv_layout(*store, 0);
        if (!tarvik::loads_largest_csv(*store, argv[2])) return 1;
        return report(seconds_since(start));
    }
    if (mode == "launch" && argc > 2) return launch(std::atoll(argv[2]), argc, argv);
    if (mode == "refine") return refine();
    if (mode == "refine-after-redraw") {
        redraw_trace_plots(argc, argv);
        return refine();
    }
    if (mode == "step3") return step3_first_opening(argc, argv);
    if (mode == "look") return first_look(argc, argv);
    std::fprintf(stderr,
                 "usage: tarvik_cold_start store | load <file> | launch <monotonic ns> | refine | refine-after-redraw "
                 "| step3 | look\n");
    return 2;
}
