// The handlers of frm2_UP that its activation raises by the values it puts
// into the controls. They store and label at once; their drawing waits while
// the activation runs, which draws once at its end.

#include <vector>

#include "core/calc/calc_inputs.h"
#include "core/settings/control_tables.h"
#include "core/store/data_store.h"
#include "core/upb/out_liers.h"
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
        cmdReject.set_enabled(rejection_offered(store()));
    lblReject.set_visible(shown);
    lblOM.set_visible(shown);
}

// The diagram the chosen entry stands for; the set-up's own choice is no user's.
void frm2_UP::Combo7_Click() {
    if (filling_diagrams_) return;
    const std::vector<ListEntry> entries = refinement_diagram_entries(store());
    const int index = Combo7.list_index();
    if (index >= 0 && index < static_cast<int>(entries.size()))
        store().setBzzPlot = entries[static_cast<std::size_t>(index)].code;
    drop_result_of_another_criterion();
}

void frm2_UP::Combo8_Click() {
    store().setBzzMethod = Combo8.list_index();
    drop_result_of_another_criterion();
}

void frm2_UP::chkBzzPrompt_Click() {
    const int value = chkBzzPrompt.value();
    if (value == 0 || value == 1) store().setBzz_Prompt = value;
}

}  // namespace tarvik
