#pragma once
// The windows that the core's load and paste roads ask for, reached through
// the form manager so that the core stays free of the window toolkit.

#include "core/files/clipboard_table_window.h"
#include "core/calc/post_load_windows.h"

namespace tarvik {

class FormManager;

class ProgramWindows final : public PostLoadWindows, public PasteInstructionWindow {
public:
    explicit ProgramWindows(FormManager& forms) : forms_(forms) {}

    // Step 1, created when needed, to the front.
    void show_settings_window() override;
    // The U-Pb Step 2 window, when it is loaded: its signal plots cleared and
    // its result buttons disabled. One that is not loaded is left alone: a
    // new one starts in that state, and one created hidden here would keep
    // the program running after its last visible window has gone.
    void reset_upb_window() override;
    // The U-Pb Step 2 window, when it is loaded: the rejection's captions and weights ended too.
    void end_upb_rejection() override;
    // The U-Pb Step 2 window, when it is loaded: its refinement display cleared.
    void clear_refinement_display() override;
    // The paste instructions (frmPaste).
    void show() override;

private:
    FormManager& forms_;
};

}  // namespace tarvik
