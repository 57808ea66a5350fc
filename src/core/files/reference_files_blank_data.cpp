#include "core/files/reference_files_blank_data.h"

#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "core/files/data_import_lines.h"
#include "core/base/file_io.h"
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

std::optional<BlankMeasurement> read_blank_measurement(std::string_view text) {
    // A NUL would cut a number short, as in a data file: binary data or UTF-16 text.
    if (text.find('\0') != std::string_view::npos) return std::nullopt;
    LineCursor cursor(text);
    std::string_view line;
    if (!cursor.next(line) || !cursor.next(line)) return std::nullopt;
    BlankMeasurement blank;
    // Field k of a line is column k - 1: column 0 is the first, non-isotope one.
    const int headings = for_each_field(line, ',', [&](int k, std::string_view name) {
        if (k <= kMaxFields) blank.names[static_cast<std::size_t>(k - 1)] = std::string(name);
    });
    if (headings > kMaxFields) return std::nullopt;
    blank.count = headings - 1;

    std::vector<std::string_view> lines;
    while (cursor.next(line)) lines.push_back(line);
    while (!lines.empty() && !holds_number(lines.back())) lines.pop_back();

    for (std::size_t k = 0; k < lines.size(); k += 2) {
        if (++blank.rows > kMaxSlices) return std::nullopt;
        bool too_large = false;
        const int fields = for_each_field(lines[k], ',', [&](int f, std::string_view field) {
            const double value = read_leading_number(field, NumberSyntax::Extended).value_or(0.0);
            too_large |= std::isinf(value);
            if (f <= kMaxFields) blank.data(blank.rows, f - 1) = value;
        });
        if (fields > kMaxFields || too_large) return std::nullopt;
    }
    if (blank.rows < 2) return std::nullopt;
    return blank;
}

}  // namespace

bool Blank_From_Data_File(DataStore& store, Ui& ui, const std::string& path) {
    const std::optional<std::string> text = read_text_file(path);
    std::optional<BlankMeasurement> blank = text ? read_blank_measurement(*text) : std::nullopt;
    if (!blank) {
        report_load_failure(ui, path);
        return false;
    }
    const int n = blank->rows;
    store.Blk_Iso = blank->names;
    store.Blk_Count = blank->count;
    store.Blk_Rows = n;
    store.Blk_Val = {};
    store.Blk_Err = {};
    for (int i = 1; i <= blank->count; ++i) {
        double sum = 0.0;
        for (int t = 1; t <= n; ++t) sum += blank->data(t, i);
        const double mean = sum / n;
        double squares = 0.0;
        for (int t = 1; t <= n; ++t) squares += (blank->data(t, i) - mean) * (blank->data(t, i) - mean);
        store.Blk_Val[i] = mean;
        store.Blk_Err[i] = *sample_sd(squares, n);
    }
    store.Blk_Data = std::move(blank->data);
    store.Blk_File_Path = path;
    return true;
}

}  // namespace tarvik
