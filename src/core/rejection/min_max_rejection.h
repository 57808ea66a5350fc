#pragma once
// The Min/Max test of the Step 3 matrix: the single smallest and largest
// value of every row taking part, as recorded when Step 3 opened; it never
// falls back to the next extreme. Rows: those with a spread in the count-rate
// family (every row while no data file is processed), every row with a ratio
// above 0 but the internal standards in the ratio family.

#include "core/rejection/matrix_cells.h"
#include "core/rejection/matrix_values.h"

namespace tarvik {

// Both cells rejected by the test unless rejected by hand; an internal
// standard's extreme rejects its whole slice while a data file is processed.
void min_max_reject(const MatrixValues& values, MatrixCells& cells);
// Both cells accepted unless rejected by hand, whichever test rejected them;
// an internal standard's slice is restored whole.
void min_max_release(const MatrixValues& values, MatrixCells& cells);
// The smallest cyan, the largest magenta, where no rejection stands.
void min_max_mark(const MatrixValues& values, MatrixCells& cells);
// The marks taken off; the internal-standard rows green again while a data file is processed.
void min_max_unmark(const MatrixValues& values, MatrixCells& cells);

}  // namespace tarvik
