#include "settings/frm_set_is.h"

#include "core/store/data_store.h"
#include "forms/form_manager.h"
#include "setup/frm1_settings.h"
#include "timesel/frm2_time.h"

namespace tarvik {

frm_SetIS::frm_SetIS(Program& program) : Form(program) {
    set_caption("TARVIK  -  Settings");
    set_client_size(11685, 8970);
}

void frm_SetIS::Form_Unload() {
    std::string& tag = store().Return_Tag;
    if (tag == "back to start") forms().get<frm1_Settings>().show();
    if (tag == "back to time") forms().get<frm2_Time>().show();
    tag.clear();
}

}  // namespace tarvik
