/*
 * Works out the Step 2 layout in twips from plain numbers. A size notification first passes
 * take_size_notification, which advances the resize state. size_for_rules then gives the size the
 * placing rules read, and step2_places and row_ending_at place the controls from that size.
 * Rescale_Marks turns slice bounds into x positions for the new plot width. The method picks the
 * road: 0 the trace road, 1 and 3 the U-Pb road, and any other value places only the buttons and
 * side panels.
 */
#include "core/timesel/step2_layout.h"

#include <algorithm>

namespace tarvik {

namespace {

enum class Road { Trace, UPb, Neither };

Road road_of(int method) {
    if (method == 0) return Road::Trace;
    if (method == 1 || method == 3) return Road::UPb;
    return Road::Neither;
}

// Height of the window taken by what is not the two plots.
double kept_height(Road road) { return road == Road::Trace ? 2000 : 4800; }

// The plot heights would come out below 0.
bool too_low(const Step2Size& size, int method) {
    const Road road = road_of(method);
    // The U-Pb road keeps 4800 twips for its other controls and the trace road 2000, so a shorter
    // window would give each plot a negative height.
    return road != Road::Neither && size.height < kept_height(road);
}

// The bound's share of the slices, times the plot width. Example: slice 30 of 100 in a 5000-twip
// plot lands at 1500. An unset bound lands at 0.
double x_of(const OptInt& bound, int num_slices, double plot_width) {
    return static_cast<double>(bound.value_or(0)) / num_slices * plot_width;
}

}  // namespace

bool take_size_notification(ResizeState& state, const Step2Size& size, int method, bool usual_frame) {
    // This is checked before the state moves, so a rejected size leaves a fresh start still fresh.
    if (size.width < kStep2NarrowestWidth || too_low(size, method)) return false;
    const bool fresh = state == ResizeState::Elso || state == ResizeState::Masodik;
    // In the usual frame, the first two notifications only step Elso to Masodik and then to
    // NotMaximized, and keep the designed layout.
    if (fresh && usual_frame) {
        state = state == ResizeState::Elso ? ResizeState::Masodik : ResizeState::NotMaximized;
        return false;
    }
    state = size.maximised ? ResizeState::Maximized : ResizeState::NotMaximized;
    return true;
}

Step2Size size_for_rules(const Step2Size& outer, double client_width, double client_height) {
    constexpr double kDesignedFrameAcross = 60, kDesignedFrameDown = 695;
    // Example: outer width 15000 and client width 14800 give min(15000, 14860) = 14860. A client
    // height of 9000 gives 9695 whatever the outer height is.
    return {std::min(outer.width, client_width + kDesignedFrameAcross), client_height + kDesignedFrameDown,
            outer.maximised};
}

Step2Places step2_places(const Step2Size& size, const Step2Design& design, int method) {
    const double w = size.width, h = size.height;
    Step2Places places{w - 1350, w - 2310, w - 3030, w - design.right_side_width - 60, w - design.seq_width - 180,
                       h - 3700, std::nullopt};
    const Road road = road_of(method);
    if (road == Road::Neither) return places;

    Step2PlotPlaces plots{};
    plots.width = w - design.pict1_left - 1935;
    // Example: a trace window 10000 twips tall gives (10000 - 2000) / 2 = 4000 per plot, and a
    // U-Pb window gives (10000 - 4800) / 2 = 2600.
    plots.height = (h - kept_height(road)) / 2;
    plots.pict2_top = design.pict1_top + plots.height + 375;
    plots.vscroll1_left = design.pict1_left + plots.width;
    if (road == Road::Trace) {
        plots.vscroll3_left = design.pict2_left + plots.width;
        plots.ratio_panel_left = plots.width + design.pict2_left + 240;
        plots.trace_road = true;
    } else {
        plots.vscroll3_left = w - 1945;
        plots.ratios_label_top = plots.pict2_top - 120;
        plots.pict3_top = h - 3360;
        plots.xy_label_top = h - 3600;
        // pict3_top was set two lines above, so it always holds a value here.
        plots.refinement_top = *plots.pict3_top - 3495;
        plots.seq_top = h - 3640;
    }
    places.plots = plots;
    return places;
}

std::vector<RowPlace> row_ending_at(std::vector<RowPlace> row, double limit) {
    if (row.empty()) return row;
    // How far the right end of the last control passes the limit. Zero or less means the row
    // already fits.
    const double lacking = row.back().left + row.back().width - limit;
    double names = 0;
    for (const RowPlace& place : row)
        if (place.name) names += place.width;
    // With no name controls there is nothing to shrink, so an overflowing row comes back
    // unchanged.
    if (lacking <= 0 || names <= 0) return row;
    double given_up = 0;
    for (RowPlace& place : row) {
        // The shift is applied before this control's own share, so each control moves left by what
        // the names to its left gave up.
        place.left -= given_up;
        if (!place.name) continue;
        // Each name gives up a share in proportion to its width, capped at its whole width.
        // Example: a lack of 300 with names 600 and 300 wide takes 200 and 100.
        const double share = std::min(place.width, lacking * place.width / names);
        place.width -= share;
        given_up += share;
    }
    return row;
}

void Rescale_Marks(DataStore& s, double plot_width, bool former_too) {
    const int n = s.Num_Slices;
    // With no slices, x_of would divide by zero or by a negative count, so the marks keep their
    // old x.
    if (n <= 0) return;
    s.Sel_X1 = x_of(s.Sel_Start, n, plot_width);
    s.Sel_X2 = x_of(s.Sel_End, n, plot_width);
    s.Blk_X1 = x_of(s.Blank_Start, n, plot_width);
    s.Blk_X2 = x_of(s.Blank_End, n, plot_width);
    if (!former_too) return;
    s.Former_X1 = x_of(s.Former_Start, n, plot_width);
    s.Former_X2 = x_of(s.Former_End, n, plot_width);
}

}  // namespace tarvik
