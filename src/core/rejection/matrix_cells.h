#pragma once
// The rejection state of the Step 3 matrix lives in its cells' colours while
// the window is open. A cell is in one of five states:
//   accepted          white background, black text
//   internal standard light green background (accepted)
//   rejected by hand  black background, white text
//   rejected by test  grey background, white text
//   marked            a mark colour of a Show test as background (accepted)
// A value is rejected exactly when its text is white; a rejected value was
// rejected by hand exactly when its background is black. Row 0 and column 0
// are headings and carry no state.

#include <span>

#include "core/base/colours.h"

namespace tarvik {

// The colours of the matrix cells, as the grid holds them. A cell never
// coloured reads as white with black text.
class MatrixCells {
public:
    virtual ~MatrixCells() = default;
    // Counting the heading row and column.
    virtual int rows() const = 0;
    virtual int cols() const = 0;
    virtual Rgb back(int row, int col) const = 0;
    virtual Rgb fore(int row, int col) const = 0;
    virtual void set_back(int row, int col, Rgb colour) = 0;
    virtual void set_colours(int row, int col, Rgb back, Rgb fore) = 0;
};

namespace cell_colour {
inline const Rgb kWhite = palette_colour(15);
inline const Rgb kBlack = palette_colour(0);
inline const Rgb kGrey = palette_colour(8);
inline const Rgb kStandard{192, 255, 192};  // light green
}  // namespace cell_colour

// White text.
bool is_rejected(const MatrixCells& cells, int row, int col);
// Rejected with a black background.
bool is_rejected_by_hand(const MatrixCells& cells, int row, int col);
// A grey or black background: a rejection that marks and tests leave alone.
bool holds_rejection(const MatrixCells& cells, int row, int col);

void accept(MatrixCells& cells, int row, int col);
void reject_by_hand(MatrixCells& cells, int row, int col);
void reject_by_test(MatrixCells& cells, int row, int col);
// A background that holds no rejection becomes `colour`; the text colour stays.
void mark(MatrixCells& cells, int row, int col, Rgb colour);
// A background that holds no rejection becomes white.
void unmark(MatrixCells& cells, int row, int col);

// Every data cell accepted.
void accept_all(MatrixCells& cells);
// Every data cell that holds no rejection white: the marks taken off.
void clear_marks(MatrixCells& cells);

// The cells of columns first_col..last_col in the rows of the internal
// standards that hold no rejection turn light green.
void repaint_standard_rows(MatrixCells& cells, std::span<const int> standard_rows, int first_col, int last_col);

// Every isotope row of column `col` rejected by a test.
void reject_column(MatrixCells& cells, int col);
// Every isotope row of column `col` accepted, the internal standards light green.
void restore_column(MatrixCells& cells, int col, std::span<const int> standard_rows);

}  // namespace tarvik
