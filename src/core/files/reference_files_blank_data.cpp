#include "core/files/reference_files_blank_data.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string_view>

#include "core/files/file_kinds.h"
#include "core/base/file_input.h"
#include "core/files/data_import_lines.h"
#include "core/files/load_messages.h"
#include "core/base/number_text.h"
#include "core/base/stats_helpers.h"

namespace tarvik {

namespace {

constexpr int kMaxFields = kMaxIso + 1;  // the first column and 100 isotopes

bool holds_number(std::string_view line) {
    bool found = false;
    for_each_field(line, ',', [&](int, std::string_view field) { found |= read_leading_number(field, NumberSyntax::Extended).has_value(); });
    return found;
}

struct BlankMeasurement {
    RefArray<std::string> names{};
    int count = 0;
    SliceIsoTable<double> data;
    int rows = 0;
};

// Reads the lines into `blank`; false when they hold no blank. Every second
// line from line 3 on is used; a used line beyond a limit (more than 101
// fields, a number too large for a double, more than 6000 used lines) is
// a failure unless it turns out to be footer, as no line after it holds a
// number.
bool read_blank_measurement(FileLines& lines, BlankMeasurement& blank) {
    std::string_view line;
    if (!lines.next(line) || !lines.next(line)) return false;
    // Field k of a line is column k - 1: column 0 is the first, non-isotope one.
    const int headings = for_each_field(line, ',', [&](int k, std::string_view name) {
        if (k <= kMaxFields) blank.names[static_cast<std::size_t>(k - 1)] = std::string(name);
    });
    if (headings > kMaxFields) return false;
    blank.count = headings - 1;

    long long lines_after_names = 0;
    long long last_with_number = 0;    // counted from 1 after the names; 0: none
    long long first_over_a_limit = 0;  // likewise
    while (lines.next(line)) {
        const long long at = ++lines_after_names;
        bool has_number = false;
        if (at % 2 == 0) {
            has_number = holds_number(line);
        } else {
            const int row = static_cast<int>(std::min<long long>((at + 1) / 2, kMaxSlices + 1));
            bool too_large = false;
            const int fields = for_each_field(line, ',', [&](int f, std::string_view field) {
                const std::optional<double> number = read_leading_number(field, NumberSyntax::Extended);
                has_number |= number.has_value();
                too_large |= number && std::isinf(*number);
                if (f <= kMaxFields && row <= kMaxSlices) blank.data(row, f - 1) = number.value_or(0.0);
            });
            if (first_over_a_limit == 0 && (fields > kMaxFields || too_large || row > kMaxSlices))
                first_over_a_limit = at;
        }
        if (has_number) last_with_number = at;
    }
    if (lines.holds_nul()) return false;  // binary data or UTF-16 text, as in a data file
    if (first_over_a_limit != 0 && first_over_a_limit <= last_with_number) return false;
    blank.rows = static_cast<int>((last_with_number + 1) / 2);
    return blank.rows >= 2;
}

}  // namespace

bool Blank_From_Data_File(DataStore& store, Ui& ui, const FileInput& input) {
    const std::string& path = input.path();
    auto blank = std::make_unique<BlankMeasurement>();
    bool read = false;
    const std::error_code error = input.read_lines(ui, kBlankMeasurementFile.max_bytes, [&](FileLines& lines) {
        *blank = BlankMeasurement{};
        read = read_blank_measurement(lines, *blank);
    });
    if (error || !read) {
        report_load_failure(ui, path, error ? read_failure_text(error, kBlankMeasurementFile) : std::string());
        return false;
    }
    const int n = blank->rows;
    RefArray<double> means{}, deviations{};
    for (int i = 1; i <= blank->count; ++i) {
        double sum = 0.0;
        for (int t = 1; t <= n; ++t) sum += blank->data(t, i);
        const double mean = sum / n;
        double squares = 0.0;
        for (int t = 1; t <= n; ++t) squares += (blank->data(t, i) - mean) * (blank->data(t, i) - mean);
        means[i] = mean;
        deviations[i] = *sample_sd(squares, n);
        // Numbers so large that their sum or squares leave the range of numbers give no blank.
        if (!std::isfinite(means[i]) || !std::isfinite(deviations[i])) {
            report_load_failure(ui, path);
            return false;
        }
    }
    store.Blk_Iso = blank->names;
    store.Blk_Count = blank->count;
    store.Blk_Rows = n;
    store.Blk_Val = means;
    store.Blk_Err = deviations;
    store.Blk_Data = std::move(blank->data);
    store.Blk_File_Path = path;
    return true;
}

}  // namespace tarvik
