#pragma once
// The Grubbs test of the Step 3 matrix: the smallest value of a row is tested
// with g = (mean - x) / s, the largest with g = (x - mean) / s, each against
// the critical value of the table for n, the number of values behind mean
// and s (the selected slices in the count-rate family, the ratios formed in
// the ratio family). Both may go in one pass; there is no second round. A
// row whose n has no table row is neither marked nor rejected. Rows: those
// with a spread in the count-rate family, every row with a ratio above 0 but
// the internal standards in use in the ratio family.

#include <string>

#include "core/rejection/matrix_cells.h"
#include "core/rejection/matrix_values.h"

namespace tarvik {

// Extremes with g above the critical value of `level` rejected by the test,
// unless rejected by hand; an internal standard's rejected extreme rejects
// its whole slice in the count-rate family while a data file is processed.
// A level that is not one of the list rejects nothing.
void grubbs_reject(const MatrixValues& values, MatrixCells& cells, const std::string& level);
// The extremes accepted unless rejected by hand (also the rows without a
// spread while no data file is processed), an internal standard's slice
// restored whole; the internal-standard rows green again, their names
// included, while a data file is processed.
void grubbs_release(const MatrixValues& values, MatrixCells& cells);
// Each extreme not rejected coloured by the strictest level its g exceeds.
void grubbs_mark(const MatrixValues& values, MatrixCells& cells);
// The marks of the extremes taken off, the internal-standard rows as in the release.
void grubbs_unmark(const MatrixValues& values, MatrixCells& cells);

}  // namespace tarvik
