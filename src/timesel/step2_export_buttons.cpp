/*
 * Wires each Step 2 export button's on_click to a closure that runs its export with the hourglass
 * pointer shown. The results buttons share one factory that differs only in the ResultsButton it
 * passes.
 */
#include "timesel/step2_export_buttons.h"

#include "core/exports/results_text.h"
#include "core/exports/selected_slices.h"
#include "core/store/data_store.h"
#include "forms/form.h"

namespace tarvik {

namespace {

// The hourglass while an export builds its text.
void with_hourglass(Form& window, const std::function<void()>& work) {
    window.set_mouse_pointer(MousePointer::Hourglass);
    work();
    window.set_mouse_pointer(MousePointer::Default);
}

}  // namespace

void connect_step2_export_buttons(Program& program, Form& window, const Step2ExportButtons& buttons) {
    const auto results = [&program, &window, count = buttons.outlier_count](ResultsButton button) {
        return [&program, &window, count, button] {
            // The outlier count is read from the callback at click time; a window without one
            // passes an empty string.
            const OutlierControls outliers{count ? count() : std::string(), program.store.OL_Factor};
            with_hourglass(window, [&] { Results_Button_Click(program.store, program.ui, button, outliers); });
        };
    };
    buttons.cmdCopy.on_click = results(ResultsButton::Copy);
    buttons.cmdCopyHead.on_click = results(ResultsButton::CopyWithHead);
    buttons.cmdApp.on_click = results(ResultsButton::Append);
    // The optional batch button exports exactly as cmdCopyHead does.
    if (buttons.cmdCopyMas) buttons.cmdCopyMas->on_click = results(ResultsButton::CopyWithHead);
    buttons.cmdCopySel.on_click = [&program, &window] {
        with_hourglass(window, [&] { Copy_Selected_Slices(program.store, program.ui); });
    };
}

}  // namespace tarvik
