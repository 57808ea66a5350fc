#include "setup/trace_panel.h"

#include "setup/step1_captions.h"

namespace tarvik {

TracePanel::TracePanel(Form& form, ControlArray<Label>& lblRizsa)
    : pict_IS(form, {0, 0, 8655, 9735}),
      lblTitle_Trace(pict_IS,
                     "Data reduction, outlier rejection and calculation of isotope concentrations using internal "
                     "standards from laser icp-ms analyses",
                     {240, 150, 8175, 560}),
      lblIntHead(pict_IS, "", {2760, 4800, 3480, 255}),
      Frame2(pict_IS, "", {240, 5100, 6000, kThreeIsRowsHeight}),
      cmdClose(pict_IS, "Exit", {6480, 9180, 1935, 450}) {
    pict_IS.set_border(false);
    pict_IS.set_visible(false);
    make_title(lblTitle_Trace);
    lblRizsa.add(6, pict_IS, "version beta H03.  -  18 April 2009", TwipRect{240, 750, 8175, 255});
    make_heading(lblIntHead);
}

}  // namespace tarvik
