/*
 * Applies, marks and undoes the standard-deviation test on the matrix cells. for_each_deviation
 * walks every row that has a mean and a spread and turns each shown value into its one-decimal
 * deviation; reject and mark act on those. Release and unmark sweep cells without computing
 * deviations. Both undo paths end by repainting the standard rows green while a data file is
 * processed, because accepting and unmarking whiten them.
 */
#include "core/rejection/sd_rejection.h"

#include <cmath>
#include <optional>

namespace tarvik {

namespace {

std::optional<Rgb> band_colour(double d) {
    const double size = std::fabs(d);
    // Deviations carry one decimal, so this means 4.0 and up; 3.0 to 3.9 gives colour 12, 2.0 to
    // 2.9 gives 14, and below 2 gives no mark.
    if (size > 3.999) return palette_colour(13);
    if (size >= 3.0) return palette_colour(12);
    if (size >= 2.0) return palette_colour(14);
    return std::nullopt;
}

void green_standard_rows(const MatrixValues& values, MatrixCells& cells) {
    if (values.processing()) repaint_standard_rows(cells, values.standards(), 1, values.slice_count());
}

// fn(col, d) for every value of every row with a spread in the family.
template <class Fn>
void for_each_deviation(const MatrixValues& values, Fn fn) {
    for (int i = 1; i <= values.isotopes(); ++i) {
        const auto mean = values.mean(i);
        const auto spread = values.spread(i);
        if (!mean || !spread) continue;
        for (int col = 1; col <= values.slice_count(); ++col) {
            const auto x = values.value(values.slice_of(col), i);
            if (!x) continue;
            if (const auto d = MatrixValues::deviation_of(*x, *mean, *spread)) fn(i, col, *d);
        }
    }
}

}  // namespace

void sd_reject(const MatrixValues& values, MatrixCells& cells, double factor) {
    for_each_deviation(values, [&](int i, int col, double d) {
        // With factor 3, d = -3.0 and 3.4 are rejected but 2.9 is kept; a cell rejected by hand
        // keeps its black pair.
        if (std::fabs(d) < factor || cells.back(i, col) == cell_colour::kBlack) return;
        reject_by_test(cells, i, col);
        // Only the first internal standard rejects its whole column.
        if (values.processing() && values.is_first_standard(i)) reject_column(cells, col);
    });
}

void sd_release(const MatrixValues& values, MatrixCells& cells) {
    const DataStore& store = values.store();
    for (int i = 1; i <= values.isotopes(); ++i) {
        // Rows are chosen by the count-rate standard deviation, whatever the family.
        if (!store.Sel_SD_Cps[i].has_value()) continue;
        for (int col = 1; col <= values.slice_count(); ++col)
            if (cells.back(i, col) != cell_colour::kBlack) accept(cells, i, col);
    }
    green_standard_rows(values, cells);
}

void sd_mark(const MatrixValues& values, MatrixCells& cells) {
    for_each_deviation(values, [&](int i, int col, double d) {
        if (const auto colour = band_colour(d)) mark(cells, i, col, *colour);
    });
}

void sd_unmark(const MatrixValues& values, MatrixCells& cells) {
    clear_marks(cells);
    green_standard_rows(values, cells);
}

}  // namespace tarvik
