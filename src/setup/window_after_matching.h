#pragma once
// The hand-over that follows reference matching on the trace-element road
// (the dwell-time warning, the missing-isotope warning or Step 2), and the
// way back from the warnings to the file choice.

#include "core/calc/reference_matching.h"

namespace tarvik {

class FormManager;
struct Program;

// Shows the window that reference matching chose, modeless; false when it
// chose none, so that the calling window stays.
bool show_window_after_matching(Program& program, WindowAfterMatching next);

// Back from a warning dialog to Step 1 (created anew when it is not loaded),
// in the file-choice state; the dialog unloads itself afterwards.
void return_to_file_choice(FormManager& forms);

}  // namespace tarvik
