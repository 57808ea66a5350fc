#pragma once
// The openers of the settings dialogs, for the buttons and menu items that
// show them. Each shows its dialog modeless (a dialog already open comes to
// the front) and presets nothing but where the internal-standard dialog
// returns to.

namespace tarvik {

class FormManager;

void show_frm_SetUP(FormManager& forms);
void show_frm_InputForm(FormManager& forms);

// The "Defaults" button of the U-Pb Step 2 window: the U-Pb dialog in mode
// 1, the DROM dialog in mode 3, none in other modes.
void show_defaults_of_mode(FormManager& forms);

// From Step 1, which stays open and is brought back when the dialog closes.
void show_frm_SetIS_from_step1(FormManager& forms);
// From the trace-element Step 2 window, which has closed first and is
// created anew when the dialog closes.
void show_frm_SetIS_from_step2(FormManager& forms);

}  // namespace tarvik
