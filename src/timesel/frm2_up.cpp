#include "timesel/frm2_up.h"

#include "core/store/data_store.h"
#include "forms/form_manager.h"
#include "timesel/back_to_step1.h"
#include "timesel/step2_load.h"

namespace tarvik {

frm2_UP::frm2_UP(Program& program) : Form(program) {
    set_client_size(12900, 10605);
    lblIIS.add(2, *this, "Isotope ratios", TwipRect{3120, 4080, 3000, 240});
    lblIIS(2).set_visible(false);
    disable_result_buttons();
    cmdExit.on_click = [this] { forms().end_program(); };
    cmdBack.on_click = [this] {
        back_to_step1(forms(), store());
        unload();
    };
}

void frm2_UP::Form_Load() {
    load_step2_window({*this, pict1, pict2, lblIIS(2), "Ratio of blank corrected signals (cps/cps)"}, store());
}

void frm2_UP::clear_for_new_data() {
    pict1.canvas().cls();
    pict2.canvas().cls();
    disable_result_buttons();
}

void frm2_UP::disable_result_buttons() {
    for (CommandButton* button : {&cmdReject, &cmdCopySel, &cmdCopyHead, &cmdCopy, &cmdApp}) button->set_enabled(false);
}

}  // namespace tarvik
