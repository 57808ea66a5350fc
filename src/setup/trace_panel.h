#pragma once
// The trace-element panel of Step 1 (mode 0): title, version line, the frame
// of the internal-standard rows, whose height follows the number of internal
// standards, and Exit.

#include "forms/command_button.h"
#include "forms/control_array.h"
#include "forms/form.h"
#include "forms/frame.h"
#include "forms/label.h"
#include "forms/picture_box.h"

namespace tarvik {

struct TracePanel {
    TracePanel(Form& form, ControlArray<Label>& lblRizsa);

    PictureBox pict_IS;
    Label lblTitle_Trace;  // the version line below it is lblRizsa(6)
    Label lblIntHead;
    // One row of 1440 twips per internal standard below a first row of 1695.
    Frame Frame2;
    CommandButton cmdClose;
};

// Heights of Frame2 for one, two and three internal standards.
inline constexpr double kOneIsRowsHeight = 1695;
inline constexpr double kTwoIsRowsHeight = 3135;
inline constexpr double kThreeIsRowsHeight = 4575;

}  // namespace tarvik
