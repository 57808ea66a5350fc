#include "sequence/batch_windows.h"

#include "core/store/data_store.h"
#include "forms/form_manager.h"
#include "setup/frm_hg_isot.h"
#include "setup/frm_missing_upb.h"
#include "timesel/frm2_up.h"

namespace tarvik {

void go_on_with_batch_file(FormManager& forms, Form& caller, SequenceLoad outcome) {
    switch (outcome) {
        case SequenceLoad::NoFile:
        case SequenceLoad::LoadFailed:
            return;
        case SequenceLoad::MissingIsotopes:
            caller.unload();
            forms.get<frm_Missing_UPb>().show();
            return;
        case SequenceLoad::ChooseHgIsotope:
            forms.get<frm_Hg_isot>().show();
            caller.unload();
            return;
        case SequenceLoad::Ready:
            forms.program().store.Hg_Choice_Done = true;
            forms.get<frm2_UP>().show();
            caller.unload();
            return;
    }
}

}  // namespace tarvik
