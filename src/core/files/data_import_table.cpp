#include "core/files/data_import_table.h"

#include <algorithm>
#include <string>

#include "core/files/data_import_lines.h"
#include "core/base/number_text.h"

namespace tarvik {

namespace {

bool skip_lines(LineCursor& lines, long long count) {
    std::string_view line;
    for (long long n = 0; n < count; ++n) {
        if (!lines.next(line)) return false;
    }
    return true;
}

}  // namespace

TableError read_data_table(std::string_view text, const TableLayout& layout, DataSet& data) {
    LineCursor lines(text);
    std::string_view line;

    if (!skip_lines(lines, layout.name_line - 1) || !lines.next(line)) return TableError::EndsBeforeNames;
    const long long dropped = std::max(0LL, layout.first_column - 1);
    const int name_fields = for_each_field(line, layout.separator, [&](int k, std::string_view name) {
        if (k > dropped && k <= kMaxIso) data.Iso_Name[static_cast<std::size_t>(k - dropped)] = std::string(name);
    });
    if (name_fields > kMaxIso) return TableError::TooManyFields;
    const int num_iso = static_cast<int>(std::max(0LL, name_fields - dropped));
    data.Num_Iso = num_iso;
    data.Num_Slices = 0;

    if (!skip_lines(lines, layout.first_data_line - layout.name_line - 1)) return TableError::EndsBeforeData;

    // A limit broken by a line that turns out to be part of the footer
    // (no number on it or after it) is no failure.
    int slices = 0;
    int last_slice_with_number = 0;
    int first_slice_over_limit = 0;
    TableError limit_error = TableError::None;
    while (lines.next(line)) {
        if (line.empty() && !layout.empty_line_is_slice) continue;
        ++slices;
        bool has_number = false;
        double* const row = slices <= kMaxSlices ? &data.Raw_Counts(slices, 0) : nullptr;
        const int fields = for_each_field(line, layout.separator, [&](int k, std::string_view field) {
            const std::optional<double> number = read_leading_number(field);
            has_number |= number.has_value();
            const long long column = k - dropped;
            if (row && column >= 1 && column <= num_iso) row[column] = number.value_or(0.0);
        });
        if (row) {
            const long long reached = std::max(0LL, std::min<long long>(fields, kMaxIso) - dropped);
            for (long long column = reached + 1; column <= num_iso; ++column) row[column] = 0.0;
        }
        if (has_number) last_slice_with_number = slices;
        if (first_slice_over_limit == 0 && (fields > kMaxIso || slices > kMaxSlices)) {
            first_slice_over_limit = slices;
            limit_error = fields > kMaxIso ? TableError::TooManyFields : TableError::TooManySlices;
        }
        if (first_slice_over_limit != 0 && last_slice_with_number >= first_slice_over_limit) return limit_error;
    }
    data.Num_Slices = last_slice_with_number;
    return TableError::None;
}

}  // namespace tarvik
