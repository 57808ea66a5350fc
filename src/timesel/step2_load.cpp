/*
 * Prepares a Step 2 window from the DataStore before it is shown. It restores the maximised state,
 * puts pict2 under pict1 at the same width, then sets caption, height or result title by method.
 * On the trace road, when processing a data file, it first replaces the zero counts in the
 * internal-standard columns with kNoStandardSignal. It then picks the result title from
 * result_plot_mode.
 */
#include "timesel/step2_load.h"

#include <string>

#include "core/plots/result_ratios.h"
#include "core/store/data_store.h"
#include "core/timesel/step2_layout.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/picture_box.h"

namespace tarvik {

namespace {

int standards_in_use(const DataStore& store) { return static_cast<int>(store.setISnum.whole()); }

void patch_missing_standard_signals(DataStore& store) {
    const int columns[] = {store.IS_Index1, store.IS_Index2, store.IS_Index3};
    // Values above 3 count as 2 and values of 1 or below as 1. For example, setISnum 3 patches all
    // three index columns, 2 or 5 patch the first two, and 0 patches only IS_Index1.
    const int used = standards_in_use(store) == 3 ? 3 : standards_in_use(store) > 1 ? 2 : 1;
    for (int k = 0; k < used; ++k) {
        const int column = columns[k];
        // An index outside 1..kMaxIso names no column and is skipped.
        if (column < 1 || column > kMaxIso) continue;
        for (int t = 1; t <= store.Num_Slices; ++t) {
            // Only exact zeros in slices 1..Num_Slices are replaced.
            if (store.Counts(t, column) == 0.0) store.Counts(t, column) = kNoStandardSignal;
        }
    }
}

std::string standard_ratio_title(const DataStore& store) {
    std::string names = store.IS_Name1;
    // Two standards named A and B give "Isotope / Internal Standard (A, B)". A setISnum of 4 or 5
    // lists two names, because only 3 adds the third.
    if (standards_in_use(store) > 1) names += ", " + store.IS_Name2;
    if (standards_in_use(store) == 3) names += ", " + store.IS_Name3;
    return "Isotope / Internal Standard (" + names + ")";
}

}  // namespace

void load_step2_window(const Step2Window& window, DataStore& store) {
    if (store.Resize_State == ResizeState::Maximized) window.form.set_window_state(WindowState::Maximized);
    // A Fresh_Load of 1 clears what pict1 still shows.
    if (store.Fresh_Load == 1) window.pict1.canvas().cls();
    window.pict2.set_width(window.pict1.width());
    window.pict2.set_left(window.pict1.left());
    switch (store.Method) {
        case 1:
        case 3:
            window.form.set_caption("Tarv-AGE  -  Selection of time slices and results on screen");
            window.form.set_height(11300);
            // Qt tells a window of no change of size before it shows; this
            // height counts as the first of the two notifications a fresh
            // window lets pass and the showing as the second, so that the
            // user's first widening lays the window out.
            take_size_notification(
                store.Resize_State,
                {window.form.width(), window.form.height(), window.form.window_state() == WindowState::Maximized},
                store.Method, !window.form.frame_known());
            break;
        case 0:
            // Without a data file to process, the title stays hidden and no counts are patched.
            if (store.Process_Data_File != 1) {
                window.result_title.set_visible(false);
                break;
            }
            patch_missing_standard_signals(store);
            window.result_title.set_visible(true);
            switch (result_plot_mode(store)) {
                case ResultPlotMode::StandardRatios:
                    window.result_title.set_caption(standard_ratio_title(store));
                    break;
                case ResultPlotMode::Concentrations:
                    window.result_title.set_caption("Concentration [ppm]");
                    break;
                case ResultPlotMode::PairRatios:
                    window.result_title.set_caption(window.pair_ratios_title);
                    break;
                // In this mode the title stays visible with whatever caption it already had.
                case ResultPlotMode::None:
                    break;
            }
            break;
        default:
            break;
    }
}

}  // namespace tarvik
