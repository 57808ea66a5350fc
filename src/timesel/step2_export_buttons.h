#pragma once
// The export buttons of both Step 2 windows: the results text (cmdCopy,
// cmdCopyHead, cmdApp, and cmdCopyMas of a batch) and the selected-slices
// table (cmdCopySel), wired alike; each window hands over the buttons it has.

#include <functional>
#include <string>

#include "forms/command_button.h"
#include "forms/program.h"

namespace tarvik {

class Form;

struct Step2ExportButtons {
    CommandButton& cmdCopy;
    CommandButton& cmdCopyHead;
    CommandButton& cmdApp;
    CommandButton& cmdCopySel;
    CommandButton* cmdCopyMas;                   // only the U-Pb window's batch panel
    std::function<std::string()> outlier_count;  // lblOM's caption; the trace window has none
};

void connect_step2_export_buttons(Program& program, Form& window, const Step2ExportButtons& buttons);

}  // namespace tarvik
