#include "core/exports/all_data_layout.h"

#include <array>
#include <span>

#include "core/base/number_text.h"
#include "core/exports/slot_names.h"
#include "core/exports/slot_values.h"
#include "core/output/text_forms.h"
#include "core/upb/ratio_series.h"
#include "core/upb/result_text.h"

namespace tarvik {

namespace {

using S = IsoSlots;
using R = RatioStats;
using Slot = int IsoSlots::*;

constexpr const char* kRatioGroups[] = {"[Isotope ratios]", "[Std. error of isot. ratios]",
                                        "[Std. deviation of isot. ratios]"};

enum class Rates { Signal, SignalSE, SignalSD, Blank, BlankSD };
struct RateGroup {
    const char* prefix;
    const char* label;
    Rates rates;
};
constexpr RateGroup kRateGroups[] = {
    {"", "[Blank corrected cps]", Rates::Signal}, {"se ", "[Std. error of cps]", Rates::SignalSE},
    {"sd ", "[Std. deviation of cps]", Rates::SignalSD}, {"blk ", "[Blank cps]", Rates::Blank},
    {"bSD ", "[Std. dev. of blank]", Rates::BlankSD},
};

// U-Pb form: the series, the ratio's header and the short name of its error columns.
struct UPbRatio {
    RatioSeries series;
    const char* name;
    const char* short_name;
};
constexpr UPbRatio kUPbRatios[] = {
    {RatioSeries::S68, "Pb206/U238", "206/238"}, {RatioSeries::S75, "Pb207/U235", "207/235"},
    {RatioSeries::S82, "Pb208/Th232", "208/232"}, {RatioSeries::SUTh, "U238/Th232", "238/232"},
    {RatioSeries::S76, "Pb207/Pb206", "207/206"},
};
struct NamedSlot {
    Slot slot;
    const char* name;
};
constexpr NamedSlot kUPbSlots[] = {
    {&S::Pos_U238, "U238"},   {&S::Pos_U235, "U235"},   {&S::Pos_Th232, "Th232"},   {&S::Pos_Pb208, "Pb208"},
    {&S::Pos_Pb207, "Pb207"}, {&S::Pos_Pb206, "Pb206"}, {&S::Pos_Pb204, "Pb204"}, {&S::Pos_Hgused, kHgSlotName},
};

// DROM form: always the means; named by the slots of the quotient.
struct DromRatio {
    Slot numerator, denominator;
    OptDouble RatioStats::*mean;
    OptDouble RatioStats::*sd;
};
constexpr DromRatio kDromRatios[] = {
    {&S::Pos_Pb206, &S::Pos_U238, &R::Mean_68, &R::SD_68},
    {&S::Pos_Pb208, &S::Pos_Th232, &R::Mean_82, &R::SD_82},
    {&S::Pos_U238, &S::Pos_Th232, &R::Mean_UTh, &R::SD_UTh},
    {&S::Pos_U238, &S::Pos_U235, &R::Mean_85, &R::SD_85},
};
constexpr Slot kDromSlots[] = {&S::Pos_U238,  &S::Pos_U235,  &S::Pos_Pb206, &S::Pos_Th232,
                               &S::Pos_Pb208, &S::Pos_Pb207, &S::Pos_Pb204, &S::Pos_Hgused};

std::string interval_text(const OptInt& first, const OptInt& last) {
    return general_text(first) + " to " + general_text(last);
}

std::string average_text(const DataStore& s) {
    const std::string average = s.setMean_UP.num() == 1.0 ? "median" : "mean";
    if (s.setAver.num() != 1.0) return average;
    const bool lead_mean = s.setPbAver.num() == 1.0;
    const double zero_time = s.setTzero.num();
    if (zero_time == 0.0) return std::string("Tzero intercept at start selection") + (lead_mean ? ", but Pb/Pb = mean" : "");
    if (zero_time == 1.0) return std::string("Tzero intercept at start laser") + (lead_mean ? " ,but Pb/Pb = mean" : "");
    if (zero_time == 2.0)
        return "Tzero intercept at " + s.setDelay.text() + " steps after start laser" +
               (lead_mean ? ", but Pb/Pb = mean" : "");
    return average;
}

std::string rejection_text(const DataStore& s, const OutlierControls& outliers) {
    if (!s.Reject_Outliers) return "no";
    return outliers.outlier_count + ", rejected by " +
           (outliers.factor ? general_number_text(*outliers.factor) : kNotComputed) + " s.d.";
}

// The standard error as the statistics display it: the root of n - 1 below.
OptDouble standard_error(double times, const OptDouble& sd, int kept) {
    return displayed_error(ErrorKind::SE, times, sd, std::nullopt, kept);
}

struct RatioAndSigma {
    OptDouble ratio, sigma;
};

RatioAndSigma upb_ratio(const DataStore& s, const SeriesInfo& series) {
    const OptDouble& average = s.setMean_UP.num() == 1.0 ? s.*series.median : s.*series.mean;
    if (exported_at_zero_time(s, series.id)) return {s.*series.t0, s.*series.resid_sd};
    return {average, s.*series.sd};
}

std::string rate_text(const DataStore& s, Rates rates, Slot slot) {
    const SlotRates r = slot_rates(s, slot);
    switch (rates) {
        case Rates::Signal: return whole_value_text(r.signal);
        case Rates::SignalSE: return whole_value_text(standard_error(1.0, r.signal_sd, s.Kept_Count));
        case Rates::SignalSD: return whole_value_text(r.signal_sd);
        case Rates::Blank: return whole_value_text(r.blank);
        case Rates::BlankSD: return whole_value_text(r.blank_sd);
    }
    return {};
}

void add_rate_groups(std::vector<ResultsColumn>& columns, const DataStore& s, std::span<const NamedSlot> slots) {
    for (const RateGroup& group : kRateGroups)
        for (std::size_t k = 0; k < slots.size(); ++k)
            columns.push_back({group.prefix + std::string(slots[k].name), rate_text(s, group.rates, slots[k].slot),
                               k == 0 ? group.label : nullptr});
}

// One ratio's three columns: the value, its standard error and deviation.
struct RatioColumns {
    std::string name, se_name, sd_name;
    std::string ratio, se, sd;
};

void add_ratio_groups(std::vector<ResultsColumn>& columns, const std::vector<RatioColumns>& ratios) {
    std::string RatioColumns::*const groups[][2] = {{&RatioColumns::name, &RatioColumns::ratio},
                                                    {&RatioColumns::se_name, &RatioColumns::se},
                                                    {&RatioColumns::sd_name, &RatioColumns::sd}};
    for (std::size_t g = 0; g < std::size(groups); ++g)
        for (std::size_t k = 0; k < ratios.size(); ++k)
            columns.push_back({ratios[k].*groups[g][0], ratios[k].*groups[g][1], k == 0 ? kRatioGroups[g] : nullptr});
}

void add_selection(std::vector<ResultsColumn>& columns, const DataStore& s, const LocalTime& today) {
    columns.push_back({"File:", s.Data_File});
    columns.push_back({"Date:", date_text(today)});
    columns.push_back({"Blank:", interval_text(s.Blank_Start, s.Blank_End)});
    columns.push_back({"Selection:", interval_text(s.Sel_Start, s.Sel_End)});
}

}  // namespace

std::vector<ResultsColumn> all_data_upb_columns(const DataStore& s, const LocalTime& today,
                                                const OutlierControls& outliers) {
    std::vector<ResultsColumn> columns;
    add_selection(columns, s, today);
    columns.push_back({"Average:", average_text(s)});
    columns.push_back({"error x times:", s.setErr_times.text()});
    columns.push_back({"Rejection:", rejection_text(s, outliers)});

    const double times = s.setErr_times.num();
    std::vector<RatioColumns> ratios;
    for (const UPbRatio& r : kUPbRatios) {
        const auto [ratio, sigma] = upb_ratio(s, series_info(r.series));
        ratios.push_back({r.name, std::string("SE ") + r.short_name, std::string("SD ") + r.short_name,
                          value_text(ratio, "0.0000"), value_text(standard_error(times, sigma, s.Kept_Count), "0.0000"),
                          value_text(sigma ? OptDouble(times * *sigma) : std::nullopt, "0.0000")});
    }
    add_ratio_groups(columns, ratios);
    add_rate_groups(columns, s, kUPbSlots);
    return columns;
}

std::vector<ResultsColumn> all_data_drom_columns(const DataStore& s, const LocalTime& today,
                                                 const OutlierControls& outliers) {
    std::vector<ResultsColumn> columns;
    add_selection(columns, s, today);
    columns.push_back({"Rejection:", rejection_text(s, outliers)});
    columns.push_back({"error x times:", s.setErr_times.text()});

    // The standard errors take the multiplier, the deviations do not.
    const double times = s.setErr_times.num();
    std::vector<RatioColumns> ratios;
    for (const DromRatio& r : kDromRatios) {
        const std::string name = drom_quotient_name(s, r.numerator, r.denominator);
        const OptDouble& sd = s.*r.sd;
        ratios.push_back({name, "SE " + name, "SD " + name, value_text(s.*r.mean, "0.0000"),
                          value_text(standard_error(times, sd, s.Kept_Count), "0.0000"), value_text(sd, "0.0000")});
    }
    add_ratio_groups(columns, ratios);

    std::array<std::string, std::size(kDromSlots)> slot_names;
    std::array<NamedSlot, std::size(kDromSlots)> slots;
    for (std::size_t k = 0; k < slots.size(); ++k) {
        slot_names[k] = drom_slot_name(s, kDromSlots[k]);
        slots[k] = {kDromSlots[k], slot_names[k].c_str()};
    }
    add_rate_groups(columns, s, slots);
    return columns;
}

}  // namespace tarvik
