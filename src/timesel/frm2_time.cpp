#include "timesel/frm2_time.h"

#include "core/data_store.h"
#include "forms/form_manager.h"
#include "setup/frm1_settings.h"
#include "timesel/plot_tops.h"

namespace tarvik {

frm2_Time::frm2_Time(Program& program) : Form(program) {
    set_caption("TARVIK  -  Step 2: Time Selection");
    set_client_size(12900, 10605);
    cmdExit.on_click = [this] { forms().end_program(); };
    cmdBack.on_click = [this] {
        forms().get<frm1_Settings>().show();
        clear_plot_tops(store());
        unload();
    };
}

}  // namespace tarvik
