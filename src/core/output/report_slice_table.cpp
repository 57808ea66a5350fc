/*
 * Builds the text of the report's slice tables and decides whether a kept text can be reused.
 * slice_table_source gathers what a table shows from the store, append_slice_table writes it
 * through BuiltText, slice_table_bound gives the room to reserve, and KeptSliceTable stores a copy
 * of the source with its text. read_cells limits every cell read to the stored slices, so keep and
 * shows walk the same cells in the same isotope-by-isotope order.
 */
#include "core/output/report_slice_table.h"

#include <algorithm>
#include <cmath>

#include "core/output/built_text.h"

namespace tarvik {

namespace {

// The store's arrays start at index 1, so entry 0 is skipped and span entry k is isotope k + 1;
// the count is clamped to 0..kMaxIso.
std::span<const std::string> isotopes_of(const IsoArray<std::string>& names, int count) {
    return std::span<const std::string>(names).subspan(1, static_cast<std::size_t>(std::clamp(count, 0, kMaxIso)));
}

// The cells of isotope i (from 1) that the table reads, in slice order.
std::span<const ResultCell> read_cells(const SliceTableSource& source, int i) {
    const int first = first_stored_slice(source), last = last_stored_slice(source);
    if (first > last) return {};
    return std::span<const ResultCell>(source.cells.column(i)).subspan(static_cast<std::size_t>(first),
                                                                         static_cast<std::size_t>(last - first + 1));
}

int isotope_count(const SliceTableSource& source) { return static_cast<int>(source.names.size()); }

}  // namespace

ReportTables report_tables(const DataStore& store) {
    const double format = store.setTableFormat.num();
    // Only the exact values 0 and 1 choose a layout; any other number gives None, and
    // append_slice_table then writes nothing.
    if (format == 0.0) return ReportTables::IsotopeRows;
    if (format == 1.0) return ReportTables::SliceRows;
    return ReportTables::None;
}

SliceTableSource slice_table_source(const DataStore& s, const SliceIsoTable<ResultCell>& cells) {
    // An unset Sel_Start becomes 1 and an unset Sel_End 0, so a half-marked selection gives first
    // > last: headers, but no slice columns or rows.
    return {report_tables(s), s.Sel_Start.value_or(1), s.Sel_End.value_or(0), isotopes_of(s.Iso_Name, s.Num_Iso),
            isotopes_of(s.Iso_Elem, s.Num_Iso), cells};
}

int first_stored_slice(const SliceTableSource& source) { return std::max(source.first, 0); }

int last_stored_slice(const SliceTableSource& source) { return std::min(source.last, kMaxSlices); }

bool append_slice_table(const SliceTableSource& source, std::string& out, std::size_t at_least) {
    BuiltText text(out);
    const int first = source.first, last = source.last;
    // A slice in the selection but outside 0..kMaxSlices still gets a field, so every row keeps
    // one field per header column.
    const auto cell = [&](int t, int i) {
        // Slices outside the stored bounds have no value to write.
        if (t >= 0 && t <= kMaxSlices) text.fixed(source.cells(t, i), kReportTwoDecimals);
        else text.field("");
    };
    const int isotopes = isotope_count(source);
    const auto name = [&](int i) -> const std::string& { return source.names[static_cast<std::size_t>(i - 1)]; };
    const auto element = [&](int i) -> const std::string& { return source.elements[static_cast<std::size_t>(i - 1)]; };
    if (source.layout == ReportTables::IsotopeRows) {
        text.field("Isotope").field("Element");
        for (int t = first; t <= last; ++t) text.field(std::string(1, 't').append(std::to_string(t)));
        text.end_line();
        // A row is one column of the table: its cells lie next to each other.
        for (int i = 1; i <= isotopes; ++i) {
            // The length is checked before each data row, never inside one, so the text ends on a
            // whole line and may pass at_least by one row; the header lines are always written.
            if (out.size() >= at_least) return false;
            text.field(name(i)).field(element(i));
            for (int t = first; t <= last; ++t) cell(t, i);
            text.end_line();
        }
    } else if (source.layout == ReportTables::SliceRows) {
        text.field("Time slice");
        for (int i = 1; i <= isotopes; ++i) text.field(name(i));
        // The second header line starts with an empty field so that each element sits under its
        // isotope's name.
        text.end_line().field("");
        for (int i = 1; i <= isotopes; ++i) text.field(element(i));
        text.end_line();
        for (int t = first; t <= last; ++t) {
            if (out.size() >= at_least) return false;
            text.field(std::to_string(t));
            for (int i = 1; i <= isotopes; ++i) cell(t, i);
            text.end_line();
        }
    }
    return true;
}

// The widest number (sign, integer digits, point, two decimals; wider than
// any marker) with its Tab, for every cell.
std::size_t slice_table_bound(const SliceTableSource& source) {
    const int first = first_stored_slice(source), last = last_stored_slice(source);
    if (first > last) return 0;
    double largest = 0.0;
    for (int i = 1; i <= isotope_count(source); ++i)
        for (const ResultCell& cell : read_cells(source, i))
            if (cell.has_value() && std::isfinite(cell.value())) largest = std::max(largest, std::fabs(cell.value()));
    // Beyond 20 digits the buffer may grow again rather than take gigabytes.
    const std::size_t integer_digits = largest < 1.0 ? 1 : static_cast<std::size_t>(std::log10(std::min(largest, 1e20))) + 2;
    const std::size_t width = 1 + integer_digits + 3 + 1;
    return static_cast<std::size_t>(isotope_count(source)) * static_cast<std::size_t>(last - first + 1) * width;
}

void KeptSliceTable::keep(const SliceTableSource& source, std::string_view text) {
    kept_ = true;
    layout_ = source.layout;
    first_ = source.first;
    last_ = source.last;
    names_.assign(source.names.begin(), source.names.end());
    elements_.assign(source.elements.begin(), source.elements.end());
    cells_.clear();
    for (int i = 1; i <= isotope_count(source); ++i) {
        const auto read = read_cells(source, i);
        cells_.insert(cells_.end(), read.begin(), read.end());
    }
    text_.assign(text);
}

bool KeptSliceTable::shows(const SliceTableSource& source) const {
    // Equal names mean an equal isotope count and equal bounds mean equal spans from read_cells,
    // so cells_ holds exactly the cells the loop below compares and kept never runs past its end.
    if (!kept_ || layout_ != source.layout || first_ != source.first || last_ != source.last ||
        !std::equal(names_.begin(), names_.end(), source.names.begin(), source.names.end()) ||
        !std::equal(elements_.begin(), elements_.end(), source.elements.begin(), source.elements.end()))
        return false;
    // Cells compare bit for bit: -0 is not 0 (it prints "-0.00").
    auto kept = cells_.begin();
    for (int i = 1; i <= isotope_count(source); ++i) {
        const auto read = read_cells(source, i);
        if (!std::equal(read.begin(), read.end(), kept)) return false;
        kept += static_cast<std::ptrdiff_t>(read.size());
    }
    return true;
}

}  // namespace tarvik
