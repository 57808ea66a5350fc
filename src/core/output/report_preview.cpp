/*
 * Sizes and fills a preview grid of the report. preview_grid_size predicts rows and columns from
 * the table form, or counts them in Output_Text when there are no tables. scan_preview_cells
 * splits the report's first kPreviewCharacters at Tab and CR into cells and passes each one to
 * `write` with a colour.
 */
#include "core/output/report_preview.h"

#include <algorithm>

#include "core/output/report.h"

namespace tarvik {

namespace {

constexpr int kMinPreviewCols = 15;

// Lines and the most fields of a line of a text.
PreviewSize counted_size(std::string_view text) {
    // Starts at one row and one field. Each Tab raises the line's field count and each CR starts a
    // new row, so "a\tb\rc" gives 2 rows and 2 columns. LF is not counted.
    PreviewSize size{1, 1};
    int fields = 1;
    for (char c : text) {
        if (c == '\t') {
            size.cols = std::max(size.cols, ++fields);
        } else if (c == '\r') {
            ++size.rows;
            fields = 1;
        }
    }
    return size;
}

}  // namespace

PreviewSize preview_grid_size(const DataStore& s) {
    const int n = s.Num_Iso, slices = s.Sel_Count;
    PreviewSize size;
    switch (report_tables(s)) {
        case ReportTables::IsotopeRows: size = {33 + 3 * n, slices + 2}; break;
        case ReportTables::SliceRows: size = {33 + n + 2 * slices, n + 2}; break;
        case ReportTables::None: size = counted_size(s.Output_Text); break;
    }
    // At least 15 columns and 2 rows, whatever the report holds.
    size.cols = std::max(size.cols, kMinPreviewCols);
    size.rows = std::max(size.rows, 2);
    return size;
}

void scan_preview_cells(std::string_view report, PreviewSize size,
                        const std::function<void(const PreviewCell&)>& write) {
    const std::string_view text = report.substr(0, std::min(report.size(), kPreviewCharacters));
    Rgb colour = palette_colour(12);
    int row = 0, col = 0;
    std::size_t start = 0;
    const auto flush = [&](std::size_t end) {
        const std::string_view cell = text.substr(start, end - start);
        // The colour changes at a cell starting "Part 2" or "Part 3" and holds for every later
        // cell.
        if (cell.starts_with("Part 2")) colour = palette_colour(9);
        if (cell.starts_with("Part 3")) colour = palette_colour(0);
        // Row 0, the title line, is never written. Neither are empty cells or cells outside the
        // grid, though they still move the position.
        if (!cell.empty() && row > 0 && row < size.rows && col < size.cols) write({row, col, cell, colour});
    };
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        if (c != '\r' && c != '\t') continue;
        flush(k);
        start = k + 1;
        if (c == '\r') {
            ++row;
            col = 0;
        } else {
            ++col;
        }
    }
    // The text after the last separator is the final cell.
    flush(text.size());
}

}  // namespace tarvik
