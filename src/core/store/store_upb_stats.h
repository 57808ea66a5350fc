#pragma once
// Ratio series, statistics, regressions and refinement state of the U-Pb road.
// A statistic that could not be computed (no kept slice, too few slices, a
// zero divisor) is unset: no NaN or infinity is ever stored.

#include <optional>

#include "core/store/store_intervals.h"

namespace tarvik {

// Lines of the five ratio series against slice number: slope, intercept at
// slice 0, correlation coefficient and the value at the zero time. A new
// selection sets them to 0; a series regressed over fewer than two slices,
// and an r of a constant series, are unset.
struct RegrLine {
    OptDouble LR68_Slope = 0.0, LR68_Inter = 0.0, LR68_R = 0.0, LR68_T0 = 0.0;
    OptDouble LR75_Slope = 0.0, LR75_Inter = 0.0, LR75_R = 0.0, LR75_T0 = 0.0;
    OptDouble LR082_Slope = 0.0, LR082_Inter = 0.0, LR082_R = 0.0, LR082_T0 = 0.0;
    OptDouble LR382_Slope = 0.0, LR382_Inter = 0.0, LR382_R = 0.0, LR382_T0 = 0.0;
    OptDouble LR76_Slope = 0.0, LR76_Inter = 0.0, LR76_R = 0.0, LR76_T0 = 0.0;
};

struct UPbSeries {
    int Beam_Start = 0;  // slice at which the laser signal starts; 0 = not found
    SliceArray<double> Ratio_68{}, Ratio_75{}, Ratio_82{}, Ratio_UTh{}, Ratio_76{};
    SliceArray<double> Zizi_Z68{}, Zizi_Z75{}, Zizi_Z82{}, Zizi_ZUTh{}, Zizi_Z76{};
    int Zizz_Start = 0, Zizz_End = 0;
    bool Zizz_Accept = false, Zizz_Pending = false;
};

// The statistics of the selected slices: means, standard deviations and
// errors over the kept slices, medians and extremes over all of them.
struct RatioStats {
    OptDouble Mean_68, Mean_75, Mean_82, Mean_UTh, Mean_76, Mean_85;
    OptDouble SD_68, SD_75, SD_82, SD_UTh, SD_76, SD_85;
    OptDouble Err_68, Err_75, Err_82, Err_UTh, Err_76, Err_85;  // as displayed, by setErr and setErr_times
    OptDouble Median_68, Median_75, Median_82, Median_UTh, Median_76;
    OptDouble Max_68, Max_75, Max_76, Min_68, Min_75, Min_76;  // unset until the first run after a load
    OptDouble Skew_68;
    OptDouble Resid_SD_68, Resid_SD_75, Resid_SD_82, Resid_SD_UTh, Resid_SD_76;
    OptDouble Tz_Err_68, Tz_Err_75, Tz_Err_82, Tz_Err_UTh, Tz_Err_76;
    OptDouble Age_68, Age_75;  // years
};

// Which data and which intervals the statistics above were computed for.
struct StatsOrigin {
    int load = 0;
    int sel_start = 0, sel_end = 0, blank_start = 0, blank_end = 0;
    friend bool operator==(const StatsOrigin&, const StatsOrigin&) = default;
};

struct UPbRunState {
    int Load_Serial = 0;                    // counts the data loads
    std::optional<StatsOrigin> Stats_Origin;  // unset: no current statistics
    OptInt Corr_Warned_Load;                // load for which the missing-constant message was shown
    OptDouble OL_Factor;                    // outlier factor in force; unset = none accepted yet
};

// The selection refinement: the search's half-width and the criteria of the
// centre interval, of the interval last evaluated and their reductions.
struct RefinementState {
    int Zizz_Range = 0;
    double Zizz_Best = 0.0;
    OptDouble Zizi_Base68, Zizi_Base75;
    OptDouble Zizi_Crit68, Zizi_Crit75;
    OptDouble Zizi_Res68, Zizi_Res75;
};

}  // namespace tarvik
