#pragma once
// "Append QUICK RESULTS file with average concentrations": the one operation
// behind the button of Step 4 and the button of the trace-element Step 2.

#include "forms/program.h"

namespace tarvik {

enum class QuickResultsFrom {
    Step2,  // frm2_Time: the results of the marked intervals are computed first
    Step4,  // frm4_Output: the results as Step 3 handed them over
};

// Appends the quick results; from Step 2 nothing is appended when a
// calculation failed (its message was shown).
void Quick_Results_Click(Program& program, QuickResultsFrom from);

}  // namespace tarvik
