#include "setup/frm_hg_isot.h"

#include "core/store/data_store.h"
#include "forms/form_manager.h"
#include "setup/upb_refusal.h"
#include "common/navigator.h"

namespace tarvik {

namespace {

struct HgOption {
    int mass;
    OptionButton frm_Hg_isot::*option;
    int IsoSlots::*slot;
};
constexpr HgOption kHgOptions[] = {
    {198, &frm_Hg_isot::opt198, &IsoSlots::Pos_Hg198}, {199, &frm_Hg_isot::opt199, &IsoSlots::Pos_Hg199},
    {200, &frm_Hg_isot::opt200, &IsoSlots::Pos_Hg200}, {201, &frm_Hg_isot::opt201, &IsoSlots::Pos_Hg201},
    {202, &frm_Hg_isot::opt202, &IsoSlots::Pos_Hg202},
};

}  // namespace

frm_Hg_isot::frm_Hg_isot(Program& program) : WarningDialog(program) {
    set_caption("More Hg isotopes measured");
    set_client_size(6840, 3990);
    Label1.set_font_bold(true);
    // No choice is remembered between files: every file with several
    // mercury isotopes asks again.
    chkHgMoreFix.set_enabled(false);
    for (const HgOption& hg : kHgOptions) {
        (this->*hg.option).on_click = [this, hg] { take_isotope(hg.mass, store().*hg.slot); };
    }
}

void frm_Hg_isot::Form_Load() {
    for (const HgOption& hg : kHgOptions) (this->*hg.option).set_enabled(store().*hg.slot > 0);
}

void frm_Hg_isot::back() { back_to_step1_refusing_data(forms(), store()); }

void frm_Hg_isot::take_isotope(int mass, int position) {
    DataStore& s = store();
    s.Hgused_Mass = mass;
    s.Pos_Hgused = position;
    s.Hg_Choice_Done = true;
    program().navigator.show_upb_time_selection();
    unload();
}

}  // namespace tarvik
