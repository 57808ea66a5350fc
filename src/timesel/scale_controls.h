#pragma once
// The scale controls of both Step 2 windows: the linear and logarithmic
// options of the signal plot, the zoom bars of both plots and the switch of
// the horizontal grid lines. Each acts by the road: on the trace road
// through draw_all, on the U-Pb road through the signal or the ratio plot.

#include <functional>

namespace tarvik {

class CommandButton;
class Label;
class OptionButton;
class ScrollBar;
struct DataStore;

struct ScaleControls {
    OptionButton& optLi;
    OptionButton& optLo;
    ScrollBar& VScroll1;
    ScrollBar& VScroll3;
    Label& lblMaxCps2;
    std::function<void()> redraw;         // draw_all, or draw_UP
    std::function<void()> redraw_ratios;  // draw_all, or draw_UPratio
};

// optLi_MouseUp and optLo_MouseUp, on any release over the option, also
// over the one selected: the option is ticked, then the axis redrawn (the
// trace road takes new full-scale tops and sets the upper bar back to 1;
// the U-Pb road redraws a linear axis only once a plot has been drawn).
void choose_linear_axis(const ScaleControls& controls, DataStore& store);
void choose_logarithmic_axis(const ScaleControls& controls, DataStore& store);

// VScroll1_Change: the signal axis asks for the full scale times
// (101 - value) / 100 at its next drawing; the trace road redraws once both
// intervals are marked, the U-Pb road at once.
void zoom_signal_axis(const ScaleControls& controls, DataStore& store);

// VScroll3_Change: the trace road zooms its result axis likewise; the U-Pb
// road takes the value as the exaggeration of the ratio curves, once both
// intervals are marked.
void zoom_lower_plot(const ScaleControls& controls, DataStore& store);

// cmdHorizLines_Click: "Horiz. lines ON" shows the lines (setShow_linesIS 1)
// and becomes "Horiz. lines OFF", which hides them again; both bars go back
// to 1 and the plots are redrawn.
void toggle_horizontal_lines(const ScaleControls& controls, CommandButton& cmdHorizLines, DataStore& store);

}  // namespace tarvik
