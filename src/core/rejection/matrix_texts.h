#pragma once
// The texts of the Step 3 matrix in its four views. Texts are made when a
// cell is shown or read, so a view switch costs nothing per cell.

#include <string>
#include <vector>

#include "core/rejection/matrix_values.h"

namespace tarvik {

// None: a cell no view has written (an isotope without a blank value).
enum class MatrixView { None, Cps, CpsSD, Ratio, RatioSD };

MatrixFamily family_of(MatrixView view);

// Data cell of isotope i in slice t: the count rate as a whole number
// (halves up), the ratio with four decimals, or a deviation with one
// decimal; "---" where the view has no value.
std::string matrix_cell_text(MatrixView view, const MatrixValues& values, int slice, int i);

// A ratio with four decimals ("0.0512"); one too small to show a second
// significant digit that way in exponent form with four ("4.567E-05"),
// rather than as a plausible "0.0000" or "0.0001".
std::string ratio_text(double ratio);

// Texts at least as wide as any data cell of the view shows, in a font whose
// digits are all of one width (as a grid's are): the texts of the extreme
// values and "---". Made from the extremes the selection statistics found
// (min_slice, max_slice), without the texts of every cell; only a row of
// ratios reaching down to 0 is read whole.
std::vector<std::string> matrix_widest_texts(MatrixView view, const MatrixValues& values);

// Name cell of isotope i: in the count-rate view the name with the rounded
// mean ("Cu63   /  1234"), "---" in place of the mean for an isotope without
// a blank value while a data file is processed; in the others the name alone.
std::string matrix_name_text(MatrixView view, const DataStore& store, int i);

// Int(x + 0.5) as a whole number.
std::string rounded_whole_text(double x);

}  // namespace tarvik
