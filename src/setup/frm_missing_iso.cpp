#include "setup/frm_missing_iso.h"

#include "core/store/data_store.h"
#include "forms/form_manager.h"
#include "setup/missing_list_label.h"
#include "setup/window_after_matching.h"
#include "common/navigator.h"

namespace tarvik {

frm_MissingIso::frm_MissingIso(Program& program) : WarningDialog(program) {
    set_caption("TARVIK  Warning Message");
    set_client_size(8400, 5925);
    Label& heading =
        lblRizsa.add(0, *this, "Isotopes of the Data File are not present in the standard and/or blank files!",
                     TwipRect{240, 240, 7920, 255});
    heading.set_font_bold(true);
    heading.set_alignment(TextAlignment::Center);
    lblRizsa.add(1, *this,
                 "The following isotopes are missing in the Standard Composition File:", TwipRect{240, 675, 7920, 255});
    lblRizsa.add(2, *this, "The following isotopes are missing in the Standard Measurement File:",
                 TwipRect{240, 1770, 7920, 255});
    lblRizsa.add(3, *this, "The following isotopes are missing in the Blank File:", TwipRect{240, 2865, 7920, 255});
    lblRizsa.add(4, *this,
                 "The following isotopes are not normalised by any internal standard:", TwipRect{240, 3960, 7920, 255});
    for (Label* list : {&lblSTC, &lblSTM, &lblBLK, &lblIS}) make_missing_list_label(*list);

    cmdCont.on_click = [this] {
        Form::program().navigator.show_trace_time_selection();
        unload();
    };
    cmdBack.on_click = [this] {
        back();
        unload();
    };
}

void frm_MissingIso::back() { return_to_file_choice(forms()); }

void frm_MissingIso::Form_Load() {
    const DataStore& s = store();
    show_missing_list(lblSTC, s.Missing_In_Stc);
    show_missing_list(lblSTM, s.Missing_In_Stm);
    show_missing_list(lblBLK, s.Missing_In_Blk);
    show_missing_list(lblIS, s.Missing_In_IS);
}

}  // namespace tarvik
