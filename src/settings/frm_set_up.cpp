#include "settings/frm_set_up.h"

namespace tarvik {

frm_SetUP::frm_SetUP(Program& program) : Form(program) {
    set_caption("Defaults for the U/Pb data reduction");
    set_client_size(14985, 8670);
}

}  // namespace tarvik
