#include "core/rejection/extremes.h"

namespace tarvik {

namespace {

// An internal-standard row in the count-rate family while a data file is
// processed: its slice stands or falls for every isotope.
bool column_follows(const MatrixValues& values, int i) {
    return values.family() == MatrixFamily::Cps && values.processing() && values.is_standard(i);
}

}  // namespace

bool extremes_take_part(const MatrixValues& values, int i, bool all_rows_without_data_file) {
    if (values.family() == MatrixFamily::Ratio) {
        // Only rows with a ratio above 0 have a largest ratio.
        const int largest = values.max_slice(i);
        return !values.is_standard(i) && largest != 0 && *values.value(largest, i) > 0.0;
    }
    return values.spread(i) || (all_rows_without_data_file && !values.processing());
}

void reject_extreme(const MatrixValues& values, MatrixCells& cells, int i, int slice) {
    const int col = values.col_of(slice);
    if (cells.back(i, col) == cell_colour::kBlack) return;
    reject_by_test(cells, i, col);
    if (column_follows(values, i)) reject_column(cells, col);
}

void release_extremes(const MatrixValues& values, MatrixCells& cells) {
    for_each_extreme(values, true, [&](int i, int slice, bool) {
        const int col = values.col_of(slice);
        if (cells.back(i, col) == cell_colour::kBlack) return;
        accept(cells, i, col);
        if (column_follows(values, i)) restore_column(cells, col, values.standards());
    });
}

void unmark_extremes(const MatrixValues& values, MatrixCells& cells) {
    for_each_extreme(values, true, [&](int i, int slice, bool) { unmark(cells, i, values.col_of(slice)); });
}

}  // namespace tarvik
