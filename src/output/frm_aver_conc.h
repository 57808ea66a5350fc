#pragma once
// "Preview of aver. conc. (± 1 s.d.)": the mean concentration and standard
// deviation of every isotope column (up to 75) in three columns of lines,
// refilled from the current results whenever the window is activated. It
// only reads the results, so it may stay open into Step 4. Once the data or
// an interval changed after the results were computed, it lists the names
// with empty numbers until the next calculation shows it again.

#include <optional>

#include "core/exports/average_preview.h"
#include "forms/control_array.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/label_table.h"

namespace tarvik {

class frm_AverConc : public Form {
public:
    explicit frm_AverConc(Program& program);

    ControlArray<Label> lbl;  // 1..75: column (i - 1) div 25, row (i - 1) mod 25

    // The results in the store were just computed: the next activation shows them.
    void take_new_results() { new_results_ = true; }

protected:
    void Form_Activate() override;

private:
    // Each line as wide as its text, the columns apart, the window around them.
    void fit_lines();

    LabelTable columns_;
    bool new_results_ = false;
    std::optional<PreviewOrigin> numbers_for_;  // the data and intervals the shown numbers belong to
};

// Shows the window (modeless) on the results in the store, just computed.
void show_frm_AverConc(Program& program);

// "Preview average concentrations" and the result double-clicks of Step 2:
// every selected slice accepted, the blank (when marked in the data), the
// selection statistics and the concentrations computed, then the window
// shown; nothing is shown when a calculation failed (it showed its message).
bool Preview_Average_Concentrations(Program& program);

}  // namespace tarvik
