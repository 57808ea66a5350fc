#pragma once
// U-Pb results as the Step 2 statistics leave them, set value by value:
// eight columns (Hg202, Pb204, Pb206, Pb207, Pb208, Th232, U235, U238),
// the blank 3 to 40 and the selection 50 to 54, five kept slices (so the
// standard errors divide by 2), errors times 2, the statistics current and
// a clock at 7 Oct. 2011.

#include <memory>
#include <string>
#include <vector>

#include "core/output/report_fixture.h"
#include "core/store/data_store.h"
#include "core/support/calc_fixture.h"
#include "core/upb/stats_origin.h"

namespace tarvik::testing {

enum UPbColumn { kHg202 = 1, kPb204, kPb206, kPb207, kPb208, kTh232, kU235, kU238, kUPbColumns = kU238 };

struct ColumnRates {
    const char* name;
    double signal, signal_sd, blank, blank_sd;
};

// Halves in the cps that round to the even neighbour: 2.5, 3.5, 725.5, 1000.5.
inline constexpr ColumnRates kColumnRates[] = {
    {"Hg202", 1200, 41, 1000.5, 40.4}, {"Pb204", 3.5, 3, 30.2, 6.5},  {"Pb206", 2.5, 1, 2.5, 1.2},
    {"Pb207", 1000.5, 30, 3.5, 1.5},   {"Pb208", 800.5, 20, 10.5, 3.5}, {"Th232", 50000, 1001, 0.4, 0.6},
    {"U235", 725.5, 15, 0.04, 0.3},    {"U238", 100000.4, 2000, 5.6, 2.2},
};

inline void set_upb_results(DataStore& s) {
    s.Method = 1;
    s.Data_File = "zrn-07.csv";
    s.Num_Iso = kUPbColumns;
    s.Num_Slices = 80;
    for (int i = 1; i <= kUPbColumns; ++i) {
        const ColumnRates& c = kColumnRates[i - 1];
        s.Iso_Name[i] = c.name;
        s.Sel_Mean_Cps[i] = ResultCell::number(c.signal);
        s.Sel_SD_Cps[i] = ResultCell::number(c.signal_sd);
        s.Blank_Mean[i] = c.blank;
        s.Blank_SD[i] = c.blank_sd;
    }
    s.Pos_Hg202 = s.Pos_Hgused = kHg202;
    s.Hgused_Mass = 202;
    s.Pos_Pb204 = kPb204, s.Pos_Pb206 = kPb206, s.Pos_Pb207 = kPb207, s.Pos_Pb208 = kPb208;
    s.Pos_Th232 = kTh232, s.Pos_U235 = kU235, s.Pos_U238 = kU238;
    s.Hg2_4 = 4.3607;

    set_blank(s, 3, 40);
    set_selection(s, 50, 54);
    s.Kept_Count = 5;
    s.setErr_times = 2;
    s.setAver = 0, s.setMean_UP = 0, s.setTzero = 1, s.setDelay = 5, s.setPbAver = 0, s.setPasteDat = 1;

    s.Mean_68 = 0.18345, s.Mean_75 = 1.94, s.Mean_82 = 0.05512, s.Mean_UTh = 2.5, s.Mean_76 = 0.05, s.Mean_85 = 137.8;
    s.SD_68 = 0.0123, s.SD_75 = 0.25, s.SD_82 = 0.004, s.SD_UTh = 0.1, s.SD_76 = 0.00155, s.SD_85 = 0.5;
    s.Err_68 = 0.0062, s.Err_75 = 0.12, s.Err_82 = 0.002, s.Err_UTh = 0.05, s.Err_76 = 0.00123, s.Err_85 = 0.25;
    s.Median_68 = 0.181, s.Median_75 = 1.93, s.Median_82 = 0.0549, s.Median_UTh = 2.49, s.Median_76 = 0.0499;
    s.Resid_SD_68 = 0.01, s.Resid_SD_75 = 0.2, s.Resid_SD_82 = 0.003, s.Resid_SD_UTh = 0.09, s.Resid_SD_76 = 0.0012;
    s.Tz_Err_68 = 0.0051, s.Tz_Err_75 = 0.11, s.Tz_Err_82 = 0.0017, s.Tz_Err_76 = 0.0011;
    s.LR68_T0 = 0.17, s.LR75_T0 = 1.8, s.LR082_T0 = 0.052, s.LR382_T0 = 2.4, s.LR76_T0 = 0.0512;

    s.Load_Serial = 1;
    mark_statistics_current(s);
}

inline std::unique_ptr<DataStore> upb_results_store() {
    auto store = new_store();
    set_upb_results(*store);
    return store;
}

// The special isotopes as start-up lists them.
inline void set_special_isotopes(DataStore& s) {
    const char* names[] = {"ThO248", "UO254", "Zr91",  "Ca43", "Sm147", "Pt195",
                           "Pt198",  "U238",  "Th230", "Th232", "U233", "U235"};
    for (int k = 1; k <= 12; ++k) s.Interf_Name[static_cast<std::size_t>(k)] = names[k - 1];
}

}  // namespace tarvik::testing
