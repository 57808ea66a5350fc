/*
 * Builds a table in Output_Text: a head line of "time slice" and the pair names, then one line per
 * slice of Sel_Start..Sel_End with the raw-count quotient of each pair. pairs_taken is computed
 * once, so head and rows always have the same columns. Copy_Ratio_Curves rebuilds the table before
 * putting it on the clipboard.
 */
#include "core/exports/ratio_curves.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/base/number_text.h"
#include "core/output/built_text.h"
#include "core/upb/ratio_series.h"
#include "core/upb/result_text.h"

namespace tarvik {

namespace {

// The two data-column numbers of a pair and its "num/den" label.
struct Pair {
    int numerator, denominator;  // data columns
    std::string name;
};

// The pairs switched on whose two isotopes are data columns, in pair order.
std::vector<Pair> pairs_taken(const DataStore& s) {
    std::vector<Pair> pairs;
    // Pair k takes Ratio_Pos entries 2k-2 and 2k-1 (k = 3 takes entries 4 and 5); setRatioShow and
    // ratioName are indexed the same way.
    for (std::size_t k = 1; k <= 6; ++k) {
        const int a = s.Ratio_Pos[2 * k - 2], b = s.Ratio_Pos[2 * k - 1];
        if (s.setRatioShow[k].num() != 1.0 || !is_data_column(s, a) || !is_data_column(s, b)) continue;
        pairs.push_back({a, b, s.ratioName[2 * k - 2].text() + "/" + s.ratioName[2 * k - 1].text()});
    }
    return pairs;
}

// A zero denominator or a non-finite quotient gives kNotComputed; 5/0 and 0/0 both end up as that
// marker.
std::string quotient_text(double numerator, double denominator) {
    const double quotient = numerator / denominator;
    return denominator != 0.0 && std::isfinite(quotient) ? general_number_text(quotient) : kNotComputed;
}

}  // namespace

void Build_Ratio_Curves(DataStore& s) {
    s.Output_Text.clear();
    BuiltText text(s.Output_Text);
    const std::vector<Pair> pairs = pairs_taken(s);
    text.field("time slice");
    for (const Pair& pair : pairs) text.field(pair.name);
    text.end_line();
    // Without both selection ends, only the head line is written.
    if (!s.Sel_Start || !s.Sel_End) return;
    // The reserve estimates 18 characters per field, e.g. slices 10..19 with 2 pairs give 540. The
    // guard keeps a reversed interval from casting a negative count; the loop then writes no rows.
    if (*s.Sel_End >= *s.Sel_Start)
        s.Output_Text.reserve(static_cast<std::size_t>(*s.Sel_End - *s.Sel_Start + 1) * (pairs.size() + 1) * 18);
    for (int t = *s.Sel_Start; t <= *s.Sel_End; ++t) {
        text.field(std::to_string(t));
        for (const Pair& pair : pairs) text.field(quotient_text(s.Counts(t, pair.numerator), s.Counts(t, pair.denominator)));
        text.end_line();
    }
}

void Copy_Ratio_Curves(DataStore& store, Ui& ui) {
    Build_Ratio_Curves(store);
    ui.clipboard_clear();
    ui.clipboard_set_text(store.Output_Text);
}

}  // namespace tarvik
