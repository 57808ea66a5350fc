/*
 * Handles the axis options, zoom bars and grid-line switch of the Step 2 windows by setting
 * DataStore fields and then calling the redraw callbacks held in ScaleControls. Method 0 is the
 * trace road, and methods 1 and 3 share the U-Pb road through upb_road. For any other method the
 * axis options only tick the option and set Lin_Scale, and the zoom bars change nothing.
 */
#include "timesel/scale_controls.h"

#include "core/calc/calc_inputs.h"
#include "core/store/data_store.h"
#include "forms/command_button.h"
#include "forms/label.h"
#include "forms/option_button.h"
#include "forms/scroll_bar.h"

namespace tarvik {

namespace {

bool upb_road(const DataStore& s) { return s.Method == 1 || s.Method == 3; }

// A bar at v asks for (101 - v) % of the full-scale top.
double zoomed_top(double full_scale, int value) { return full_scale / (100.0 / (101 - value)); }

// Flags both trace plots for new full-scale tops before redrawing. VScroll1 then goes back to 1,
// and a change of its value runs its own change handling as well.
void rescale_trace_plots(const ScaleControls& c, DataStore& s) {
    s.Rescale_Pict1 = true;
    s.Rescale_Pict2 = true;
    c.redraw();
    c.VScroll1.set_value(1);
}

}  // namespace

void choose_linear_axis(const ScaleControls& c, DataStore& s) {
    c.optLi.set_value(true);
    s.Lin_Scale = true;
    if (s.Method == 0) {
        rescale_trace_plots(c, s);
    } else if (upb_road(s) && s.YMax_Pict1 != 0.0) {
        // A linear U-Pb redraw happens only once YMax_Pict1 is nonzero.
        c.redraw();
    }
}

void choose_logarithmic_axis(const ScaleControls& c, DataStore& s) {
    c.optLo.set_value(true);
    s.Lin_Scale = false;
    if (s.Method == 0) {
        rescale_trace_plots(c, s);
    } else if (upb_road(s)) {
        c.lblMaxCps2.set_visible(false);
        c.redraw();
    }
}

void zoom_signal_axis(const ScaleControls& c, DataStore& s) {
    if (s.Method != 0 && !upb_road(s)) return;
    // zoomed_top keeps the bar's share of the full scale: at 1 the full top, at 51 half of it, at
    // 100 a hundredth.
    s.YMax_Inp1 = zoomed_top(s.YMax_Full1, c.VScroll1.value());
    // The U-Pb road redraws at once, while the trace road waits until intervals_marked holds.
    if (upb_road(s) || intervals_marked(s)) c.redraw();
}

void zoom_lower_plot(const ScaleControls& c, DataStore& s) {
    if (s.Method == 0) {
        s.YMax_Inp2 = zoomed_top(s.YMax_Full2, c.VScroll3.value());
        if (intervals_marked(s)) c.redraw();
    } else if (upb_road(s) && intervals_marked(s)) {
        // The bar's raw value goes into Ratio_Zoom, not a zoomed top.
        s.Ratio_Zoom = c.VScroll3.value();
        c.redraw_ratios();
    }
}

void toggle_horizontal_lines(const ScaleControls& c, CommandButton& cmdHorizLines, DataStore& s) {
    // A caption that is neither of the two changes no state, but both bars are still reset and the
    // plots redrawn.
    if (cmdHorizLines.caption() == "Horiz. lines ON") {
        cmdHorizLines.set_caption("Horiz. lines OFF");
        s.setShow_linesIS = 1;
    } else if (cmdHorizLines.caption() == "Horiz. lines OFF") {
        cmdHorizLines.set_caption("Horiz. lines ON");
        s.setShow_linesIS = 0;
    }
    c.VScroll1.set_value(1);
    c.VScroll3.set_value(1);
    c.redraw();
}

}  // namespace tarvik
