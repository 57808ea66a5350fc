#pragma once
// The texts of the Step 3 matrix in its four views. Texts are made when a
// cell is shown or read, so a view switch costs nothing per cell.

#include <string>

#include "core/rejection/matrix_values.h"

namespace tarvik {

// None: a cell no view has written (an isotope without a blank value).
enum class MatrixView { None, Cps, CpsSD, Ratio, RatioSD };

MatrixFamily family_of(MatrixView view);

// Data cell of isotope i in slice t: the count rate as a whole number
// (halves up), the ratio with four decimals, or a deviation with one
// decimal; "---" where the view has no value.
std::string matrix_cell_text(MatrixView view, const MatrixValues& values, int slice, int i);

// Name cell of isotope i: in the count-rate view the name with the rounded
// mean ("Cu63   /  1234"), "---" in place of the mean for an isotope without
// a blank value while a data file is processed; in the others the name alone.
std::string matrix_name_text(MatrixView view, const DataStore& store, int i);

// Int(x + 0.5) as a whole number.
std::string rounded_whole_text(double x);

}  // namespace tarvik
