/*
 * Matches the twelve ratio-member labels to data columns by name, then counts how many of the six
 * pairs ratio_pair finds complete in the store.
 */
#include "core/timesel/ratio_pairs.h"

#include "core/calc/isotope_recognition.h"
#include "core/plots/result_ratios.h"

namespace tarvik {

int Take_Ratio_Pairs(DataStore& s, const std::array<std::string, kRatioMembers>& labels) {
    for (std::size_t j = 0; j < labels.size(); ++j) {
        const int column = column_named(s, labels[j]);
        // A label that heads no column gives 0, so that member keeps its earlier column and name.
        if (column == 0) continue;
        s.Ratio_Pos[j] = column;
        s.ratioName[j] = labels[j];
    }
    int complete = 0;
    // The count reads the store after the loop, so a member set by an earlier call can still
    // complete a pair.
    for (int pair = 1; pair <= kRatioMembers / 2; ++pair) complete += ratio_pair(s, pair).has_value();
    return complete;
}

}  // namespace tarvik
