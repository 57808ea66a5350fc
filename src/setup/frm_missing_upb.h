#pragma once
// "Missing Isotopes": refuses a U-Pb file that lacks an isotope the U-Pb
// road cannot do without, names the U-Pb isotopes the file lacks and sends
// the user back to Step 1.

#include "forms/command_button.h"
#include "forms/label.h"
#include "setup/warning_dialog.h"

namespace tarvik {

class frm_Missing_UPb : public WarningDialog {
public:
    explicit frm_Missing_UPb(Program& program);

    Label lblIntro{*this,
                   "The head of the data file does no contain the following isotopes that are necessary for the "
                   "calculations.",
                   {240, 180, 7320, 510}};
    Label lblLista{*this, "", {240, 780, 7320, 300}};
    Label lblNotRecognised{*this, "TARVIK could not recognize some isotopes in the data file.", {240, 1290, 7320, 285}};
    Label lblDefaultCause{*this,
                          "Maybe the used Default File does not match to the format of the data file. Try to open a "
                          "proper Default file.",
                          {240, 1680, 7320, 510}};
    Label lblNameCause{*this,
                       "Maybe the format of names of the anlytes is not proper. Try to create the data files using one "
                       "of the following formats for analytes in the head of the columns.",
                       {240, 2310, 7320, 510}};
    Label lblFormatsHead{*this, "Accepted formats:", {240, 2940, 7320, 285}};
    Label lblFormats{*this, "U238   U-238   U 238   238U   238-U  238 U  U238(LR)   U238(HR)", {240, 3270, 7320, 285}};
    CommandButton cmdSorry{*this, "Calculation is not possible", {2520, 3840, 2760, 450}};

protected:
    void Form_Load() override;
    void back() override;
};

}  // namespace tarvik
