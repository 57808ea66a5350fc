// The handlers of frm2_UP that its activation raises by the values it puts
// into the controls. They store and label at once; their drawing waits while
// the activation runs, which draws once at its end.

#include "core/calc/calc_inputs.h"
#include "core/store/data_store.h"
#include "timesel/concordia_plot.h"
#include "timesel/frm2_up.h"

namespace tarvik {

void frm2_UP::optConcord_Click(int index) {
    store().setConcordia = index;
    show_concordia_captions(*this, index == 1);
    draw_XY();
}

void frm2_UP::chkHgCorr_Click() {
    lblDROMiso(7).set_caption(chkHgCorr.value() == 1 ? "Pb204" : "204");
    draw_UPratio();
}

void frm2_UP::chkShowSD_Click() {
    const bool marked = intervals_marked(store());
    if (marked) draw_UPratio();
    const bool shown = chkShowSD.value() == 1;
    if (!shown)
        cmdReject.set_enabled(false);
    else if (marked)
        cmdReject.set_enabled(true);
    lblReject.set_visible(shown);
    lblOM.set_visible(shown);
}

void frm2_UP::Combo7_Click() { store().setBzzPlot = Combo7.list_index(); }

void frm2_UP::Combo8_Click() { store().setBzzMethod = Combo8.list_index(); }

void frm2_UP::chkBzzPrompt_Click() {
    const int value = chkBzzPrompt.value();
    if (value == 0 || value == 1) store().setBzz_Prompt = value;
}

}  // namespace tarvik
