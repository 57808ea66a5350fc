/*
 * Builds the 35 columns of the major-data results text from one fixed table. Each entry gives its
 * header and a cell kind; data_of turns the entry into text by reading the store. Count rates come
 * from slot_rates and hg204_blank. Ratios and errors come from ratio_and_error, which picks the
 * mean or zero-time pair per series. Table order is column order, and no entry sets a group label.
 */
#include "core/exports/major_data_layout.h"

#include <string>

#include "core/exports/slot_values.h"
#include "core/output/text_forms.h"
#include "core/upb/ratio_series.h"
#include "core/upb/result_text.h"

namespace tarvik {

namespace {

// The kind picks the branch of data_of that fills the column, and so which optional member of
// MajorField it reads.
enum class Cell { Text, File, Blank, Hg204, Signal, Ratio, Error };

// Only the member that matches `cell` is read: `text` for Text, `slot` for Blank and Signal,
// `series` for Ratio and Error; the others keep their defaults.
struct MajorField {
    const char* header;
    Cell cell;
    const char* text = "";                 // Cell::Text
    int IsoSlots::*slot = nullptr;         // Cell::Blank, Cell::Signal
    RatioSeries series = RatioSeries::S68;  // Cell::Ratio, Cell::Error
};

using enum Cell;
using enum RatioSeries;
using S = IsoSlots;

// The header "202" stands whichever Hg isotope is used.
constexpr MajorField kMajorFields[] = {
    {"Tarvik export", File},
    {"202", Blank, "", &S::Pos_Hgused},
    {"204Hg", Hg204},
    {"204Pb", Text, "--204"},
    {"206", Blank, "", &S::Pos_Pb206},
    {"207", Blank, "", &S::Pos_Pb207},
    {"208", Blank, "", &S::Pos_Pb208},
    {"232", Blank, "", &S::Pos_Th232},
    {"235", Blank, "", &S::Pos_U235},
    {"238", Blank, "", &S::Pos_U238},
    {"204m", Signal, "", &S::Pos_Pb204},
    {"204cPb", Text, "204cPb"},
    {"206cPb", Text, ""},
    {"207cPb", Text, ""},
    {"206", Signal, "", &S::Pos_Pb206},
    {"207", Signal, "", &S::Pos_Pb207},
    {"208", Signal, "", &S::Pos_Pb208},
    {"232", Signal, "", &S::Pos_Th232},
    {"235", Signal, "", &S::Pos_U235},
    {"238", Signal, "", &S::Pos_U238},
    {"207/206", Ratio, "", nullptr, S76},
    {"1s%", Error, "", nullptr, S76},
    {"207*/206*", Text, "---"},
    {"1s%", Text, "-"},
    {"207/235", Ratio, "", nullptr, S75},
    {"1s%", Error, "", nullptr, S75},
    {"206/238", Ratio, "", nullptr, S68},
    {"1s%", Error, "", nullptr, S68},
    {"208*/232", Text, "---"},
    {"1s%", Text, "-"},
    {"208/232", Ratio, "", nullptr, S82},
    {"1s%", Error, "", nullptr, S82},
    {"", Text, ""},
    {"206/238wzn", Text, "206/238wzn"},
    {"208/232", Text, "208/232"},
};

// A ratio and its error always come from the same source, so the two columns of a pair never mix a
// mean with a zero-time error.
struct RatioAndError {
    OptDouble ratio, error;
};

// With setAver 1 and setPbAver 0, S68 gives t0 and tz_err; with setAver 1 and setPbAver 1, S76
// still gives mean and err.
RatioAndError ratio_and_error(const DataStore& s, const SeriesInfo& series) {
    if (exported_at_zero_time(s, series.id)) return {s.*series.t0, s.*series.tz_err};
    return {s.*series.mean, s.*series.err};
}

// Count rates are written as whole values; a ratio is trimmed in "0.0000"; its error keeps the
// full "0.0000" form.
std::string data_of(const DataStore& s, const MajorField& field) {
    switch (field.cell) {
        case Text: return field.text;
        case File: return s.Data_File;
        case Blank: return whole_value_text(slot_rates(s, field.slot).blank);
        case Hg204: return whole_value_text(hg204_blank(s));
        case Signal: return whole_value_text(slot_rates(s, field.slot).signal);
        case Ratio: return trimmed_value_text(ratio_and_error(s, series_info(field.series)).ratio, "0.0000");
        case Error: return value_text(ratio_and_error(s, series_info(field.series)).error, "0.0000");
    }
    // Reached only for a Cell value outside the enumerators, which then gives an empty field.
    return {};
}

}  // namespace

// One column per table entry, in table order, so header and data line always have the same count.
std::vector<ResultsColumn> major_data_columns(const DataStore& store) {
    std::vector<ResultsColumn> columns;
    columns.reserve(std::size(kMajorFields));
    for (const MajorField& field : kMajorFields) columns.push_back({field.header, data_of(store, field)});
    return columns;
}

}  // namespace tarvik
