#pragma once
// The rejection state leaves the Step 3 matrix's colours here, and is reset
// whenever a new matrix is to start from every slice accepted.

#include "core/rejection/matrix_cells.h"
#include "core/store/data_store.h"

namespace tarvik {

// Reads the matrix back: for every isotope its accepted slices (Acc_Count)
// and the flag of every selected slice (Rej_Matrix, 1 = rejected: white
// text), Rej_Count, Manual_Rej (a rejected cell with a black background),
// and in Output_Text the isotopes left with fewer than two values, each name
// followed by ",    ".
void Fill_Output_Rows(DataStore& store, const MatrixCells& cells);

// Every selected slice of every isotope accepted again and nothing rejected:
// Acc_Count = Sel_Count, Rej_Matrix 0 over the loaded slices, Rej_Count and
// Manual_Rej 0.
void Reset_Rejection(DataStore& store);

}  // namespace tarvik
