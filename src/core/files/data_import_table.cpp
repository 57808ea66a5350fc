/*
 * Parses a data table into a DataSet. It skips to the name line, takes the names from first_column
 * on and skips to the first data line. It then reads each line as a time slice, filling every
 * cell. Limit errors are held back until a later number shows that the offending line is no
 * footer. Slices after the last line with a number are dropped. Every error carries its line
 * number. read_data_table lets a NUL in the lines override every other result.
 */
#include "core/files/data_import_table.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <string>

#include "core/base/file_lines.h"
#include "core/base/number_text.h"
#include "core/files/data_import_lines.h"

namespace tarvik {

namespace {

// False as soon as the file ends; a count of 0 or less skips nothing.
bool skip_lines(FileLines& lines, long long count) {
    std::string_view line;
    for (long long n = 0; n < count; ++n) {
        if (!lines.next(line)) return false;
    }
    return true;
}

// A heading that can name an isotope: not blank and not a number (what the
// name line of another instrument's export gives at the wrong line).
bool names_a_column(std::string_view name) {
    return name.find_first_not_of(" \t") != std::string_view::npos &&
           !is_number_text(name, NumberSyntax::Extended);
}

TableResult read_lines(FileLines& lines, const TableLayout& layout, DataSet& data) {
    std::string_view line;

    // Only the message uses the clamped number; with name_line 0 or less, skip_lines skips nothing
    // and the first line holds the names.
    const long long name_line = std::max(1LL, layout.name_line);
    if (!skip_lines(lines, layout.name_line - 1) || !lines.next(line)) return {TableError::EndsBeforeNames, name_line};
    // With first_column 3, dropped is 2, and field 3 becomes Iso_Name[1].
    const long long dropped = std::max(0LL, layout.first_column - 1);
    const int name_fields = for_each_field(line, layout.separator, [&](int k, std::string_view name) {
        // Fields past kMaxIso are counted but not stored, so the index stays in range before the
        // check below.
        if (k > dropped && k <= kMaxIso) data.Iso_Name[static_cast<std::size_t>(k - dropped)] = std::string(name);
    });
    if (name_fields > kMaxIso) return {TableError::TooManyFields, name_line};
    // Five fields with first_column 7 give 0 columns. The empty span then has no name, which gives
    // NoIsotopeNames.
    const int num_iso = static_cast<int>(std::max(0LL, name_fields - dropped));
    data.Num_Iso = num_iso;
    data.Num_Slices = 0;
    const auto names = std::span(data.Iso_Name).subspan(1, static_cast<std::size_t>(num_iso));
    if (std::none_of(names.begin(), names.end(), [](const std::string& name) { return names_a_column(name); }))
        return {TableError::NoIsotopeNames, name_line};

    const long long between = std::max(0LL, layout.first_data_line - layout.name_line - 1);
    const long long first_data_line = name_line + 1 + between;
    if (!skip_lines(lines, between)) return {TableError::EndsBeforeData, first_data_line};

    // A limit broken by a line that turns out to be part of the footer
    // (no number on it or after it) is no failure.
    long long line_number = first_data_line - 1;
    int slices = 0;
    int last_slice_with_number = 0;
    int first_slice_over_limit = 0;
    TableResult limit_error;
    while (lines.next(line)) {
        ++line_number;
        // CSV counts an empty line as a slice, which then reads as all zeros.
        if (line.empty() && !layout.empty_line_is_slice) continue;
        ++slices;
        bool has_number = false;
        int too_large_at = 0;
        // Slices past kMaxSlices are still scanned, to learn whether a number follows, but they
        // are not stored.
        const bool stored = slices <= kMaxSlices;
        const int fields = for_each_field(line, layout.separator, [&](int k, std::string_view field) {
            const std::optional<double> number = read_leading_number(field, NumberSyntax::Extended);
            has_number |= number.has_value();
            // An infinite reading marks a number a double cannot hold; only the first such field
            // on the line is kept.
            if (number && std::isinf(*number) && too_large_at == 0) too_large_at = k;
            const long long column = k - dropped;
            if (stored && column >= 1 && column <= num_iso)
                data.Raw_Counts(slices, static_cast<int>(column)) = number.value_or(0.0);
        });
        if (too_large_at != 0) return {TableError::NumberTooLarge, line_number, too_large_at};
        if (stored) {
            // For example, num_iso 4, dropped 1 and a line of 3 fields give reached 2, so columns
            // 3 and 4 of that slice are set to 0.
            const long long reached = std::max(0LL, std::min<long long>(fields, kMaxIso) - dropped);
            for (long long column = reached + 1; column <= num_iso; ++column)
                data.Raw_Counts(slices, static_cast<int>(column)) = 0.0;
        }
        if (has_number) last_slice_with_number = slices;
        // Only the first limit that is broken is remembered; it is returned only once some number
        // shows up on that slice or a later one.
        if (first_slice_over_limit == 0 && (fields > kMaxIso || slices > kMaxSlices)) {
            first_slice_over_limit = slices;
            limit_error = {fields > kMaxIso ? TableError::TooManyFields : TableError::TooManySlices, line_number};
        }
        if (first_slice_over_limit != 0 && last_slice_with_number >= first_slice_over_limit) return limit_error;
    }
    if (last_slice_with_number == 0) return {TableError::NoDataLine, first_data_line};
    // Trailing slices without a number are dropped, while slices without numbers before the last
    // one stay in the table as zeros.
    data.Num_Slices = last_slice_with_number;
    return {};
}

}  // namespace

TableResult read_data_table(FileLines& lines, const TableLayout& layout, DataSet& data) {
    const TableResult result = read_lines(lines, layout, data);
    // The lines end at a NUL: whatever they gave, the file is no text.
    if (lines.holds_nul()) return {TableError::NotText};
    return result;
}

}  // namespace tarvik
