#include "core/rejection/sd_rejection.h"

#include <cmath>
#include <optional>

namespace tarvik {

namespace {

std::optional<Rgb> band_colour(double d) {
    const double size = std::fabs(d);
    if (size > 3.999) return palette_colour(13);
    if (size >= 3.0) return palette_colour(12);
    if (size >= 2.0) return palette_colour(14);
    return std::nullopt;
}

void green_standard_rows(const MatrixValues& values, MatrixCells& cells) {
    if (values.processing()) repaint_standard_rows(cells, values.standards(), 1, values.slice_count());
}

}  // namespace

void sd_reject(const MatrixValues& values, MatrixCells& cells, double factor) {
    const int count = values.slice_count();
    for (int i = 1; i <= values.isotopes(); ++i) {
        if (!values.spread(i)) continue;
        const bool column_follows = values.processing() && values.is_first_standard(i);
        for (int col = 1; col <= count; ++col) {
            const auto d = values.deviation(values.slice_of(col), i);
            if (!d || std::fabs(*d) < factor || cells.back(i, col) == cell_colour::kBlack) continue;
            reject_by_test(cells, i, col);
            if (column_follows) reject_column(cells, col);
        }
    }
}

void sd_release(const MatrixValues& values, MatrixCells& cells) {
    const DataStore& store = values.store();
    for (int i = 1; i <= values.isotopes(); ++i) {
        if (!store.Sel_SD_Cps[i].has_value()) continue;
        for (int col = 1; col <= values.slice_count(); ++col)
            if (cells.back(i, col) != cell_colour::kBlack) accept(cells, i, col);
    }
    green_standard_rows(values, cells);
}

void sd_mark(const MatrixValues& values, MatrixCells& cells) {
    for (int i = 1; i <= values.isotopes(); ++i) {
        if (!values.spread(i)) continue;
        for (int col = 1; col <= values.slice_count(); ++col) {
            const auto d = values.deviation(values.slice_of(col), i);
            if (!d) continue;
            if (const auto colour = band_colour(*d)) mark(cells, i, col, *colour);
        }
    }
}

void sd_unmark(const MatrixValues& values, MatrixCells& cells) {
    clear_marks(cells);
    green_standard_rows(values, cells);
}

}  // namespace tarvik
