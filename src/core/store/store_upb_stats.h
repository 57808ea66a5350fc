#pragma once
// Ratio series and regressions of the U-Pb road.

#include "core/store/store_intervals.h"

namespace tarvik {

struct RegrLine {
    double LR68_Slope = 0, LR68_Inter = 0, LR68_R = 0, LR68_T0 = 0;
    double LR75_Slope = 0, LR75_Inter = 0, LR75_R = 0, LR75_T0 = 0;
    double LR082_Slope = 0, LR082_Inter = 0, LR082_R = 0, LR082_T0 = 0;
    double LR382_Slope = 0, LR382_Inter = 0, LR382_R = 0, LR382_T0 = 0;
    double LR76_Slope = 0, LR76_Inter = 0, LR76_R = 0, LR76_T0 = 0;
};

struct UPbSeries {
    int Beam_Start = 0;  // slice at which the laser signal starts; 0 = not found
    SliceArray<double> Ratio_68{}, Ratio_75{}, Ratio_82{}, Ratio_UTh{}, Ratio_76{};
    SliceArray<double> Zizi_Z68{}, Zizi_Z75{}, Zizi_Z82{}, Zizi_ZUTh{}, Zizi_Z76{};
    int Zizz_Start = 0, Zizz_End = 0;
    bool Zizz_Accept = false, Zizz_Pending = false;
};

}  // namespace tarvik
