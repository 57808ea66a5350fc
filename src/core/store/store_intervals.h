#pragma once
// The blank and signal intervals and the statistics of each.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/store/store_types.h"
#include "core/store/fixed_zeroed_array.h"

namespace tarvik {

template <class T>
using SliceArray = FixedZeroedArray<T, kMaxSlices + 1>;

struct BlankWindow {
    OptInt Blank_Start, Blank_End;  // unset = the empty text
    int Blank_Count = 0;
    double Blk_X1 = 0.0, Blk_X2 = 0.0;  // twips; 0 = no line
};

// The blank of every column: from the marked interval or from a blank file.
struct BlankValues {
    IsoArray<OptDouble> Blank_Mean{};  // unset = no blank value for the column
    IsoArray<double> Blank_SD{};
    int Noisy_Blank_Count = 0;
};

struct SelectionWindow {
    double Sel_X1 = 0.0, Sel_X2 = 0.0;  // twips; 0 = no line
    int Sel_Count = 0;
    int Kept_Count = 0;
    int Outlier_Count = 0;
    OptInt Sel_Start, Sel_End;
    bool Reject_Outliers = false;
    SliceArray<int> Outlier_Flag{};
};

// Statistics of the selected slices handed to Step 3. A cell that cannot be
// computed holds the "---" marker; a slice number of 0 means no slice.
struct SelStats {
    IsoArray<ResultCell> Sel_Mean_Cps{};  // "---" in the U-Pb road when no selected slice is kept
    IsoArray<ResultCell> Sel_SD_Cps{};  // "---" when the column has no blank value
    IsoArray<int> Sel_Min_Cps{}, Sel_Max_Cps{};
    SliceIsoTable<ResultCell> Sel_Ratio_IIS;  // "XX" where no ratio was formed
    IsoArray<int> Sel_Ratio_Count{};          // ratios formed in the selection
    IsoArray<ResultCell> Sel_Mean_IIS{}, Sel_SD_IIS{};  // over the ratios formed; "---" when not computed
    IsoArray<int> Sel_Min_IIS{}, Sel_Max_IIS{};
};

// The median of a column's selected cps with the values it was taken of: a
// later run over the same values (the same selection of the same data)
// reuses it instead of ordering them again.
struct KeptMedian {
    std::vector<double> values;
    std::optional<double> median;
};

// Concentrations of the accepted slices. "---" marks a column that cannot be
// computed, "XX" a slice without a value.
struct ConcResults {
    IsoArray<ResultCell> Acc_Mean_Cps{}, Acc_Mean_Raw{}, Acc_SD_Cps{}, Acc_SE_Cps{};
    IsoArray<ResultCell> Conc_Mean{}, Conc_SE{}, Conc_SD{}, Conc_Rel_Err{}, Conc_Median{};
    IsoArray<std::string> Conc_LoD{};
    IsoArray<ResultCell> Acc_Mean_IIS{};
    SliceIsoTable<ResultCell> Conc_Slice, Conc_Slice_Err;
    IsoArray<ResultCell> Conc_R2_IS{};
    int Num_Iso_Calc = 0;
    IsoArray<KeptMedian> Kept_Median{};
};

// What the trace-element chain writes: the blank, the blank-corrected
// signal, the statistics of the selection and the concentrations. The store
// holds one; a look that must leave the store's results as they are holds
// its own.
struct TraceResults : BlankValues, SelStats, ConcResults {
    SliceIsoTable<double> Net_Counts;  // blank-corrected cps
};

}  // namespace tarvik
