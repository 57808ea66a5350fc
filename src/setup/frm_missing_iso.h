#pragma once
// "TARVIK  Warning Message": isotopes of the data file that a reference file
// lacks, or that no internal standard normalises. The user goes back to the
// file choice, or on to Step 2 without concentrations for them.

#include "forms/command_button.h"
#include "forms/control_array.h"
#include "forms/label.h"
#include "setup/warning_dialog.h"

namespace tarvik {

class frm_MissingIso : public WarningDialog {
public:
    explicit frm_MissingIso(Program& program);

    // Heading lblRizsa(0); the captions of the lists lblRizsa(1..4).
    ControlArray<Label> lblRizsa;
    Label lblSTC{*this, "", {240, 960, 7920, 720}};
    Label lblSTM{*this, "", {240, 2055, 7920, 720}};
    Label lblBLK{*this, "", {240, 3150, 7920, 720}};
    Label lblIS{*this, "", {240, 4245, 7920, 720}};
    CommandButton cmdBack{*this, "Back to file selection", {240, 5235, 2400, 450}};
    CommandButton cmdCont{*this, "Continue without calculation of these isotopes", {3600, 5235, 4560, 450}};

protected:
    void Form_Load() override;
    void back() override;
};

}  // namespace tarvik
