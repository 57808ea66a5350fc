/*
 * Builds the selected-slices table in Output_Text. Six head lines come first, then a slice-number
 * line, an outlier line, one row per isotope column and the five ratio rows. Every body row puts
 * its name in column 1 and its slice values from column 4 on. The ratio values are read from the
 * store through member pointers. Copy_Selected_Slices builds the table only when the statistics
 * are current.
 */
#include "core/exports/selected_slices.h"

#include <string>

#include "core/output/built_text.h"
#include "core/output/text_forms.h"
#include "core/upb/ratio_series.h"
#include "core/upb/result_text.h"
#include "core/upb/stats_origin.h"

namespace tarvik {

namespace {

// A ratio row's label and the per-slice array it prints.
struct RatioRow {
    const char* label;
    SliceArray<double> UPbSeries::*values;
};
constexpr RatioRow kRatioRows[] = {
    {"Pb206/U238", &UPbSeries::Ratio_68}, {"Pb207/U235", &UPbSeries::Ratio_75},
    {"Pb208/Th232", &UPbSeries::Ratio_82}, {"U238/Th232", &UPbSeries::Ratio_UTh},
    {"Pb207/Pb206", &UPbSeries::Ratio_76},
};

}  // namespace

void Build_Selected_Slices(DataStore& s, const LocalTime& today) {
    s.Output_Text.clear();
    // Without Sel_Start, first is 1 and last 0; with Sel_Start but no Sel_End, last is 0 too;
    // either way no slice columns. Sel 5..9 gives 5 slices.
    const int first = s.Sel_Start.value_or(1);
    const int last = s.Sel_Start && s.Sel_End ? *s.Sel_End : 0;
    const std::size_t slices = last >= first ? static_cast<std::size_t>(last - first + 1) : 0;
    // A size estimate of 8 characters per field: Num_Iso 10 and 5 slices give 18 × 9 × 8 = 1296.
    s.Output_Text.reserve((static_cast<std::size_t>(s.Num_Iso) + 8) * (slices + 4) * 8);

    BuiltText text(s.Output_Text);
    text.line(kSelectedSlicesTitle);
    text.line("Data are blank corrected cps and uncorrected isotope ratios");
    text.field("Date:").field(date_text(today)).end_line();
    text.field("Data File:").field(s.Data_File).end_line();
    text.field("Blank time slices:")
        .field(general_text(s.Blank_Start) + " to " + general_text(s.Blank_End))
        .end_line();
    text.end_line();

    // The two empty fields put "Time slices:" in column 3, so slice numbers line up with the
    // values of the rows below.
    text.field("").field("").field("Time slices:");
    for (int t = first; t <= last; ++t) text.field(std::to_string(t));
    text.end_line();
    text.field("Isotopes").field("Blank [cps]").field("Outliers:");
    // Only a positive flag marks a slice; its values in the rows below are still written.
    for (int t = first; t <= last; ++t) text.field(s.Outlier_Flag[t] > 0 ? "rejected" : "");
    text.end_line();
    // Every isotope column, the first one included.
    for (int i = 1; i <= s.Num_Iso; ++i) {
        const OptDouble& blank = s.Blank_Mean[i];
        // An unset blank gives an empty field; the third field stays empty to keep the slice
        // columns aligned.
        text.field(s.Iso_Name[i]).field(blank ? value_text(blank, "0") : std::string()).field("");
        for (int t = first; t <= last; ++t) text.field(value_text(s.Net_Counts(t, i), "0"));
        text.end_line();
    }
    text.line("ISOTOPE RATIOS");
    for (const RatioRow& row : kRatioRows) {
        // The member pointer selects which of the five per-slice arrays of the store this row
        // prints.
        const SliceArray<double>& values = s.*row.values;
        text.field(row.label).field("").field("");
        for (int t = first; t <= last; ++t) text.field(value_text(values[t], "0.0000"));
        text.end_line();
    }
}

// On refusal it returns false before building, so Output_Text and the clipboard stay unchanged.
bool Copy_Selected_Slices(DataStore& store, Ui& ui) {
    if (!require_current_statistics(store, ui)) return false;
    Build_Selected_Slices(store, ui.local_time());
    ui.clipboard_clear();
    ui.clipboard_set_text(store.Output_Text);
    return true;
}

}  // namespace tarvik
