#include "timesel/back_to_step1.h"

#include "core/store/data_store.h"
#include "forms/form_manager.h"
#include "setup/frm1_settings.h"

namespace tarvik {

void back_to_step1(FormManager& forms, DataStore& store) {
    forms.get<frm1_Settings>().show();
    store.YMax_Full1 = store.YMax_Full2 = 0.0;
    store.YMax_Pict1 = store.YMax_Pict2 = 0.0;
    store.YMax_Inp1 = store.YMax_Inp2 = 0.0;
}

}  // namespace tarvik
