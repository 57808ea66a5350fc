/*
 * For the trace-element road, pairs each data column with an internal standard and with the
 * records of the standard composition, standard measurement and blank files. It then chooses the
 * next window. Match_Ref_Files writes into the store itself, passed as its IsoRef and BlankValues
 * too, and reports through Ui. Match_Columns_By_Name runs the same assignment and alignment into
 * tables the caller gives, with no messages. Dwell_Warn_Accepted links two calls: when it is true
 * on entry, alignment and checks are skipped and only the window is chosen.
 */
#include "core/calc/reference_matching.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/calc/isotope_recognition.h"

namespace tarvik {

namespace {

// Appended after each name, so every list ends with it.
constexpr const char* kListSeparator = ",  ";

// One internal standard: its data column (0 when not found), a pointer to its Step 1 name, and its
// concentration and error.
struct InternalStandard {
    int index;
    const std::string* name;
    double conc;
    double err;
};
using InternalStandards = std::array<InternalStandard, 3>;

// The three internal standards of Step 1 at the data columns given.
InternalStandards standards_at(const DataStore& store, const std::array<int, 3>& index) {
    // The names are held by pointer into the store, so the table must not outlive the store.
    return {{
        {index[0], &store.IS_Name1, store.IS_Conc1, store.IS_Err1},
        {index[1], &store.IS_Name2, store.IS_Conc2, store.IS_Err2},
        {index[2], &store.IS_Name3, store.IS_Conc3, store.IS_Err3},
    }};
}

// The mass number of a column: all the digits of its name, in their order.
double mass_of(const std::string& name) {
    // "Ca43" gives 43 and "ThO248" gives 248; a name with no digits gives 0, which by mass selects
    // standard 1.
    double mass = 0.0;
    for (char c : name)
        if (c >= '0' && c <= '9') mass = mass * 10.0 + (c - '0');
    return mass;
}

// The internal standard (1-based) that normalises column i, or none.
std::optional<int> chosen_standard(const DataStore& store, int i, int used, const InternalStandards& standards) {
    // By mass boundaries (0) or by the periodic table (1); any other value assigns none.
    const double period = store.setPeriod.num();
    // With three standards, setMas2 100 and setMass3 200, "Pb208" (208) passes both bounds and
    // gets standard 3; "Sr88" keeps 1. Bounds are inclusive.
    if (period == 0.0) {
        const double mass = mass_of(store.Iso_Name[i]);
        int chosen = 1;
        if (used > 1 && mass >= store.setMas2.num()) chosen = 2;
        if (used == 3 && mass >= store.setMass3.num()) chosen = 3;
        return chosen;
    }
    if (period != 1.0) return std::nullopt;
    std::optional<int> chosen;
    // A later matching cell, or a higher standard of the same name, overwrites the choice;
    // standards beyond `used` are never chosen.
    for (int cell = 1; cell <= kPeriodicCells; ++cell) {
        if (store.setPeriodEle[cell].text() != store.Iso_Elem[i]) continue;
        const std::string assigned = store.setPeriodIS[cell].text();
        if (assigned.empty()) continue;
        for (int k = 1; k <= used; ++k)
            if (assigned == *standards[k - 1].name) chosen = k;
    }
    return chosen;
}

void assign_internal_standards(const DataStore& store, const InternalStandards& standards, IsoRef& columns) {
    // setISnum is clamped, so 0 uses one standard and 5 uses three.
    const int used = static_cast<int>(std::clamp<long long>(store.setISnum.whole(), 1, 3));
    columns.Missing_In_IS.clear();
    for (int i = 1; i <= store.Num_Iso; ++i) {
        // Reset first, so a column that gets no standard shows 0 and not an earlier value.
        columns.Iso_IS[i] = 0;
        columns.Iso_IS_Conc[i] = 0.0;
        columns.Iso_IS_Err[i] = 0.0;
        const auto k = chosen_standard(store, i, used, standards);
        if (k) {
            const InternalStandard& standard = standards[*k - 1];
            // A chosen standard whose column was not found leaves the column unassigned, and so
            // listed.
            if (standard.index >= 1 && standard.index <= store.Num_Iso) {
                columns.Iso_IS[i] = standard.index;
                columns.Iso_IS_Conc[i] = standard.conc;
                columns.Iso_IS_Err[i] = standard.err;
            }
        }
        if (columns.Iso_IS[i] == 0 && store.Process_Data_File == 1)
            columns.Missing_In_IS += store.Iso_Name[i] + kListSeparator;
    }
}

// The last record among names[1..count] equal to `name` or, when given, to `norm`.
template <std::size_t N>
std::optional<int> last_matching_record(const std::array<std::string, N>& names, int count, const std::string& name,
                                        const std::string* norm) {
    std::optional<int> found;
    // Capped at N - 1 so a count larger than the array never reads past it; the last match wins.
    const int last = std::min(count, static_cast<int>(N) - 1);
    for (int k = 1; k <= last; ++k)
        if (names[k] == name || (norm != nullptr && names[k] == *norm)) found = k;
    return found;
}

void align_reference_tables(const DataStore& store, IsoRef& columns, BlankValues& blank) {
    for (int i = 1; i <= store.Num_Iso; ++i) {
        const std::string& name = store.Iso_Name[i];
        const std::string& norm = store.Iso_Norm[i];

        // Reset before matching, so an unmatched column stays unset and does not carry the
        // previous data's value.
        columns.Iso_Stc_Conc[i].reset();
        columns.Iso_Stc_Err[i].reset();
        if (const auto k = last_matching_record(store.Stc_Iso, store.Stc_Count, name, &norm)) {
            columns.Iso_Stc_Conc[i] = store.Stc_Conc[*k];
            columns.Iso_Stc_Err[i] = store.Stc_Err[*k];
        }

        columns.Iso_Stm_Val[i].reset();
        columns.Iso_Stm_Err[i].reset();
        if (const auto k = last_matching_record(store.Stm_Iso, store.Stm_Count, name, &norm)) {
            columns.Iso_Stm_Val[i] = store.Stm_Val[*k];
            columns.Iso_Stm_Err[i] = store.Stm_Err[*k];
        }

        // The blank file is matched on the heading alone; its SD is only ever overwritten.
        blank.Blank_Mean[i].reset();
        if (const auto k = last_matching_record(store.Blk_Iso, store.Blk_Count, name, nullptr)) {
            blank.Blank_Mean[i] = store.Blk_Val[*k];
            blank.Blank_SD[i] = store.Blk_Err[*k];
        }
    }
}

// A reference file that column i needs a value from, whether it lacks the
// value, and the list of the columns it lacks.
struct ReferenceGap {
    // missing says whether the column lacks the value; list is the IsoRef member that collects the
    // column's name; file names the file in the message.
    bool missing;
    std::string IsoRef::*list;
    const char* file;
};

std::array<ReferenceGap, 3> reference_gaps(const DataStore& store, const IsoRef& columns, const BlankValues& blank,
                                           int i) {
    // The blank file counts only when the blank does not come from the data.
    return {{
        {!columns.Iso_Stc_Conc[i], &IsoRef::Missing_In_Stc, "Standard Composition File"},
        {!columns.Iso_Stm_Val[i], &IsoRef::Missing_In_Stm, "Standard Measurement File"},
        {store.Blank_From_Data == 0 && !blank.Blank_Mean[i], &IsoRef::Missing_In_Blk, "Blank File"},
    }};
}

// A processed data file needs an internal standard for every column.
bool lacks_standard(const DataStore& store, const IsoRef& columns, int i) {
    return store.Process_Data_File == 1 && columns.Iso_IS[i] == 0;
}

// Lists the columns each reference file lacks; false after reporting a first
// internal standard that one of them lacks.
bool check_reference_values(DataStore& store, Ui& ui) {
    // Missing_In_IS is left alone; assign_internal_standards has just filled it.
    store.Missing_In_Stc.clear();
    store.Missing_In_Stm.clear();
    store.Missing_In_Blk.clear();
    store.Missing_In_Dwe.clear();
    for (int i = 1; i <= store.Num_Iso; ++i) {
        store.Iso_Missing[i] = 0;
        for (const ReferenceGap& gap : reference_gaps(store, store, store, i)) {
            if (!gap.missing) continue;
            // Only a processed data file needs its internal standard in the
            // reference files; making a reference file asks for none.
            if (store.Process_Data_File == 1 && i == store.IS_Index1) {
                show_warning(ui, "The selected internal standard (" + store.Iso_Name[i] + ") is not present in the " +
                                     gap.file + ".");
                store.Dwell_Warn_Accepted = true;
                return false;
            }
            // The pointer to member picks the list of the file that lacks the value.
            store.*gap.list += store.Iso_Name[i] + kListSeparator;
            store.Iso_Missing[i] = 1;
        }
        if (lacks_standard(store, store, i)) store.Iso_Missing[i] = 1;
        // Columns without a dwell time go on Missing_In_Dwe only when the dwell times come from a
        // file.
        if (store.Dwell_From_File == 1 && !store.Dwell[i]) store.Missing_In_Dwe += store.Iso_Name[i] + kListSeparator;
    }
    return true;
}

WindowAfterMatching window_after_missing_lists(const DataStore& store) {
    const bool standards_complete = store.Missing_In_Stc.empty() && store.Missing_In_Stm.empty();
    const bool blank_complete = store.Blank_From_Data == 1 || store.Missing_In_Blk.empty();
    // When a data file is processed, any gap in a file or a column without a standard leads to the
    // warning.
    if (store.Process_Data_File == 1 && !(standards_complete && blank_complete && store.Missing_In_IS.empty()))
        return WindowAfterMatching::MissingIsoWarning;
    // Otherwise the time selection needs complete standards and an empty blank list, which holds
    // when the blank comes from the data because no column is listed then; making a reference file
    // with gaps shows no window.
    if (standards_complete && store.Missing_In_Blk.empty()) return WindowAfterMatching::TimeSelection;
    return WindowAfterMatching::NoWindow;
}

}  // namespace

WindowAfterMatching Match_Ref_Files(DataStore& store, Ui& ui) {
    // Standards are assigned on every call, even when the flag skips the rest.
    assign_internal_standards(store, standards_at(store, {store.IS_Index1, store.IS_Index2, store.IS_Index3}), store);
    if (!store.Dwell_Warn_Accepted) {
        align_reference_tables(store, store, store);
        if (!check_reference_values(store, ui)) return WindowAfterMatching::StayInStep1;
        // Returns before the flag is cleared, so the flag stays false, as it was on entry.
        if (!store.Missing_In_Dwe.empty() && store.Process_Data_File == 1) return WindowAfterMatching::DwellWarning;
    }
    // Cleared on each road that reaches the window choice.
    store.Dwell_Warn_Accepted = false;
    return window_after_missing_lists(store);
}

int Match_Columns_By_Name(const DataStore& store, IsoRef& columns, BlankValues& blank) {
    // The standards are found again by name, not taken from IS_Index1..3.
    const std::array<int, 3> index{column_named(store, store.IS_Name1), column_named(store, store.IS_Name2),
                                   column_named(store, store.IS_Name3)};
    assign_internal_standards(store, standards_at(store, index), columns);
    align_reference_tables(store, columns, blank);
    for (int i = 1; i <= store.Num_Iso; ++i) {
        const auto gaps = reference_gaps(store, columns, blank, i);
        const bool gap = std::any_of(gaps.begin(), gaps.end(), [](const ReferenceGap& g) { return g.missing; });
        // Iso_Missing is 1 for a gap in any file or a missing standard; no list of missing columns
        // is built here.
        columns.Iso_Missing[i] = (gap || lacks_standard(store, columns, i)) ? 1 : 0;
    }
    return index[0];
}

}  // namespace tarvik
