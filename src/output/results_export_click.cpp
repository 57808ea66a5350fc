/*
 * Runs a Step 2 results-text button through Results_Button_Click on the store and UI, with the
 * hourglass shown on the calling window meanwhile.
 */
#include "output/results_export_click.h"

#include "core/store/data_store.h"

namespace tarvik {

void Results_Export_Click(Program& program, Form& window, ResultsButton button, const OutlierControls& outliers) {
    window.set_mouse_pointer(MousePointer::Hourglass);
    Results_Button_Click(program.store, program.ui, button, outliers);
    window.set_mouse_pointer(MousePointer::Default);
}

}  // namespace tarvik
