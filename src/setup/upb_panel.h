#pragma once
// The U-Pb panel of Step 1 (mode 1): the processing way (individual files or
// a batch kept in a master file), the data file, the defaults file and the
// way on to Step 2.

#include "forms/command_button.h"
#include "forms/control_array.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/line_control.h"
#include "forms/picture_box.h"

namespace tarvik {

struct UPbPanel {
    UPbPanel(Form& form, ControlArray<Label>& lblRizsa);

    PictureBox pict_UT;
    Label lblTitle_UP;
    Label lblVersion_UP;

    // The processing-way group; its headings are lblRizsa(26) (individual)
    // and lblRizsa(27) (sequential).
    PictureBox Picture3;
    CommandButton cmdIndividual;
    LineControl Line4;
    CommandButton cmdCreate;
    CommandButton cmdOpenMaster;

    // Data file row under lblRizsa(24), defaults file row under lblRizsa(25).
    CommandButton cmdChooseUP;
    Label lblUP;
    CommandButton cmdPaste1;
    CommandButton cmdChooseSET;
    Label lblUPset;
    CommandButton cmdSet_1;

    CommandButton cmdOK1;
    CommandButton cmdExitUP;
};

}  // namespace tarvik
