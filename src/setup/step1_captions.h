#pragma once
// The captions and headings of the Step 1 panels, one index range for all
// three panels (lblRizsa(6) on the trace-element panel, lblRizsa(24..27) on
// the U-Pb panel, lblRizsa(36) on the DROM panel, ...).

#include "forms/control_array.h"
#include "forms/label.h"

namespace tarvik {

struct Step1Captions {
    ControlArray<Label> lblRizsa;
};

// The look of the panels' title lines, headings and file-name labels.
void make_title(Label& label);
void make_heading(Label& label);
void make_file_label(Label& label);

}  // namespace tarvik
