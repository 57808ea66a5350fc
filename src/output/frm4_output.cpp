#include "output/frm4_output.h"

#include "core/store/data_store.h"

namespace tarvik {

frm4_Output::frm4_Output(Program& program) : Form(program) {
    set_caption("TARVIK  -  Step 4: Output results");
    set_client_size(8790, 7230);
    lblKiVagy.set_auto_size(true);
}

void frm4_Output::Form_Load() { lblKiVagy.set_caption("  " + store().Data_File + "  "); }

}  // namespace tarvik
