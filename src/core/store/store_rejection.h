#pragma once
// What Step 3 hands to the concentrations.

#include <string>

#include "core/store/store_types.h"

namespace tarvik {

struct RejectionState {
    IsoArray<int> Acc_Count{};             // accepted slices of each column
    SliceIsoTable<unsigned char> Rej_Matrix;  // 1 = cell rejected in Step 3
    std::string Grubbs_Prob;                // " 1", "2.5", " 5", "7.5" or "10"
    int Back_Count = 0;                     // returns from Step 3 to Step 2
};

}  // namespace tarvik
