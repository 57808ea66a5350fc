#include "rejection/frm_omit.h"

#include "core/store/data_store.h"
#include "forms/form_manager.h"
#include "rejection/frm3_matrix.h"

namespace tarvik {

frm_Omit::frm_Omit(Program& program) : Form(program) {
    set_caption("TARVIE  Warning Message");
    set_client_size(6840, 3240);
    lblHeading.set_font_bold(true);
    lblHeading.set_alignment(TextAlignment::Center);
    lblvigyazz.set_back_colour({255, 255, 255});
    cmdOK.on_click = [this] {
        // Step 3 may have gone on (or back) while the list was open.
        if (forms().is_loaded<frm3_Matrix>()) forms().get<frm3_Matrix>().show();
        unload();
    };
}

void frm_Omit::show_list() { lblvigyazz.set_caption(store().Output_Text); }

}  // namespace tarvik
