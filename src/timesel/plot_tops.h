#pragma once
// The axis tops of the Step 2 plots, forgotten when Step 2 is left so that
// the next Step 2 window scales its plots anew.

#include "core/data_store.h"

namespace tarvik {

inline void clear_plot_tops(DataStore& store) {
    store.YMax_Full1 = store.YMax_Full2 = 0.0;
    store.YMax_Pict1 = store.YMax_Pict2 = 0.0;
    store.YMax_Inp1 = store.YMax_Inp2 = 0.0;
}

}  // namespace tarvik
