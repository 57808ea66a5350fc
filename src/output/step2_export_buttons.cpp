/*
 * Wires the export buttons of a Step 2 window: each results-text button goes to
 * Results_Export_Click with its kind, and the copy-selection button goes to Copy_Selected_Slices
 * under the hourglass.
 */
#include "output/step2_export_buttons.h"

#include "core/exports/selected_slices.h"
#include "core/store/data_store.h"
#include "output/results_export_click.h"

namespace tarvik {

void connect_step2_export_buttons(Program& program, Form& window, const Step2ExportButtons& buttons) {
    // For each button kind this returns a handler that reads the outlier caption and OL_Factor at
    // click time, not at wiring time; without an outlier_count function the caption is empty.
    // Program and window are captured by reference.
    const auto results = [&program, &window, count = buttons.outlier_count](ResultsButton button) {
        return [&program, &window, count, button] {
            const OutlierControls outliers{count ? count() : std::string(), program.store.OL_Factor};
            Results_Export_Click(program, window, button, outliers);
        };
    };
    buttons.cmdCopy.on_click = results(ResultsButton::Copy);
    buttons.cmdCopyHead.on_click = results(ResultsButton::CopyWithHead);
    buttons.cmdApp.on_click = results(ResultsButton::Append);
    // cmdCopyMas may be absent; where present it copies with the head, like cmdCopyHead.
    if (buttons.cmdCopyMas) buttons.cmdCopyMas->on_click = results(ResultsButton::CopyWithHead);
    buttons.cmdCopySel.on_click = [&program, &window] {
        window.set_mouse_pointer(MousePointer::Hourglass);
        Copy_Selected_Slices(program.store, program.ui);
        window.set_mouse_pointer(MousePointer::Default);
    };
}

}  // namespace tarvik
