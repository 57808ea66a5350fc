#include "settings/frm_input_form.h"

namespace tarvik {

frm_InputForm::frm_InputForm(Program& program) : Form(program) {
    set_caption("Customize Import");
    set_client_size(11400, 6600);
}

}  // namespace tarvik
