#pragma once
// The master file of a batch and the position in it.

#include <string>
#include <vector>

#include "core/store/value.h"

namespace tarvik {

inline constexpr int kMasterRows = 501;    // rows 0..500
inline constexpr int kMasterFields = 70;   // fields 0..69

struct SequenceState {
    std::vector<Value> Master_Table = std::vector<Value>(kMasterRows * kMasterFields);
    int Num_Files = 0, Num_Done = 0, Num_Std = 0, Num_Std_Done = 0;
    int Master_State = 0;  // 0 initial .. 3 drift-corrected
    std::string Seq_Dir, Master_File, Master_Name;
    int Seq_Index = 0;
    int List_Mode = 0;

    Value& master(int row, int field) { return Master_Table[static_cast<std::size_t>(row) * kMasterFields + field]; }
    const Value& master(int row, int field) const {
        return Master_Table[static_cast<std::size_t>(row) * kMasterFields + field];
    }
};

}  // namespace tarvik
