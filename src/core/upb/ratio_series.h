#pragma once
// The five U-Pb ratio series as one table: the columns of each quotient, its
// per-slice values, its statistics and regression fields, and the window
// controls that show them.

#include <optional>

#include "core/calc/calc_inputs.h"
#include "core/store/data_store.h"
#include "core/upb/upb_view.h"

namespace tarvik {

struct SeriesInfo {
    RatioSeries id;
    int IsoSlots::*numerator;
    int IsoSlots::*denominator;
    SliceArray<double> UPbSeries::*values;
    OptDouble RatioStats::*mean;
    OptDouble RatioStats::*sd;
    OptDouble RatioStats::*err;
    OptDouble RatioStats::*median;
    OptDouble RatioStats::*resid_sd;
    OptDouble RatioStats::*tz_err;
    OptDouble RegrLine::*slope;
    OptDouble RegrLine::*inter;
    OptDouble RegrLine::*r;
    OptDouble RegrLine::*t0;
    Value Settings::*numerator_dwell;    // dwell times in s of the two columns
    Value Settings::*denominator_dwell;
    Value Settings::*outlier_test;  // setOL_68 .. setOL_76: 1 = the outlier test covers the series
    UPbControl mean_label, median_label, skew_label, error_factor_label;
    UPbControl slope_label, r_label, tz_label;
};

inline constexpr SeriesInfo kSeriesTable[] = {
    {RatioSeries::S68, &IsoSlots::Pos_Pb206, &IsoSlots::Pos_U238, &UPbSeries::Ratio_68, &RatioStats::Mean_68,
     &RatioStats::SD_68, &RatioStats::Err_68, &RatioStats::Median_68, &RatioStats::Resid_SD_68,
     &RatioStats::Tz_Err_68, &RegrLine::LR68_Slope, &RegrLine::LR68_Inter, &RegrLine::LR68_R, &RegrLine::LR68_T0,
     &Settings::dwePb206, &Settings::dweU238, &Settings::setOL_68, UPbControl::lbl6_8, UPbControl::lblMed6_8, UPbControl::lblSkew1, UPbControl::lblExPo68,
     UPbControl::lblLR1b, UPbControl::lblLR1r, UPbControl::lblTz6_8},
    {RatioSeries::S75, &IsoSlots::Pos_Pb207, &IsoSlots::Pos_U235, &UPbSeries::Ratio_75, &RatioStats::Mean_75,
     &RatioStats::SD_75, &RatioStats::Err_75, &RatioStats::Median_75, &RatioStats::Resid_SD_75,
     &RatioStats::Tz_Err_75, &RegrLine::LR75_Slope, &RegrLine::LR75_Inter, &RegrLine::LR75_R, &RegrLine::LR75_T0,
     &Settings::dwePb207, &Settings::dweU235, &Settings::setOL_75, UPbControl::lbl7_5, UPbControl::lblMed7_5, UPbControl::lblSkew2, UPbControl::lblExPo75,
     UPbControl::lblLR2b, UPbControl::lblLR2r, UPbControl::lblTz7_5},
    {RatioSeries::S82, &IsoSlots::Pos_Pb208, &IsoSlots::Pos_Th232, &UPbSeries::Ratio_82, &RatioStats::Mean_82,
     &RatioStats::SD_82, &RatioStats::Err_82, &RatioStats::Median_82, &RatioStats::Resid_SD_82,
     &RatioStats::Tz_Err_82, &RegrLine::LR082_Slope, &RegrLine::LR082_Inter, &RegrLine::LR082_R,
     &RegrLine::LR082_T0, &Settings::dwePb208, &Settings::dweTh232, &Settings::setOL_082, UPbControl::lbl8_2, UPbControl::lblMed8_2, UPbControl::lblSkew3,
     UPbControl::lblExPo82, UPbControl::lblLR3b, UPbControl::lblLR3r, UPbControl::lblTz8_2},
    {RatioSeries::SUTh, &IsoSlots::Pos_U238, &IsoSlots::Pos_Th232, &UPbSeries::Ratio_UTh, &RatioStats::Mean_UTh,
     &RatioStats::SD_UTh, &RatioStats::Err_UTh, &RatioStats::Median_UTh, &RatioStats::Resid_SD_UTh,
     &RatioStats::Tz_Err_UTh, &RegrLine::LR382_Slope, &RegrLine::LR382_Inter, &RegrLine::LR382_R,
     &RegrLine::LR382_T0, &Settings::dweU238, &Settings::dweTh232, &Settings::setOL_382, UPbControl::lbl38_2, UPbControl::lblMed38_2, UPbControl::lblSkew4,
     UPbControl::lblExPo382, UPbControl::lblLR4b, UPbControl::lblLR4r, UPbControl::lblTz38_2},
    {RatioSeries::S76, &IsoSlots::Pos_Pb207, &IsoSlots::Pos_Pb206, &UPbSeries::Ratio_76, &RatioStats::Mean_76,
     &RatioStats::SD_76, &RatioStats::Err_76, &RatioStats::Median_76, &RatioStats::Resid_SD_76,
     &RatioStats::Tz_Err_76, &RegrLine::LR76_Slope, &RegrLine::LR76_Inter, &RegrLine::LR76_R, &RegrLine::LR76_T0,
     &Settings::dwePb207, &Settings::dwePb206, &Settings::setOL_76, UPbControl::lbl7_6, UPbControl::lblMed7_6, UPbControl::lblSkew5, UPbControl::lblExPo76,
     UPbControl::lblLR5b, UPbControl::lblLR5r, UPbControl::lblTz7_6},
};

inline const SeriesInfo& series_info(RatioSeries id) { return kSeriesTable[static_cast<int>(id)]; }

inline bool is_data_column(const DataStore& store, int column) { return column >= 1 && column <= store.Num_Iso; }

// Both columns of the quotient are in the data. Without U235 the 207/235
// series is absent, without Th232 both thorium series; their values stay 0.
inline bool series_present(const DataStore& store, const SeriesInfo& series) {
    return is_data_column(store, store.*series.numerator) && is_data_column(store, store.*series.denominator);
}

// The series' values over the slices from Net_Counts; 0 for a series whose
// columns are absent.
void fill_ratios(DataStore& store, const SliceRange& slices);

// The zero-time errors and the errors of the means follow setErr: 0 standard
// deviation, 1 relative standard deviation in %, 2 standard error, 3 relative
// standard error in %, each times setErr_times. The standard error divides by
// the root of n - 1. Unset when the kind divides by 0; none for another kind,
// whose errors keep their values.
enum class ErrorKind { SD, RelativeSD, SE, RelativeSE };
std::optional<ErrorKind> error_kind(const DataStore& store);
// `sd` of `kept` values, relative to `reference` for the relative kinds.
OptDouble displayed_error(ErrorKind kind, double times, const OptDouble& sd, const OptDouble& reference, int kept);

// The slices of the selection that the statistics take: the signal interval
// within the data, of two slices at least.
std::optional<SliceRange> statistics_range(const DataStore& store);

// The slices of the selection whose outlier flag is below 1.
int kept_slices(const DataStore& store, const SliceRange& range);

}  // namespace tarvik
