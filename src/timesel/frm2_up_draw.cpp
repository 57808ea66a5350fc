// The drawings of frm2_UP. While the activation runs, the ratio plot and the
// concordia diagram that its handlers ask for are held back, and drawn once
// at its end unless the final drawing made them.

#include "core/calc/calc_inputs.h"
#include "core/plots/upb_ratio_curves.h"
#include "core/store/data_store.h"
#include "timesel/concordia_plot.h"
#include "plots/plot_marks.h"
#include "timesel/upb_ratio_plot.h"
#include "plots/upb_signal_plot.h"
#include "timesel/frm2_up.h"

namespace tarvik {

void frm2_UP::draw_UP() {
    draw_upb_signal_plot(
        {*this, pict1, lblBeam_St, lblMeasSel, lblLow, lblUpp, lblMaxCps, lblMaxCps2, decade_labels(), optLi}, store());
    place_result_title(lblIIS(2), TitleEnd::Left, pict2, {&lblLow, &lblUpp, &lblBestLow, &lblBestUpp});
    if (intervals_marked(store())) draw_UPratio();
}

void frm2_UP::draw_UPratio() {
    if (held_.active) {
        held_.ratio_plot = true;
        // The drawing would have taken the load as drawn; the final one then
        // runs the calculations, as it would have after this one.
        if (!ratio_plot_stops_early(store())) store().Fresh_Load = 0;
        return;
    }
    ratio_plot_drawn_ = true;
    draw_upb_ratio_plot(*this, store(), ui());
    fit_results_panel();  // the statistics wrote the results
}

void frm2_UP::draw_XY() {
    if (held_.active) {
        held_.concordia = true;
        return;
    }
    concordia_drawn_ = true;
    draw_concordia_diagram(*this, store());
}

void frm2_UP::draw_what_was_held() {
    ratio_plot_drawn_ = concordia_drawn_ = false;
    draw_UP();
    if (held_.ratio_plot && !ratio_plot_drawn_) draw_UPratio();
    if (held_.concordia && !concordia_drawn_) draw_XY();
    held_ = HeldDrawing{};
}

}  // namespace tarvik
