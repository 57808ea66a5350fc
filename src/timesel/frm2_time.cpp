#include "timesel/frm2_time.h"

#include "forms/form_manager.h"
#include "timesel/back_to_step1.h"

namespace tarvik {

frm2_Time::frm2_Time(Program& program) : Form(program) {
    set_caption("TARVIK  -  Step 2: Time Selection");
    set_client_size(12900, 10605);
    cmdExit.on_click = [this] { forms().end_program(); };
    cmdBack.on_click = [this] {
        back_to_step1(forms(), store());
        unload();
    };
}

}  // namespace tarvik
