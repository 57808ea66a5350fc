/*
 * Plot mouse handlers shared by both Step 2 windows. A press is copied into the DataStore mouse
 * fields before the caller's marking runs, a release resets the zoom bars, and the beam label arms
 * an edit through Beam_Edit.
 */
#include "timesel/step2_mouse.h"

#include "core/base/ui.h"
#include "core/store/data_store.h"
#include "forms/input_codes.h"
#include "forms/label.h"
#include "forms/scroll_bar.h"

namespace tarvik {

void press_on_plot(DataStore& store, Ui& ui, const MouseEvent& press, const std::function<void()>& mark) {
    // This is cleared even when the press is refused just below.
    store.Zizz_Pending = false;
    if (store.Plot_Drawn == 0) {
        show_warning(ui, kSelectIsotopesFirst);
        return;
    }
    store.Mouse_X = press.x;
    store.Mouse_Button = press.button;
    store.Mouse_Shift = press.shift;
    mark();
}

void release_on_plot(const DataStore& store, ScrollBar& VScroll1, ScrollBar& VScroll3) {
    if (store.Method == 0) {
        VScroll1.set_value(1);
        VScroll3.set_value(1);
    } else if (store.Method == 1 || store.Method == 3) {
        // Other methods leave both bars as they are.
        VScroll1.set_value(1);
    }
}

void arm_beam_edit(DataStore& store, Label& lblBeam_St) {
    lblBeam_St.set_caption(kBeamEditPrompt);
    store.Beam_Edit = true;
}

}  // namespace tarvik
