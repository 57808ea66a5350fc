#include "setup/trace_panel.h"

#include <string>

#include "setup/step1_captions.h"

namespace tarvik {

namespace {

// Columns of the file rows: caption, Browse, file name (a "?" at the right end).
constexpr double kLeft = 240;
constexpr double kCaptionWidth = 3300;
constexpr double kBrowseLeft = 3600;
constexpr double kBrowseWidth = 900;
constexpr double kNameLeft = 4560;
constexpr double kRight = 8415;
constexpr double kInfoWidth = 360;
constexpr double kInfoLeft = kRight - kInfoWidth;
constexpr double kButtonHeight = 330;

// Tops of the file rows.
constexpr double kDataRow = 2430;
constexpr double kStcRow = 2835;
constexpr double kStmRow = 3270;

// The lower half: internal standards on the left, dwell source and buttons on the right.
constexpr double kLowerTop = 5100;
constexpr double kIsFrameWidth = 3720;
constexpr double kRightColumn = 4080;

// One internal-standard row in Frame2: caption and input on three lines.
constexpr double kIsRowPitch = 1440;
constexpr double kIsFirstRowTop = 375;  // below lblIntHead
constexpr double kIsCaptionWidth = 1980;
constexpr double kIsInputLeft = 2160;
constexpr double kIsInputWidth = 1440;

TwipRect file_name(double row_top, double right = kRight) { return {kNameLeft, row_top + 15, right - kNameLeft, 300}; }
TwipRect browse(double row_top) { return {kBrowseLeft, row_top, kBrowseWidth, kButtonHeight}; }
TwipRect is_line(int row, int line, double left, double width, double height) {
    const double top = kIsFirstRowTop + (row - 1) * kIsRowPitch + line * 420;
    return {left, top, width, height};
}
TwipRect is_input(int row, int line) { return is_line(row, line, kIsInputLeft, kIsInputWidth, kButtonHeight); }
TwipRect is_caption(int row, int line) {
    TwipRect caption = is_line(row, line, 120, kIsCaptionWidth, 255);
    caption.top += 60;
    return caption;
}

}  // namespace

TracePanel::TracePanel(Form& form, ControlArray<Label>& lblRizsa)
    : pict_IS(form, {0, 0, 8655, 9735}),
      lblTitle_Trace(pict_IS,
                     "Data reduction, outlier rejection and calculation of isotope concentrations using internal "
                     "standards from laser icp-ms analyses",
                     {kLeft, 150, 8175, 560}),
      frmProcessType(pict_IS, " Type of data handling ", {kLeft, 1080, 8175, 900}),
      optData(frmProcessType, "Processing a Data File (calculating concentrations)", {180, 255, 5160, 285}),
      optCreatSTM(frmProcessType, "Creating a Standard Measurement File", {180, 570, 3960, 285}),
      optCreatBLK(frmProcessType, "Creating a Blank File", {4320, 570, 2520, 285}),
      cmdPaste(pict_IS, "Paste data from clipboard", {kBrowseLeft, 2025, 2475, kButtonHeight}),
      cmdLoadCSV(pict_IS, "Browse", browse(kDataRow)),
      lblCSV(pict_IS, "", file_name(kDataRow)),
      cmdLoadSTC(pict_IS, "Browse", browse(kStcRow)),
      lblSTC(pict_IS, "", file_name(kStcRow, kInfoLeft - 60)),
      cmdSTCinfo(pict_IS, "?", {kInfoLeft, kStcRow, kInfoWidth, kButtonHeight}),
      cmdLoadSTM(pict_IS, "Browse", browse(kStmRow)),
      lblSTM(pict_IS, "", file_name(kStmRow)),
      Frame1(pict_IS, " Blank counts ", {kLeft, 3795, 8175, 960}),
      optBfromData(Frame1, "Will be extracted from the Data File in the next step", {180, 255, 5160, 285}),
      optBLKfile(Frame1, "From a Blank File  (.BLK):", {180, 585, 3000, 285}),
      cmdLoadBLK(Frame1, "Browse", {kBrowseLeft - kLeft, 555, kBrowseWidth, kButtonHeight}),
      lblBLK(Frame1, "", {kNameLeft - kLeft, 570, 8055 - (kNameLeft - kLeft), 300}),
      Frame3(pict_IS, " Dwell time ", {kRightColumn, kLowerTop, kInfoLeft - 60 - kRightColumn, 1305}),
      optDweUni(Frame3, "Uniform Dwell Time of ", {180, 255, 2460, 285}),
      txtDwell(Frame3, "20", {2700, 240, 540, 315}),
      lblDweMS(Frame3, "msec", {3300, 270, 480, 255}),
      optDWEfile(Frame3, "From a Dwell Time File  (.DWE):", {180, 585, 3300, 285}),
      cmdLoadDWE(Frame3, "Browse", {420, 900, kBrowseWidth, kButtonHeight}),
      lblDWE(Frame3, "", {1380, 915, 2415, 300}),
      cmdDWEinfo(pict_IS, "?", {kInfoLeft, kLowerTop + 570, kInfoWidth, kButtonHeight}),
      Frame2(pict_IS, "", {kLeft, kLowerTop, kIsFrameWidth, kThreeIsRowsHeight}),
      lblIntHead(Frame2, "", {120, 75, kIsFrameWidth - 240, 255}),
      comboIso(Frame2, is_input(1, 0)),
      txtISppm(Frame2, "", is_input(1, 1)),
      txtISerr(Frame2, "", is_input(1, 2)),
      comboIso2(Frame2, is_input(2, 0)),
      txtISppm2(Frame2, "", is_input(2, 1)),
      txtISerr2(Frame2, "", is_input(2, 2)),
      comboIso3(Frame2, is_input(3, 0)),
      txtISppm3(Frame2, "", is_input(3, 1)),
      txtISerr3(Frame2, "", is_input(3, 2)),
      cmdModiSet(pict_IS, "Settings", {4440, 9180, 1935, 450}),
      cmdOK(pict_IS, "OK", {6480, 6600, 1935, 450}),
      cmdNext(pict_IS, "Next Step", {6480, 6600, 1935, 450}),
      cmdBack(pict_IS, "Back", {4440, 6600, 1935, 450}),
      cmdClose(pict_IS, "Exit", {6480, 9180, 1935, 450}),
      cmdSeq(pict_IS, "Sequential processing", {4440, 7980, 3975, 450}) {
    pict_IS.set_border(false);
    pict_IS.set_visible(false);
    make_title(lblTitle_Trace);
    lblRizsa.add(6, pict_IS, "version beta H03.  -  18 April 2009", TwipRect{kLeft, 750, 8175, 255});

    optData.set_value(true);
    make_heading(lblRizsa.add(3, pict_IS, "File selection", TwipRect{kLeft, 2085, kCaptionWidth, 255}));
    lblRizsa.add(2, pict_IS,
                 "Data File  (.TXT  or  .CSV  or .XL):", TwipRect{kLeft, kDataRow + 60, kCaptionWidth, 255});
    lblRizsa.add(1, pict_IS, "Standard Composition File  (.STC):", TwipRect{kLeft, kStcRow + 60, kCaptionWidth, 255});
    lblRizsa.add(0, pict_IS, "Standard Measurement File  (.STM) and interpolated data (.STI):",
                 TwipRect{kLeft, kStmRow - 45, kCaptionWidth, 420});
    for (Label* name : {&lblCSV, &lblSTC, &lblSTM, &lblBLK, &lblDWE}) make_file_label(*name);

    optBfromData.set_value(true);
    cmdLoadBLK.set_visible(false);
    lblBLK.set_visible(false);
    optDweUni.set_value(true);

    make_heading(lblRizsa.add(11, pict_IS, "Internal standard", TwipRect{kLeft, 4830, 1980, 255}));
    lblRizsa(11).set_enabled(false);
    for (int row = 1; row <= 3; ++row) {
        lblISrow.add(row, Frame2, "Internal standard " + std::to_string(row) + ":", is_caption(row, 0));
        lblISconc.add(row, Frame2, "Concentration [ppm]:", is_caption(row, 1));
        lblISerr.add(row, Frame2, "Error  \u00b1 [ppm]:", is_caption(row, 2));
    }
    for (Control* input : internal_standard_inputs()) input->set_enabled(false);

    cmdNext.set_visible(false);
    cmdBack.set_visible(false);
    cmdSeq.set_visible(false);
}

std::array<Control*, 9> TracePanel::internal_standard_inputs() {
    return {&comboIso, &txtISppm, &txtISerr, &comboIso2, &txtISppm2, &txtISerr2, &comboIso3, &txtISppm3, &txtISerr3};
}

}  // namespace tarvik
