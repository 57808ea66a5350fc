#pragma once
// A small measurement in a fresh data store, for the tests of the calculations.

#include <memory>
#include <string>
#include <vector>

#include "core/store/data_store.h"

namespace tarvik::testing {

inline std::unique_ptr<DataStore> new_store() { return std::make_unique<DataStore>(); }

// Column names and counts, one row per slice from slice 1 on.
inline void set_measurement(DataStore& store, const std::vector<std::string>& names,
                            const std::vector<std::vector<double>>& rows) {
    store.Num_Iso = static_cast<int>(names.size());
    store.Num_Slices = static_cast<int>(rows.size());
    for (int i = 1; i <= store.Num_Iso; ++i) store.Iso_Name[i] = names[i - 1];
    for (int t = 1; t <= store.Num_Slices; ++t)
        for (int i = 1; i <= store.Num_Iso; ++i) store.Counts(t, i) = rows[t - 1][i - 1];
}

inline void set_blank(DataStore& store, int first, int last) {
    store.Blank_Start = first;
    store.Blank_End = last;
    store.Blank_Count = last - first + 1;
}

inline void set_selection(DataStore& store, int first, int last) {
    store.Sel_Start = first;
    store.Sel_End = last;
    store.Sel_Count = last - first + 1;
}

// Every selected slice accepted, as the result buttons of Step 2 leave it.
inline void accept_all(DataStore& store) {
    for (int i = 1; i <= store.Num_Iso; ++i) store.Acc_Count[i] = store.Sel_Count;
}

}  // namespace tarvik::testing
