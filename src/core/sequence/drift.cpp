/*
 * Turns the master table into drift corrections: each row's factor per ratio is the certified
 * ratio of its reference standard over the measured one. The standard rows chosen by Plot_Drift
 * set the plot scale and feed one least-squares line per ratio, and Accept_Drift writes the 06/38
 * and 07/06 lines into every row. kRatios binds each ratio to its measured field, settings array
 * and DriftState members, so one loop serves all three. Plot_Drift keeps a copy of the fields it
 * read, and acceptance is refused unless the table still matches that copy.
 */
#include "core/sequence/drift.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/base/number_text.h"
#include "core/sequence/master_table_change.h"
#include "core/settings/reference_standards.h"
#include "core/store/master_fields.h"

namespace tarvik {

namespace {

// Equal scale ends are pulled apart by this amount, e.g. all factors 1.02 give 1.01..1.03, so
// Drift_Max - Drift_Min, a divisor in drift_y, does not come out 0.
constexpr double kScaleWidening = 0.01;

// The three ratios in their order 06/38, 07/35, 07/06: the measured field,
// the certified value, the row factors and the line.
struct DriftRatio {
    int measured_field;
    StdArray Settings::*certified;
    SequenceArray<OptDouble> DriftState::*factors;
    OptDouble DriftState::*icpt;
    OptDouble DriftState::*slope;
    OptDouble DriftState::*r;
};

// The order here fixes the ratio numbers 0, 1, 2 that drift_factor, drift_line_value, drift_slope
// and drift_r take.
constexpr std::array<DriftRatio, 3> kRatios = {{
    {11, &Settings::setStd_68, &DriftState::Drift_68, &DriftState::Drift68_Icpt, &DriftState::Drift68_Slope,
     &DriftState::Drift68_R},
    {12, &Settings::setStd_75, &DriftState::Drift_75, &DriftState::Drift75_Icpt, &DriftState::Drift75_Slope,
     &DriftState::Drift75_R},
    {13, &Settings::setStd_76, &DriftState::Drift_76, &DriftState::Drift76_Icpt, &DriftState::Drift76_Slope,
     &DriftState::Drift76_R},
}};

const DriftRatio& ratio_68() { return kRatios[0]; }
const DriftRatio& ratio_76() { return kRatios[2]; }

OptDouble factor(const DataStore& s, int row, int standard, const DriftRatio& ratio) {
    if (standard == 0) return std::nullopt;
    const OptDouble measured = field_number(s.master(row, ratio.measured_field));
    const OptDouble certified = field_number((s.*ratio.certified)[static_cast<std::size_t>(standard)]);
    // The negated comparisons also reject NaN. Example: certified 0.0177 over measured 0.0180
    // gives 0.98333.
    if (!measured || !certified || !(*measured > 0.0) || !(*certified > 0.0)) return std::nullopt;
    const double value = *certified / *measured;
    return std::isfinite(value) ? OptDouble(value) : std::nullopt;
}

void compute_factors(DataStore& s) {
    // Cleared first so rows past Num_Files keep no factor from an earlier, longer table.
    for (const DriftRatio& ratio : kRatios) (s.*ratio.factors).fill(std::nullopt);
    for (int row = 1; row <= s.Num_Files; ++row) {
        // Every row gets factors, not only "Std" rows; a row naming no reference standard (0) gets
        // none for all three ratios.
        const int standard = standard_by_name(s, s.master(row, 3).text());
        for (const DriftRatio& ratio : kRatios)
            (s.*ratio.factors)[static_cast<std::size_t>(row)] = factor(s, row, standard, ratio);
    }
}

void set_scale(DataStore& s, const std::vector<int>& rows) {
    double high = 0.0, low = 0.0;
    bool any = false;
    for (int row : rows)
        for (const DriftRatio& ratio : kRatios)
            if (const OptDouble& f = (s.*ratio.factors)[static_cast<std::size_t>(row)]) {
                // The first factor seeds both ends, and after that they only widen; no factor at
                // all gives 1.0, which is then widened to 0.99..1.01.
                high = any ? std::max(high, *f) : *f;
                low = any ? std::min(low, *f) : *f;
                any = true;
            }
    if (!any) high = low = 1.0;
    if (high == low) {
        high += kScaleWidening;
        low -= kScaleWidening;
    }
    s.Drift_Max = high;
    s.Drift_Min = low;
}

void fit_line(DataStore& s, const std::vector<int>& rows, const DriftRatio& ratio) {
    double sx = 0.0, sxx = 0.0, sy = 0.0, syy = 0.0, sxy = 0.0;
    int n = 0;
    OptDouble first;
    bool constant = true;
    for (int row : rows) {
        const OptDouble& y = (s.*ratio.factors)[static_cast<std::size_t>(row)];
        if (!y) continue;
        const double x = row;
        sx += x;
        sxx += x * x;
        sy += *y;
        syy += *y * *y;
        sxy += x * *y;
        ++n;
        if (!first) first = y;
        // Exact equality: identical factors are handled apart, since spread_y would be 0 and r
        // undefined.
        constant = constant && *y == *first;
    }
    OptDouble &a = s.*ratio.icpt, &b = s.*ratio.slope, &r = s.*ratio.r;
    // All three members are cleared, so has_line is false for this ratio.
    if (n < 2) {
        a.reset();
        b.reset();
        r.reset();
        return;
    }
    if (constant) {
        a = *first;
        b = 0.0;
        r.reset();
        return;
    }
    const double spread_x = n * sxx - sx * sx, spread_y = n * syy - sy * sy, joint = n * sxy - sx * sy;
    b = joint / spread_x;
    a = (sy - *b * sx) / n;
    // Rounding can leave spread_y at or below 0 for nearly equal factors; r then stays unset
    // instead of dividing by zero or taking the root of a negative.
    if (spread_y > 0.0) {
        r = joint / std::sqrt(spread_x * spread_y);
    } else {
        r.reset();
    }
}

bool has_line(const DataStore& s, const DriftRatio& ratio) {
    const OptDouble &a = s.*ratio.icpt, &b = s.*ratio.slope;
    return a && b && std::isfinite(*a) && std::isfinite(*b);
}

}  // namespace

namespace {

// The fields of each row that a fit reads: name, type, standard and the three measured ratios.
constexpr std::array<int, 6> kFieldsRead = {0, 2, 3, 11, 12, 13};

// Calls `each(at, value)` for every field a fit reads, `at` counting them row by row.
template <class Each>
void for_fields_read(const DataStore& s, Each each) {
    // `at` is (row - 1) x 6 plus the field's place in kFieldsRead, the same order when keeping and
    // when comparing.
    std::size_t at = 0;
    for (int row = 1; row <= s.Num_Files; ++row)
        for (int field : kFieldsRead) each(at++, s.master(row, field));
}

std::size_t fields_read_count(const DataStore& s) {
    return static_cast<std::size_t>(std::max(s.Num_Files, 0)) * kFieldsRead.size();
}

// Keeps what the lines were fitted to, assigned in place so that a plot
// again reuses what the last one took.
void keep_drift_source(DataStore& s) {
    DriftSource& source = s.Drift_Source ? *s.Drift_Source : s.Drift_Source.emplace();
    source.files = s.Num_Files;
    source.fields.resize(fields_read_count(s));
    for_fields_read(s, [&](std::size_t at, const Value& value) { source.fields[at] = value; });
}

bool fitted_to_table_held(const DataStore& s) {
    // Only the 06/38 and 07/06 lines are required, the two that Accept_Drift writes. Any change to
    // a row's name, type, standard or measured ratios, or to the row count, makes the copy differ.
    if (!has_line(s, ratio_68()) || !has_line(s, ratio_76()) || !s.Drift_Source) return false;
    const DriftSource& source = *s.Drift_Source;
    if (source.files != s.Num_Files || source.fields.size() != fields_read_count(s)) return false;
    bool same = true;
    for_fields_read(s, [&](std::size_t at, const Value& value) { same = same && source.fields[at] == value; });
    return same;
}

}  // namespace

DriftPlot Plot_Drift(DataStore& s, Ui& ui) {
    DriftPlot plot;
    if (s.Num_Files < 2) {
        show_warning(ui, "The drift plot needs a master file of two files or more.");
        return plot;
    }
    plot.drawn = true;
    compute_factors(s);
    std::string unknown;
    for (int row = 1; row <= s.Num_Files; ++row) {
        // A Drift_Skip of 1 or more excludes the row; the negated comparison also excludes NaN.
        if (s.master(row, 2).text() != "Std" || !(s.Drift_Skip[static_cast<std::size_t>(row)] < 1.0)) continue;
        if (standard_by_name(s, s.master(row, 3).text()) == 0) {
            plot.unknown_rows.push_back(row);
            unknown.append("\r").append(std::to_string(row)).append(": \"").append(s.master(row, 0).text());
            unknown.append("\", \"").append(s.master(row, 3).text()).append("\"");
        } else {
            plot.standard_rows.push_back(row);
        }
    }
    if (!unknown.empty())
        show_warning(ui, "These standard rows name no reference standard of the defaults and are left out of the "
                         "drift correction:" + unknown);
    set_scale(s, plot.standard_rows);
    // With fewer than 3 files the regression is skipped, computed stays false and any earlier
    // lines remain in the store.
    plot.fit = Lin_Regr_DRI(s, plot.standard_rows);
    // Lines kept from an earlier plot belong to no table held now.
    if (plot.fit.computed) {
        keep_drift_source(s);
    } else {
        s.Drift_Source.reset();
    }
    return plot;
}

DriftFit Lin_Regr_DRI(DataStore& s, const std::vector<int>& rows) {
    // The test is on Num_Files, not on how many rows are passed.
    if (s.Num_Files < 3) return {};
    for (const DriftRatio& ratio : kRatios) fit_line(s, rows, ratio);
    return {true};
}

const OptDouble& drift_factor(const DataStore& s, int ratio, int row) {
    return (s.*kRatios.at(static_cast<std::size_t>(ratio)).factors)[static_cast<std::size_t>(row)];
}

OptDouble drift_line_value(const DataStore& s, int ratio, int row) {
    const DriftRatio& r = kRatios.at(static_cast<std::size_t>(ratio));
    if (!has_line(s, r)) return std::nullopt;
    // The line is evaluated at x = row, the same x the fit used.
    return *(s.*r.icpt) + *(s.*r.slope) * row;
}

const OptDouble& drift_slope(const DataStore& s, int ratio) { return s.*kRatios.at(static_cast<std::size_t>(ratio)).slope; }

const OptDouble& drift_r(const DataStore& s, int ratio) { return s.*kRatios.at(static_cast<std::size_t>(ratio)).r; }

std::string drift_label_text(const OptDouble& value) { return value ? format_number(*value, "0.0000") : ""; }

bool drift_accept_enabled(const DataStore& s) { return master_state(s) == 2 && fitted_to_table_held(s); }

bool Accept_Drift(DataStore& s, Ui& ui) {
    // Phase is tested before the table match, so outside state 2 the phase reason is the one
    // shown.
    const char* refusal = master_state(s) != 2        ? kDriftOutOfPhase
                          : !fitted_to_table_held(s) ? kDriftTableChanged
                                                     : nullptr;
    if (refusal != nullptr) {
        show_warning(ui, std::string(kDriftNotWritten) + "\r\r" + s.Master_File + ": " + refusal);
        return false;
    }
    MasterTableChange change(s);
    for (int row = 1; row <= s.Num_Files; ++row) {
        // Both lines exist here because fitted_to_table_held demanded them, and standard rows are
        // overwritten too. Example: intercept 0.99, slope 0.01 and row 3 give 1.02.
        s.master(row, 5) = round_half_even(*s.Drift68_Icpt + *s.Drift68_Slope * row, 5);
        s.master(row, 7) = round_half_even(*s.Drift76_Icpt + *s.Drift76_Slope * row, 5);
    }
    // Samples counted so far are dropped: Num_Done restarts at the number of standards stored.
    s.Num_Done = s.Num_Std_Done;
    return change.save(ui);
}

}  // namespace tarvik
