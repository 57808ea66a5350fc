#pragma once
// The ratio-versus-time plot of the U-Pb window on pict2: each ratio series
// about its own centre line, scaled by its own spread over the selection,
// with the shaded intervals, the rejected slices, the start of ablation on
// the signal plot and the regression marks. Before it draws it runs the
// calculation chain, except on its first drawing after a load.

#include "core/upb/upb_view.h"

namespace tarvik {

class frm2_UP;
class PictureBox;
class Ui;
struct DataStore;

void draw_upb_ratio_plot(frm2_UP& window, DataStore& store, Ui& ui);

// The start-of-ablation label along the top of the signal plot: beside the
// line of the start, clear of it and of the interval lines.
void place_beam_label(frm2_UP& window, const DataStore& store);

// The outlier test's mark: a tick 70 twips down from the top edge of the
// ratio plot above the slice, three pixels wide, in the series' colour.
void draw_upb_outlier_tick(PictureBox& plot, int num_slices, int slice, RatioSeries series);

}  // namespace tarvik
