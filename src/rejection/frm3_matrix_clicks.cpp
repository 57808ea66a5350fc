// Rejection by hand: a click on a value toggles it between rejected by hand
// and accepted; a click on a slice's heading, or on the first internal
// standard's value while a data file is processed, toggles the whole slice.
// A click on a name draws the isotope's profile and never toggles.

#include "core/store/data_store.h"
#include "rejection/frm3_matrix.h"

namespace tarvik {

void frm3_Matrix::MSHFlexGrid1_MouseDown() {
    const DataStore& s = store();
    FlexGrid& grid = MSHFlexGrid1;
    if (s.Sel_Count < 4) return;
    const bool processing = s.Process_Data_File == 1;
    if (grid.mouse_col() == 0) {
        if (processing) Draw_Profile();
        return;
    }
    if (grid.mouse_row() < 0 || grid.mouse_col() < 0) return;
    cmdReset.set_enabled(true);
    const int row = grid.row();
    const int col = grid.col();
    const bool rejecting = cells_.back(row, col) != cell_colour::kBlack;
    const bool whole_slice = grid.mouse_row() == 0 || (processing && row == s.IS_Index1);
    const int first = whole_slice ? 1 : row;
    const int last = whole_slice ? grid.rows() - 1 : row;
    for (int r = first; r <= last; ++r) {
        if (rejecting)
            reject_by_hand(cells_, r, col);
        else
            accept(cells_, r, col);
    }
}

void frm3_Matrix::cmdReset_Click() {
    accept_all(cells_);
    if (store().Process_Data_File == 1) green_standard_rows(1);
    chkShowMinMax.set_enabled(true);
    chkShowMinMax.set_value(0);
    pictMinMax.set_visible(false);
    chkMinMax.set_value(0);
    chkShowStDev.set_enabled(true);
    chkShowStDev.set_value(0);
    pictStDev.set_visible(false);
    chkStDev.set_value(0);
    txtSD.set_enabled(true);
    chkShowGrubbs.set_value(0);
    chkShowGrubbs.set_enabled(store().Sel_Count <= 100);
    pictGrubbs.clear_picture();
    chkGrubbs.set_value(0);
    comboProc.set_enabled(true);
    cmdReset.set_enabled(false);
}

}  // namespace tarvik
