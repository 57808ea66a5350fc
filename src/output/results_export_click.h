#pragma once
// The results-text buttons of both Step 2 windows (cmdCopy, cmdCopyHead,
// cmdCopyMas, cmdApp): one handler for all of them.

#include "core/exports/results_text.h"
#include "forms/form.h"

namespace tarvik {

// Sets the button's flag and runs copy_to_clpb with the hourglass on `window`.
// `outliers`: the window's lblOM caption and the outlier factor in force.
void Results_Export_Click(Program& program, Form& window, ResultsButton button, const OutlierControls& outliers);

}  // namespace tarvik
