#pragma once
// "Preview of aver. conc. (± 1 s.d.)": the mean concentration and standard
// deviation of every isotope column (up to 75) in three columns of lines,
// refilled from the current results whenever the window is activated. It
// only reads the results, so it may stay open into Step 4.

#include "forms/control_array.h"
#include "forms/form.h"
#include "forms/label.h"

namespace tarvik {

class frm_AverConc : public Form {
public:
    explicit frm_AverConc(Program& program);

    ControlArray<Label> lbl;  // 1..75: column (i - 1) div 25, row (i - 1) mod 25

protected:
    void Form_Activate() override;
};

// Shows the window (modeless) on the results in the store.
void show_frm_AverConc(Program& program);

// "Preview average concentrations" and the result double-clicks of Step 2:
// every selected slice accepted, the blank (when marked in the data), the
// selection statistics and the concentrations computed, then the window
// shown; nothing is shown when a calculation failed (it showed its message).
bool Preview_Average_Concentrations(Program& program);

}  // namespace tarvik
