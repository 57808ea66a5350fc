/*
 * Reads and writes the rejection state that the matrix keeps in its cell colours, through the
 * abstract MatrixCells grid. Queries look at the text colour (white means rejected) and the
 * background (black means by hand). Accepting and rejecting write both colours, while marks write
 * only the background. mark skips any cell with a grey or black background, so marking, clearing
 * and the standard rows' green never disturb a rejection.
 */
#include "core/rejection/matrix_cells.h"

namespace tarvik {

using namespace cell_colour;

bool is_rejected(const MatrixCells& cells, int row, int col) { return cells.fore(row, col) == kWhite; }

bool is_rejected_by_hand(const MatrixCells& cells, int row, int col) {
    return is_rejected(cells, row, col) && cells.back(row, col) == kBlack;
}

namespace {
bool is_rejection_background(Rgb back) { return back == kGrey || back == kBlack; }
}  // namespace

bool holds_rejection(const MatrixCells& cells, int row, int col) { return is_rejection_background(cells.back(row, col)); }

void accept(MatrixCells& cells, int row, int col) { cells.set_colours(row, col, kWhite, kBlack); }

void reject_by_hand(MatrixCells& cells, int row, int col) { cells.set_colours(row, col, kBlack, kWhite); }

void reject_by_test(MatrixCells& cells, int row, int col) { cells.set_colours(row, col, kGrey, kWhite); }

// A cell already of the colour is left unwritten: clearing the marks of
// 600 000 cells writes only those that were marked.
void mark(MatrixCells& cells, int row, int col, Rgb colour) {
    const Rgb back = cells.back(row, col);
    // Only the background is written, so an accepted cell keeps its black text under a mark, and a
    // rejection's colour pair stays whole.
    if (back != colour && !is_rejection_background(back)) cells.set_back(row, col, colour);
}

void unmark(MatrixCells& cells, int row, int col) { mark(cells, row, col, kWhite); }

void accept_all(MatrixCells& cells) {
    // Loops start at 1 because rows() and cols() count the headings. accept rewrites both colours,
    // so rejections by hand are cleared too, unlike in clear_marks.
    for (int row = 1; row < cells.rows(); ++row)
        for (int col = 1; col < cells.cols(); ++col) accept(cells, row, col);
}

void clear_marks(MatrixCells& cells) {
    for (int row = 1; row < cells.rows(); ++row)
        for (int col = 1; col < cells.cols(); ++col) unmark(cells, row, col);
}

void repaint_standard_rows(MatrixCells& cells, std::span<const int> standard_rows, int first_col, int last_col) {
    for (const int row : standard_rows) {
        // An index outside 1..rows()-1 is skipped, so an unused standard slot of 0 writes nothing.
        if (row < 1 || row >= cells.rows()) continue;
        for (int col = first_col; col <= last_col; ++col) mark(cells, row, col, kStandard);
    }
}

void reject_column(MatrixCells& cells, int col) {
    for (int row = 1; row < cells.rows(); ++row) reject_by_test(cells, row, col);
}

void restore_column(MatrixCells& cells, int col, std::span<const int> standard_rows) {
    // The whole column is whitened first, rows rejected by hand included, and then the standard
    // rows get their green back.
    for (int row = 1; row < cells.rows(); ++row) accept(cells, row, col);
    repaint_standard_rows(cells, standard_rows, col, col);
}

}  // namespace tarvik
