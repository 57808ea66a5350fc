#pragma once
// The two halves of the trace-element redraw, in the order they run.

namespace tarvik {

class frm2_Time;
struct DataStore;

// Horizontal lines are drawn while the button offers to switch them off.
bool horizontal_lines_on(const frm2_Time& window);

// Scales, grid, decades, interval marks, former selection and labels; leaves
// the axis tops the curves map with in the store.
void draw_trace_frame(frm2_Time& window, DataStore& store);

// The curves of both plots, the ticks and lines of the result axis, the
// over-50 warning and Plot_Drawn.
void draw_trace_curves(frm2_Time& window, DataStore& store);

}  // namespace tarvik
