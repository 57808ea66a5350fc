/*
 * From Step 2 the results are recomputed first and a failed recompute stops the append; from Step
 * 4 the store's results are appended as they stand.
 */
#include "common/quick_results_button.h"

#include "core/output/quick_results.h"
#include "core/store/data_store.h"

namespace tarvik {

void Quick_Results_Click(Program& program, QuickResultsFrom from) {
    if (from == QuickResultsFrom::Step2 && !Recompute_Quick_Results(program.store, program.ui)) return;
    Append_Quick_Results(program.store, program.ui);
}

}  // namespace tarvik
