#pragma once
// The layout of both Step 2 windows after a change of their size: which
// notifications lay the window out, where the controls go for the window's
// outer size, and the interval marks for the new plot width.

#include <optional>
#include <vector>

#include "core/store/data_store.h"

namespace tarvik {

inline constexpr double kStep2NarrowestWidth = 11000;  // narrower windows keep their layout

// A size notification of a Step 2 window: the outer size in twips and whether it is maximised.
struct Step2Size {
    double width, height;
    bool maximised;
};

// Moves Resize_State on and says whether the window is laid out: a window
// narrower than 11000 twips, or too low for its plots, changes nothing; a
// fresh start lets two notifications pass, which keep the design's layout,
// that of a window in the usual frame; after that, or at once in another
// frame (`usual_frame` false: one the desktop has reported, none at all
// without a window manager), every notification lays out and remembers
// whether the window is maximised.
bool take_size_notification(ResizeState& state, const Step2Size& size, int method, bool usual_frame);

// The size the rules read: across, the window's outer width, or the
// client's with no more frame than the design counts (60 twips), where a
// thicker frame, or one not reported yet, would put the right-hand panel
// past the client's right edge; down, the client's height with the design's
// title bar, menu bar and frame (695 twips), whatever the desktop draws:
// a thicker title bar would put the panels under the plots past the
// client's foot, none at all (no window manager) would end them above it.
Step2Size size_for_rules(const Step2Size& outer, double client_width, double client_height);

// What the layout reads of the window besides its size.
struct Step2Design {
    double pict1_left, pict1_top, pict2_left;
    double right_side_width;
    double seq_width;  // the U-Pb window's sequence panel
};

// Plots and what hangs on them; the fields of one road only are set.
struct Step2PlotPlaces {
    double width, height;  // both plots
    double pict2_top;
    double vscroll1_left, vscroll3_left;
    std::optional<double> ratios_label_top;                          // U-Pb road
    std::optional<double> pict3_top, xy_label_top, refinement_top, seq_top;  // U-Pb road, U-Pb window
    std::optional<double> ratio_panel_left;                          // trace road, trace window
    // The trace road: the former selection follows the plot width, the
    // trace window's lower zoom bar returns to full scale, draw_all redraws.
    bool trace_road;
};

struct Step2Places {
    double next_left, back_left, exit_left;  // cmdSett stands where cmdNext does
    double right_side_left;
    double seq_left, results_top;  // U-Pb window
    std::optional<Step2PlotPlaces> plots;  // none in a mode of neither road
};

Step2Places step2_places(const Step2Size& size, const Step2Design& design, int method);

// A control of the row along a window's top: its place, its width, and
// whether it shows a file's name, which can give up width.
struct RowPlace {
    double left, width;
    bool name;
};

// The row, left to right as designed, ending at `limit` at most: the names
// give up the width it lacks in proportion to their own widths, and what
// stands right of a name moves left by what the name gave up.
std::vector<RowPlace> row_ending_at(std::vector<RowPlace> row, double limit);

// The x of each interval bound in a plot `plot_width` wide (an unset bound
// at 0); with no slices loaded the marks stay.
void Rescale_Marks(DataStore& store, double plot_width, bool former_too);

}  // namespace tarvik
