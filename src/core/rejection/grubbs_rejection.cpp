/*
 * Every pass goes through for_each_statistic, which walks the extremes of the rows that take part,
 * works out g from the row's mean and spread, and hands it with n to a callback that rejects or
 * marks. Release and unmark undo through the extremes helpers, then repaint the internal-standard
 * rows green while a data file is processed.
 */
#include "core/rejection/grubbs_rejection.h"

#include "core/rejection/extremes.h"
#include "core/rejection/grubbs_levels.h"

namespace tarvik {

namespace {

// fn(i, slice, g, n) for every extreme of the rows taking part.
template <class Fn>
void for_each_statistic(const MatrixValues& values, Fn fn) {
    // Passing false limits the rows to those with a spread in the count-rate family, while release
    // and unmark pass true and so reach every row when no data file is processed.
    for_each_extreme(values, false, [&](int i, int slice, bool largest) {
        const auto mean = values.mean(i);
        const auto s = values.spread(i);
        // A row without mean or spread is skipped, so g never divides by a missing spread.
        if (!mean || !s) return;
        const double x = *values.value(slice, i);
        // Mean 10 and s 2 give g 2.5 for a largest value of 15 and g 1.5 for a smallest value of
        // 7.
        fn(i, slice, (largest ? x - *mean : *mean - x) / *s, values.count(i));
    });
}

void green_standard_rows(const MatrixValues& values, MatrixCells& cells) {
    if (values.processing()) repaint_standard_rows(cells, values.standards(), 0, values.slice_count());
}

}  // namespace

void grubbs_reject(const MatrixValues& values, MatrixCells& cells, const std::string& level) {
    const StatTables& table = values.store();
    for_each_statistic(values, [&](int i, int slice, double g, int n) {
        const OptDouble critical = grubbs_critical(table, level, n);
        // An unknown level, or an n without a table row, gives no critical value and so rejects
        // nothing.
        if (critical && g > *critical) reject_extreme(values, cells, i, slice);
    });
}

void grubbs_release(const MatrixValues& values, MatrixCells& cells) {
    release_extremes(values, cells);
    green_standard_rows(values, cells);
}

void grubbs_mark(const MatrixValues& values, MatrixCells& cells) {
    const StatTables& table = values.store();
    for_each_statistic(values, [&](int i, int slice, double g, int n) {
        if (const auto colour = grubbs_mark_colour(table, n, g)) mark(cells, i, values.col_of(slice), *colour);
    });
}

void grubbs_unmark(const MatrixValues& values, MatrixCells& cells) {
    unmark_extremes(values, cells);
    green_standard_rows(values, cells);
}

}  // namespace tarvik
