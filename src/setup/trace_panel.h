#pragma once
// The trace-element panel of Step 1 (mode 0): the processing type, the data
// and reference files with the sources of blank and dwell times, the
// internal standards and the buttons that confirm the choice and go on.
// Captions of the file rows are lblRizsa(0..3); the version line is
// lblRizsa(6) and the heading of the internal standards lblRizsa(11).
//
// The upper half is the file choice; below it, the internal standards on
// the left (Frame2, whose height follows their number), the dwell-time
// source and the buttons on the right.

#include <array>

#include "forms/combo_box.h"
#include "forms/command_button.h"
#include "forms/control_array.h"
#include "forms/form.h"
#include "forms/frame.h"
#include "forms/label.h"
#include "forms/option_button.h"
#include "forms/picture_box.h"
#include "forms/text_box.h"

namespace tarvik {

struct TracePanel {
    TracePanel(Form& form, ControlArray<Label>& lblRizsa);

    PictureBox pict_IS;
    Label lblTitle_Trace;  // the version line below it is lblRizsa(6)

    Frame frmProcessType;
    OptionButton optData;
    OptionButton optCreatSTM;
    OptionButton optCreatBLK;

    // File rows under lblRizsa(3) "File selection": data (lblRizsa(2)),
    // standard composition (lblRizsa(1)), standard measurement (lblRizsa(0)).
    CommandButton cmdPaste;
    CommandButton cmdLoadCSV;
    Label lblCSV;
    CommandButton cmdLoadSTC;
    Label lblSTC;
    CommandButton cmdSTCinfo;
    CommandButton cmdLoadSTM;
    Label lblSTM;

    Frame Frame1;  // blank source
    OptionButton optBfromData;
    OptionButton optBLKfile;
    CommandButton cmdLoadBLK;
    Label lblBLK;

    Frame Frame3;  // dwell source
    OptionButton optDweUni;
    TextBox txtDwell;
    Label lblDweMS;
    OptionButton optDWEfile;
    CommandButton cmdLoadDWE;
    Label lblDWE;
    CommandButton cmdDWEinfo;

    // The internal standards: one row per standard in Frame2, whose height
    // shows one, two or three rows under the heading lblIntHead; each row
    // names its isotope, the concentration in the sample and its error.
    Frame Frame2;
    Label lblIntHead;
    ComboBox comboIso;
    TextBox txtISppm;
    TextBox txtISerr;
    ComboBox comboIso2;
    TextBox txtISppm2;
    TextBox txtISerr2;
    ComboBox comboIso3;
    TextBox txtISppm3;
    TextBox txtISerr3;
    // Row captions: lblISrow(k) "Internal standard k:", lblISconc(k), lblISerr(k).
    ControlArray<Label> lblISrow;
    ControlArray<Label> lblISconc;
    ControlArray<Label> lblISerr;

    CommandButton cmdModiSet;
    CommandButton cmdOK;
    CommandButton cmdNext;  // where cmdOK stands: the two are never shown together
    CommandButton cmdBack;
    CommandButton cmdClose;
    CommandButton cmdSeq;  // the batch window's button, never shown

    // The nine internal-standard inputs, row by row: list, concentration, error.
    std::array<Control*, 9> internal_standard_inputs();
};

// Heights of Frame2 for one, two and three internal standards.
inline constexpr double kOneIsRowsHeight = 1695;
inline constexpr double kTwoIsRowsHeight = 3135;
inline constexpr double kThreeIsRowsHeight = 4575;

}  // namespace tarvik
