#pragma once
// The largest measurement the program takes: 6000 slices by 100 isotopes.

#include <cmath>
#include <memory>
#include <string>

#include "core/store/data_store.h"

namespace tarvik {

// Blank on slices 1..500, signal 600..6000; every column its own level and
// noise; column 1 the internal standard of every column.
inline std::unique_ptr<DataStore> largest_measurement() {
    auto store = std::make_unique<DataStore>();
    store->Num_Iso = kMaxIso;
    store->Num_Slices = kMaxSlices;
    for (int i = 1; i <= kMaxIso; ++i) {
        store->Iso_Name[i] = std::string("X").append(std::to_string(100 + i));
        for (int t = 1; t <= kMaxSlices; ++t) {
            const double noise = std::sin(t * 0.37 + i) * 0.1 + 1.0;
            store->Counts(t, i) = (t > 500 ? 1000.0 * i : 10.0 + i) * noise;
        }
        store->Iso_IS[i] = 1;
        store->Iso_IS_Conc[i] = 500.0;
        store->Iso_IS_Err[i] = 5.0;
        store->Iso_Stc_Conc[i] = 400.0 + i;
        store->Iso_Stc_Err[i] = 4.0;
        store->Iso_Stm_Val[i] = 100000.0 + 10.0 * i;
        store->Iso_Stm_Err[i] = 100.0;
        store->Dwell[i] = 0.01;
        store->Acc_Count[i] = kMaxSlices - 599;
    }
    store->IS_Index1 = 1;
    store->IS_Err1 = 5.0;
    store->Blank_From_Data = 1;
    store->Process_Data_File = 1;
    store->Blank_Start = 1, store->Blank_End = 500, store->Blank_Count = 500;
    store->Sel_Start = 600, store->Sel_End = kMaxSlices, store->Sel_Count = kMaxSlices - 599;
    return store;
}

// Step 2's view of it: the first 50 isotopes shown with the internal
// standard's lines, both plots scaled to the data.
inline void show_in_step2(DataStore& store) {
    for (int i = 1; i <= kMaxShownIso; ++i) store.Iso_Show[static_cast<std::size_t>(i)] = true;
    store.setRatio_ppmIS = 0;
    store.setShow_linesIS = 1;
    store.Rescale_Pict1 = store.Rescale_Pict2 = true;
    store.Resize_State = ResizeState::NotMaximized;
}

}  // namespace tarvik
