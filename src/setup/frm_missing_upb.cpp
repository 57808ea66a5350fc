#include "setup/frm_missing_upb.h"

#include <string>

#include "core/calc/isotope_recognition.h"
#include "core/store/data_store.h"
#include "forms/form_manager.h"
#include "setup/upb_refusal.h"

namespace tarvik {

namespace {

// The U-Pb isotopes in the order of the list, the optional ones included;
// in mode 3 each names the special isotope that fills its slot.
struct UPbSlot {
    const char* name;
    int IsoSlots::*slot;
};
constexpr UPbSlot kUPbSlots[] = {
    {"Pb204", &IsoSlots::Pos_Pb204}, {"Pb206", &IsoSlots::Pos_Pb206}, {"Pb207", &IsoSlots::Pos_Pb207},
    {"Pb208", &IsoSlots::Pos_Pb208}, {"Th232", &IsoSlots::Pos_Th232}, {"U235", &IsoSlots::Pos_U235},
    {"U238", &IsoSlots::Pos_U238},
};

}  // namespace

frm_Missing_UPb::frm_Missing_UPb(Program& program) : WarningDialog(program) {
    set_caption("Missing Isotopes");
    set_client_size(7800, 4530);
    lblLista.set_font_bold(true);
    lblLista.set_fore_colour({192, 0, 0});
    lblFormats.set_font_name("Monospace");
    cmdSorry.on_click = [this] {
        back();
        unload();
    };
}

void frm_Missing_UPb::back() { back_to_step1_refusing_data(forms(), store()); }

void frm_Missing_UPb::Form_Load() {
    const DataStore& s = store();
    std::string list;
    for (const UPbSlot& isotope : kUPbSlots) {
        if (s.*isotope.slot != 0) continue;
        // In mode 3 the slots hold the mode's own isotopes: those are what the file lacks.
        list += "  " + (s.Method == 3 ? special_isotope_name(s, isotope.slot) : std::string(isotope.name));
    }
    lblLista.set_caption(list);
}

}  // namespace tarvik
