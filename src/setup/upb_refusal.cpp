#include "setup/upb_refusal.h"

#include "core/store/data_store.h"
#include "forms/form_manager.h"
#include "setup/frm1_settings.h"

namespace tarvik {

void back_to_step1_refusing_data(FormManager& forms, DataStore& store) {
    store.Hg_Choice_Done = false;
    forms.get<frm1_Settings>().show();
}

}  // namespace tarvik
