#include "setup/frm1_settings.h"

namespace tarvik {

frm1_Settings::frm1_Settings(Program& program) : Form(program) {
    set_caption("TARVIK  -  Step 1: File selection, internal standard");
    set_client_size(8790, 9885);
}

}  // namespace tarvik
