#pragma once
// The concordia diagram of the U-Pb window on pict3: a cross per bin of the
// selected slices in the chosen projection, a thick dark red diagonal cross
// over an outlier slice when the bins hold one slice, and the two axis
// captions. Nothing changes before the first statistics run or while a bound
// of the selection is unset; without U235 the diagram is Tera-Wasserburg.

namespace tarvik {

class frm2_UP;
struct DataStore;

void draw_concordia_diagram(frm2_UP& window, DataStore& store);

// The axis captions of a projection; the window shows those of the
// projection chosen also before its first diagram.
void show_concordia_captions(frm2_UP& window, bool tera_wasserburg);

}  // namespace tarvik
