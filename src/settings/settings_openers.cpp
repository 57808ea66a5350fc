#include "settings/settings_openers.h"

#include "core/store/data_store.h"
#include "forms/form_manager.h"
#include "settings/frm_input_form.h"
#include "settings/frm_set_drom.h"
#include "settings/frm_set_is.h"
#include "settings/frm_set_up.h"

namespace tarvik {

void show_frm_SetUP(FormManager& forms) { forms.get<frm_SetUP>().show(); }

void show_frm_InputForm(FormManager& forms) { forms.get<frm_InputForm>().show(); }

void show_defaults_of_mode(FormManager& forms) {
    const int method = forms.program().store.Method;
    if (method == 1) forms.get<frm_SetUP>().show();
    if (method == 3) forms.get<frm_Set_DROM>().show();
}

void show_frm_SetIS_from_step1(FormManager& forms) {
    forms.program().store.Return_Tag = "back to start";
    forms.get<frm_SetIS>().show();
}

void show_frm_SetIS_from_step2(FormManager& forms) {
    forms.program().store.Return_Tag = "back to time";
    forms.get<frm_SetIS>().show();
}

}  // namespace tarvik
