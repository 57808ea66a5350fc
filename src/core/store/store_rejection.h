#pragma once
// What Step 3 hands to the concentrations, and the view its matrix shows.

#include <string>

#include "core/store/store_types.h"

namespace tarvik {

struct RejectionState {
    IsoArray<int> Acc_Count{};             // accepted slices of each column
    SliceIsoTable<unsigned char> Rej_Matrix;  // 1 = cell rejected in Step 3
    int Rej_Count = 0;                      // rejected cells over all columns
    int Manual_Rej = 0;                     // 1 when a rejected cell was rejected by hand
    int MinMax_Applied = 0;                 // 1 when the Min/Max rejection stood at the hand-over
    std::string SD_Factor_Applied;          // factor of the S.D. rejection as typed; empty = not applied
    std::string Grubbs_Applied;             // level of the Grubbs rejection; empty = not applied
    std::string Grubbs_Prob;                // " 1", "2.5", " 5", "7.5" or "10"
    int Back_Count = 0;                     // returns from Step 3 to Step 2
};

// The view of the rejection matrix: its family ("cps" or "iis") and the
// width of its name column in twips.
struct MatrixViewState {
    std::string Matrix_Mode;
    double Col0_Width = 0.0;
};

}  // namespace tarvik
