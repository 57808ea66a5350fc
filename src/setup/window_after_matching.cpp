#include "setup/window_after_matching.h"

#include "forms/form_manager.h"
#include "setup/frm1_settings.h"
#include "setup/frm_dwell.h"
#include "setup/frm_missing_iso.h"
#include "common/navigator.h"

namespace tarvik {

bool show_window_after_matching(Program& program, WindowAfterMatching next) {
    FormManager& forms = program.forms;
    switch (next) {
        case WindowAfterMatching::DwellWarning:
            forms.get<frm_Dwell>().show();
            return true;
        case WindowAfterMatching::MissingIsoWarning:
            forms.get<frm_MissingIso>().show();
            return true;
        case WindowAfterMatching::TimeSelection:
            program.navigator.show_trace_time_selection();
            return true;
        case WindowAfterMatching::StayInStep1:
        case WindowAfterMatching::NoWindow:
            return false;
    }
    return false;
}

void return_to_file_choice(FormManager& forms) {
    frm1_Settings& step1 = forms.get<frm1_Settings>();
    step1.restore_file_choice();
    step1.show();
}

}  // namespace tarvik
