#include "core/calc/trace_chain.h"

#include "core/calc/blank_stats.h"
#include "core/calc/concentrations.h"
#include "core/calc/selection_stats.h"

namespace tarvik {

int usable_internal_standard(const TraceChain& chain, int i) {
    const int is = chain.columns.Iso_IS[i];
    if (is < 1 || is > chain.data.Num_Iso || !chain.results.Blank_Mean[is]) return 0;
    return is;
}

bool Run_Trace_Chain(const TraceChain& chain, Ui& ui) {
    if (chain.data.Blank_From_Data == 1 && !Calc_Blank(chain.data, chain.results, ui)) return false;
    return Calc_Aver_Conc(chain, ui) && Calc_Concentrations(chain, ui);
}

}  // namespace tarvik
