/*
 * Copies the rejection state out of the matrix colours into the DataStore counters and flags, or
 * resets them to all accepted. Fill_Output_Rows zeroes its totals first, so it can run again after
 * any change.
 */
#include "core/rejection/rejection_state.h"

namespace tarvik {

void Fill_Output_Rows(DataStore& store, const MatrixCells& cells) {
    const int first = store.Sel_Start.value_or(1);
    store.Rej_Count = 0;
    store.Manual_Rej = 0;
    store.Output_Text.clear();
    for (int i = 1; i <= store.Num_Iso; ++i) {
        int accepted = store.Sel_Count;
        for (int col = 1; col <= store.Sel_Count; ++col) {
            const bool rejected = is_rejected(cells, i, col);
            // Column col is slice Sel_Start + col - 1.
            store.Rej_Matrix(first + col - 1, i) = rejected ? 1 : 0;
            if (!rejected) continue;
            --accepted;
            // Any one black-background rejection sets Manual_Rej for the whole matrix.
            if (cells.back(i, col) == cell_colour::kBlack) store.Manual_Rej = 1;
        }
        store.Acc_Count[i] = accepted;
        store.Rej_Count += store.Sel_Count - accepted;
        // With Sel_Count 3 and two rejected, accepted is 1 and the name is listed.
        if (accepted < 2) store.Output_Text += store.Iso_Name[i] + ",    ";
    }
}

void Reset_Rejection(DataStore& store) {
    store.Rej_Count = 0;
    store.Manual_Rej = 0;
    for (int i = 1; i <= store.Num_Iso; ++i) {
        store.Acc_Count[i] = store.Sel_Count;
        // Every loaded slice is cleared, not just the selection, so no flag from an earlier
        // selection remains.
        for (int t = 1; t <= store.Num_Slices; ++t) store.Rej_Matrix(t, i) = 0;
    }
}

}  // namespace tarvik
