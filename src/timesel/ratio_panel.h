#pragma once
// What the two plots of the trace-element Step 2 window show: the isotope
// list beside the plots (a box per isotope, "Deselect all" / "Select all")
// and the ratio panel "Signal ratios" with its six pairs, in view mode
// beside the result plot or in edit mode beside the isotope list, where a
// marked pair label takes the name of the next isotope box released.

namespace tarvik {

class frm2_Time;
struct Program;

// Connects the handlers of both panels and gives the explanation of the
// edit mode its colours.
void connect_isotope_and_ratio_panels(frm2_Time& window, Program& program);

// The ratio panel where its mode puts it, at any size of the window: beside
// the result plot in view mode, beside the isotope list it takes names from
// in edit mode; the explanation of the edit mode stands beside the panel.
void place_ratio_panel(frm2_Time& window);

// "Plot ratios", shown after "Delete Ratio Plot", stands where the panel
// stands in view mode, beside the result plot of the window's present size.
void place_plot_ratios_button(frm2_Time& window);

}  // namespace tarvik
