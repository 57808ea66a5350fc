#pragma once
// The redraw of the two plots of the trace-element Step 2 window: the frame
// (scales with their labels, grid and decades; the shaded intervals and the
// former selection), then the curves, then the ticks of the result axis.

namespace tarvik {

class frm2_Time;
struct DataStore;

void draw_trace_plots(frm2_Time& window, DataStore& store);

// lblLow and lblUpp show the signal bounds that are set (not 0); a caption
// left from an earlier interval stays.
void caption_bound_labels(frm2_Time& window, const DataStore& store);

// Enables the result buttons (Preview, Append QUICK RESULTS, Copy curves)
// once both signal bounds are set and the interval holds a slice; nothing
// here disables them.
void enable_result_buttons(frm2_Time& window, const DataStore& store);

}  // namespace tarvik
