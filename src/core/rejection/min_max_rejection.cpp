/*
 * Runs the Min/Max test through the shared extreme helpers. Marks use palette colour 13 for the
 * largest value and 11 for the smallest.
 */
#include "core/rejection/min_max_rejection.h"

#include "core/rejection/extremes.h"

namespace tarvik {

void min_max_reject(const MatrixValues& values, MatrixCells& cells) {
    for_each_extreme(values, true, [&](int i, int slice, bool) { reject_extreme(values, cells, i, slice); });
}

void min_max_release(const MatrixValues& values, MatrixCells& cells) { release_extremes(values, cells); }

void min_max_mark(const MatrixValues& values, MatrixCells& cells) {
    for_each_extreme(values, true, [&](int i, int slice, bool largest) {
        mark(cells, i, values.col_of(slice), palette_colour(largest ? 13 : 11));
    });
}

void min_max_unmark(const MatrixValues& values, MatrixCells& cells) {
    unmark_extremes(values, cells);
    // Unmarking whitens the standard rows' backgrounds, so their green is painted back over every
    // shown column.
    if (values.processing()) repaint_standard_rows(cells, values.standards(), 1, values.slice_count());
}

}  // namespace tarvik
