#include "setup/drom_panel.h"

#include "setup/step1_captions.h"

namespace tarvik {

namespace {

constexpr Rgb kPaleYellow{255, 255, 192};

}  // namespace

DromPanel::DromPanel(Form& form, ControlArray<Label>& lblRizsa)
    : pict_DROM(form, {0, 0, 8655, 9735}),
      lblTitle_DROM(pict_DROM,
                    "Data reduction, outlier rejection and calculation of average cps values and analyte ratios",
                    {240, 150, 8175, 560}),
      lblVersion_DROM(pict_DROM, "version beta H02.  -  1 Nov. 2008", {240, 750, 8175, 255}),
      lblFileSelection_DROM(pict_DROM, "File selection", {240, 1260, 4000, 285}),
      Command15(pict_DROM, "Browse", {240, 1980, 1200, 375}),
      lblDROM(pict_DROM, "", {1560, 2010, 6855, 315}),
      cmdPaste_DROM(pict_DROM, "Paste data from clipboard", {240, 2475, 2700, 375}),
      Command9(pict_DROM, "Next Step", {4800, 3450, 1800, 450}),
      cmdExitDROM(pict_DROM, "Exit", {6780, 3450, 1635, 450}) {
    pict_DROM.set_border(false);
    pict_DROM.set_back_colour(kPaleYellow);
    pict_DROM.set_visible(false);
    make_title(lblTitle_DROM);
    make_heading(lblFileSelection_DROM);
    lblRizsa.add(36, pict_DROM, "Data File  (.TXT  or  .CSV  or .XL):", TwipRect{240, 1680, 8175, 255});
    make_file_label(lblDROM);
}

}  // namespace tarvik
