#include "setup/upb_panel.h"

#include "setup/step1_captions.h"

namespace tarvik {

UPbPanel::UPbPanel(Form& form, ControlArray<Label>& lblRizsa)
    : pict_UT(form, {0, 0, 8655, 9615}),
      lblTitle_UP(pict_UT,
                  "Data reduction and calculation of isotope ratios for U/Pb geochronology from time resolved raw "
                  "data files",
                  {240, 150, 8175, 560}),
      lblVersion_UP(pict_UT, "version Beta 01b  -  14 Dec. 2008", {240, 750, 8175, 255}),
      Picture3(pict_UT, {240, 1200, 8175, 1980}),
      cmdIndividual(Picture3, "Individual processing of data files", {240, 180, 3600, 420}),
      Line4(Picture3, 120, 810, 8040, 810),
      cmdCreate(Picture3, "Create a master file", {240, 1410, 2700, 420}),
      cmdOpenMaster(Picture3, "Open a master file", {3120, 1410, 2700, 420}),
      cmdChooseUP(pict_UT, "Browse and next step", {240, 3780, 2700, 375}),
      lblUP(pict_UT, "", {3060, 3810, 5355, 315}),
      cmdPaste1(pict_UT, "Paste data from clipboard", {240, 4275, 2700, 375}),
      cmdChooseSET(pict_UT, "Browse ...", {240, 5250, 2700, 375}),
      lblUPset(pict_UT, "", {3060, 5280, 5355, 315}),
      cmdSet_1(pict_UT, "Modify defaults", {240, 5745, 2700, 375}),
      cmdOK1(pict_UT, "Next Step", {4800, 7200, 1800, 450}),
      cmdExitUP(pict_UT, "Exit", {6780, 7200, 1635, 450}) {
    pict_UT.set_border(false);
    pict_UT.set_visible(false);
    make_title(lblTitle_UP);

    cmdIndividual.set_visible(false);
    Label& individual =
        lblRizsa.add(26, Picture3, "Individual processing of data files", TwipRect{240, 240, 7575, 300});
    make_heading(individual);
    individual.set_visible(false);
    Label& sequential = lblRizsa.add(27, Picture3, "Sequential processing of standard-sample-standard file batches",
                                     TwipRect{240, 990, 7575, 300});
    make_heading(sequential);
    sequential.set_visible(false);

    lblRizsa.add(24, pict_UT, "Data File  (.TXT  or  .CSV  or .XL):", TwipRect{240, 3480, 8175, 255});
    lblRizsa.add(25, pict_UT, "Default File  (.DEF):", TwipRect{240, 4950, 8175, 255});
    make_file_label(lblUPset);
}

}  // namespace tarvik
