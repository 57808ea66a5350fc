#pragma once
// The DROM panel of Step 1 (mode 3): the data file and the way on to Step 2.

#include "forms/command_button.h"
#include "forms/control_array.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/picture_box.h"

namespace tarvik {

struct DromPanel {
    DromPanel(Form& form, ControlArray<Label>& lblRizsa);

    PictureBox pict_DROM;
    Label lblTitle_DROM;
    Label lblVersion_DROM;
    Label lblFileSelection_DROM;
    // Data file row under lblRizsa(36).
    CommandButton Command15;
    Label lblDROM;
    CommandButton cmdPaste_DROM;
    CommandButton Command9;
    CommandButton cmdExitDROM;
};

}  // namespace tarvik
