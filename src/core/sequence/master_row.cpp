/*
 * Writes a processed file's results into its master table row. It fills in the ratios and their
 * errors chosen by the averaging settings, the drift-corrected ratios once the drift is accepted,
 * the date, the intervals, the method texts and the count rates per isotope. Store_Results_Row
 * checks the row and phase and demands current statistics. It then counts a first store, fills the
 * row and saves through one MasterTableChange.
 */
#include "core/sequence/master_row.h"

#include <array>
#include <optional>

#include "core/base/number_text.h"
#include "core/sequence/master_table_change.h"
#include "core/output/text_forms.h"
#include "core/sequence/stepping.h"
#include "core/store/master_fields.h"
#include "core/upb/out_liers.h"
#include "core/upb/stats_origin.h"

namespace tarvik {

namespace {

// An empty setting never matches, so an unset setting chooses no branch.
bool setting_is(const Value& setting, double value) { return !setting.is_empty() && setting.num() == value; }

Value rounded(const OptDouble& value, int decimals) {
    return value ? Value(round_half_even(*value, decimals)) : Value();
}

// The six statistics of fields 11-13 and 17-19, or none when the settings
// name no rule.
std::optional<std::array<const OptDouble*, 6>> ratio_sources(const DataStore& s) {
    // The array order matches fields 11, 12, 13, 17, 18, 19 in Fill_Master_Row: three ratios, then
    // their errors.
    if (setting_is(s.setAver, 0.0)) {
        if (setting_is(s.setMean_UP, 0.0)) return {{&s.Mean_68, &s.Mean_75, &s.Mean_76, &s.Err_68, &s.Err_75, &s.Err_76}};
        if (setting_is(s.setMean_UP, 1.0))
            return {{&s.Median_68, &s.Median_75, &s.Median_76, &s.Err_68, &s.Err_75, &s.Err_76}};
        return std::nullopt;
    }
    if (setting_is(s.setAver, 1.0)) {
        const bool pb_mean = setting_is(s.setPbAver, 1.0);
        // With setPbAver 1 only 07/06 and its error come from the mean; 06/38 and 07/35 keep the
        // Tzero intercepts.
        return {{&s.LR68_T0, &s.LR75_T0, pb_mean ? &s.Mean_76 : &s.LR76_T0, &s.Tz_Err_68, &s.Tz_Err_75,
                 pb_mean ? &s.Err_76 : &s.Tz_Err_76}};
    }
    return std::nullopt;
}

// Field 11 or 13 corrected by the row's drift factor, field 5 or 7.
Value corrected(const DataStore& s, int row, int measured, int factor) {
    const OptDouble value = field_number(s.master(row, measured)), cf = field_number(s.master(row, factor));
    // Example: 0.18 with factor 0.98 gives 0.1764; if either field is empty, the result is empty.
    return value && cf ? Value(round_half_even(*value * *cf, 5)) : Value();
}

std::string interval_text(const OptInt& first, const OptInt& last) {
    const auto text = [](const OptInt& bound) { return bound ? std::to_string(*bound) : std::string(); };
    // An unset bound leaves its side blank, e.g. " to 40".
    return text(first) + " to " + text(last);
}

// A signal or spread rounded to a whole number; "---" where the statistics
// hold none (no selected slice kept).
Value whole_rate(const ResultCell& rate) {
    return rate.has_value() ? Value(round_half_even(rate.value(), 0)) : Value(std::string(marker_text(rate.marker())));
}

// The signal, spread, blank and blank spread of the U-Pb isotopes, fields
// 32-39, 40-47, 48-55 and 56-63, each in the order U238, U235, Th232, Pb208,
// Pb207, Pb206, Pb204 and the Hg isotope used.
void fill_count_rates(DataStore& s, int row) {
    const std::array<int, 8> columns = {s.Pos_U238, s.Pos_U235, s.Pos_Th232, s.Pos_Pb208,
                                        s.Pos_Pb207, s.Pos_Pb206, s.Pos_Pb204, s.Pos_Hgused};
    for (std::size_t k = 0; k < columns.size(); ++k) {
        const int c = columns[k];
        const int field = 32 + static_cast<int>(k);
        // An isotope without a usable column gets 0 in all four groups instead of keeping old
        // values.
        if (c <= 0 || c > kMaxIso) {
            for (int group = 0; group < 4; ++group) s.master(row, field + 8 * group) = Value(0.0);
            continue;
        }
        s.master(row, field) = whole_rate(s.Sel_Mean_Cps[c]);
        s.master(row, field + 8) = whole_rate(s.Sel_SD_Cps[c]);
        // A missing blank mean is written as 0.
        s.master(row, field + 16) = Value(round_half_even(s.Blank_Mean[c].value_or(0.0), 0));
        s.master(row, field + 24) = Value(round_half_even(s.Blank_SD[c], 0));
    }
}

}  // namespace

std::string average_text(const DataStore& s) {
    std::string text = setting_is(s.setMean_UP, 1.0) ? "median" : "mean";
    // Any setAver other than 1 gives just "mean" or "median"; "median" only for setMean_UP 1.
    if (!setting_is(s.setAver, 1.0)) return text;
    const bool pb_mean = setting_is(s.setPbAver, 1.0);
    // A setTzero outside 0..2 keeps the mean or median text even with setAver 1.
    if (setting_is(s.setTzero, 0.0)) {
        text = "Tzero intercept at start selection";
        if (pb_mean) text += ", but Pb/Pb = mean";
    } else if (setting_is(s.setTzero, 1.0)) {
        text = "Tzero intercept at start laser";
        if (pb_mean) text += " ,but Pb/Pb = mean";
    } else if (setting_is(s.setTzero, 2.0)) {
        text = "Tzero intercept at " + s.setDelay.text() + " steps after start laser";
        if (pb_mean) text += ", but Pb/Pb = mean";
    }
    return text;
}

std::string outlier_rejection_text(const DataStore& s) {
    // The text is "no" when rejection is off or no factor is set.
    if (!s.Reject_Outliers || !s.OL_Factor) return "no";
    const double factor = *s.OL_Factor;
    std::string text = outlier_count_text(s);
    return text.append(", rejected by ").append(factor < 0 ? "" : " ").append(general_number_text(factor)).append(" s.d.");
}

void Fill_Master_Row(DataStore& s, int row, const LocalTime& today) {
    if (const auto sources = ratio_sources(s)) {
        const std::array<int, 6> fields = {11, 12, 13, 17, 18, 19};
        // Without a rule, these six fields keep whatever the row held.
        for (std::size_t k = 0; k < fields.size(); ++k) s.master(row, fields[k]) = rounded(*(*sources)[k], 5);
    }
    // Fields 11 and 13 are written first, so the corrected values use the new ratios with factors
    // 5 and 7 from an accepted drift.
    if (s.Master_State == 3) {
        s.master(row, 14) = corrected(s, row, 11, 5);
        s.master(row, 16) = corrected(s, row, 13, 7);
    }
    s.master(row, 23) = date_text(today);
    s.master(row, 24) = interval_text(s.Blank_Start, s.Blank_End);
    s.master(row, 25) = interval_text(s.Sel_Start, s.Sel_End);
    s.master(row, 26) = average_text(s);
    s.master(row, 27) = s.setErr_times.is_empty() ? Value() : Value(s.setErr_times.num());
    s.master(row, 28) = outlier_rejection_text(s);
    fill_count_rates(s, row);
}

void count_first_store(DataStore& s, int row) {
    // A field 11 that reads as anything but 0 marks a row stored before, so storing it again
    // changes no count.
    if (s.master(row, 11).num() != 0.0) return;
    // Standards are counted until all Num_Std are done, then samples.
    if (s.Num_Std_Done < s.Num_Std) {
        ++s.Num_Std_Done;
    } else {
        ++s.Num_Done;
    }
}

bool Store_Results_Row(DataStore& s, Ui& ui, const LocalTime& today) {
    const int row = s.Seq_Index;
    // A row outside 1..Num_Files is refused without a message.
    if (row < 1 || row > s.Num_Files) return false;
    // The counters tell standards from samples only by the phase: a row of
    // the other kind would be counted as one of this phase.
    if (!row_stored_in_phase(s, row)) {
        show_warning(ui, kRowOfOtherPhase);
        return false;
    }
    if (!require_current_statistics(s, ui)) return false;
    // The change is opened before counting, so the counts and the row go out in one save.
    MasterTableChange change(s);
    // Counting must come before Fill_Master_Row, which overwrites field 11.
    count_first_store(s, row);
    Fill_Master_Row(s, row, today);
    return change.save(ui);
}

}  // namespace tarvik
