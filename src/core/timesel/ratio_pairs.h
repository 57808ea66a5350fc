#pragma once
// The six preferred ratio pairs of the trace-element result plot, found by
// the names of their members among the data columns.

#include <array>
#include <string>

#include "core/store/data_store.h"

namespace tarvik {

inline constexpr int kRatioMembers = 12;  // pair k: members 2k - 2 and 2k - 1

// The members as their labels name them: a label that heads a data column
// sets the member's column and name; any other label leaves the member as
// it was. Returns the number of complete pairs.
int Take_Ratio_Pairs(DataStore& store, const std::array<std::string, kRatioMembers>& labels);

}  // namespace tarvik
