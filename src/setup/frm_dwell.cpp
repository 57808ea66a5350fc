#include "setup/frm_dwell.h"

#include "core/store/data_store.h"
#include "core/calc/post_load_cps.h"
#include "core/calc/reference_matching.h"
#include "forms/form_manager.h"
#include "setup/missing_list_label.h"
#include "setup/window_after_matching.h"

namespace tarvik {

namespace {

// The dwell time given to every column when none has one, in seconds.
constexpr double kNoDwellTimeKnown = 100000.0;

// Columns without a dwell time take the shortest one above 0 of the others.
void fill_missing_dwell_times(DataStore& s) {
    double shortest = kNoDwellTimeKnown;
    for (int i = 1; i <= s.Num_Iso; ++i) {
        if (s.Dwell[i] && *s.Dwell[i] > 0.0 && *s.Dwell[i] < shortest) shortest = *s.Dwell[i];
    }
    for (int i = 1; i <= s.Num_Iso; ++i) {
        if (!s.Dwell[i]) s.Dwell[i] = shortest;
    }
}

}  // namespace

frm_Dwell::frm_Dwell(Program& program) : WarningDialog(program) {
    set_caption("TARVIK  Warning Message");
    set_client_size(12300, 3600);
    Label& heading = lblRizsa.add(0, *this, "Isotopes of the Data File are not present in the Dwell Time File!",
                                  TwipRect{240, 240, 11820, 255});
    heading.set_font_bold(true);
    heading.set_alignment(TextAlignment::Center);
    lblRizsa.add(1, *this,
                 "The following isotopes are missing in the Dwell Time File:", TwipRect{240, 720, 11820, 255});
    lblRizsa.add(2, *this, "", TwipRect{240, 1725, 11820, 255}).set_font_bold(true);
    make_missing_list_label(lblDWE);

    cmdCont.on_click = [this] { cmdCont_Click(); };
    cmdBack.on_click = [this] {
        back();
        unload();
    };
}

void frm_Dwell::back() { return_to_file_choice(forms()); }

void frm_Dwell::Form_Load() {
    show_missing_list(lblDWE, store().Missing_In_Dwe);
    // Data in counts are turned into cps with the dwell times.
    lblRizsa(2).set_caption(store().setCPS_IS.num() == 0.0
                                ? "CONCENTRATIONS WILL BE INCORRECT!"
                                : "The lack of the dwell times does not allow to calculate the errors of the "
                                  "concentrations.");
}

// The warning accepted, reference matching goes on from the lists it made
// and shows the missing-isotope warning or Step 2.
void frm_Dwell::cmdCont_Click() {
    DataStore& s = store();
    fill_missing_dwell_times(s);
    Rederive_Cps(s, ui());
    s.Dwell_Warn_Accepted = true;
    show_window_after_matching(program(), Match_Ref_Files(s, ui()));
    unload();
}

}  // namespace tarvik
