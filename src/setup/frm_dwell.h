#pragma once
// "TARVIK  Warning Message": isotopes of the data file without a dwell time
// in the dwell-time file. The user goes back to the file choice, or goes on
// with the shortest known dwell time for them.

#include "forms/command_button.h"
#include "forms/control_array.h"
#include "forms/label.h"
#include "setup/warning_dialog.h"

namespace tarvik {

class frm_Dwell : public WarningDialog {
public:
    explicit frm_Dwell(Program& program);

    // Heading lblRizsa(0), caption of the list lblRizsa(1), consequence lblRizsa(2).
    ControlArray<Label> lblRizsa;
    Label lblDWE{*this, "", {240, 1005, 11820, 510}};
    CommandButton cmdBack{*this, "Back to file selection", {240, 2310, 2400, 450}};
    CommandButton cmdCont{*this,
                          "Continue and calculate the error using the shortest time of the Dwell File in case of the "
                          "isotopes where the dwell time is missing",
                          {240, 2910, 11820, 450}};

protected:
    void Form_Load() override;
    void back() override;

private:
    void cmdCont_Click();
};

}  // namespace tarvik
