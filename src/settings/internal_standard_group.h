#pragma once
// The internal-standard controls of the settings dialog: the choice between
// mass ranges and the periodic table, and the group "Preferred  IS according
// to amu" with one row per standard: the count option, the name list, the
// concentration with its error, and the mass range "for isotopes from" the
// lower boundary "to" the upper one.

#include "forms/check_box.h"
#include "forms/combo_box.h"
#include "forms/command_button.h"
#include "forms/control_array.h"
#include "forms/frame.h"
#include "forms/label.h"
#include "forms/option_button.h"
#include "forms/text_box.h"

namespace tarvik {

class Form;

struct InternalStandardGroup {
    InternalStandardGroup(Form& form, TwipRect mode_frame, TwipRect rows_frame);

    Frame fraPeriod;
    ControlArray<OptionButton> optPeriod;
    CommandButton cmdShow;

    Frame fraIS;
    OptionButton opt1IS, opt2IS, opt3IS;
    ComboBox comboIso, comboIso2, comboIso3;
    TextBox txtISppm1, txtISppm2, txtISppm3;
    TextBox txtISerr1, txtISerr2, txtISerr3;
    TextBox txtMass2, txtMass3;
    Label lblMass1, lblMass2, lblMass3;
    // Row captions by row 1..3: "conc. [ppm]:", "±", "for isotopes from", " to"/"to", "amu".
    ControlArray<Label> lblConc, lblPm, lblFrom, lblTo, lblAmu;
    // The fixed lower boundary of row 1.
    Label lblMass6;
};

}  // namespace tarvik
