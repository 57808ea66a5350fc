/*
 * Reads master-table fields as the batch rules do: whether a field is empty, a row lookup that
 * tolerates rows outside the table, a field's number, and the batch state taken from the standard
 * counts and field 5 of row 1.
 */
#include "core/store/master_fields.h"

#include "core/base/number_text.h"

namespace tarvik {

bool field_is_empty(const Value& field) { return field.is_empty() || (field.is_text() && field.text().empty()); }

const Value& row_field(const SequenceState& seq, int row, int field) {
    static const Value kNone;
    // A row outside 0..500, such as -1, gets a shared empty value without touching the table.
    return row >= 0 && row < kMasterRows ? seq.master(row, field) : kNone;
}

OptDouble field_number(const Value& field) {
    if (field.is_number()) return field.num();
    if (field.is_text() && is_number_text(field.text())) return field.num();
    return std::nullopt;
}

int master_state(const SequenceState& seq) {
    int state = 0;
    if (seq.Num_Std_Done < seq.Num_Std) state = 1;
    const bool drift_factor_set = !field_is_empty(seq.master(1, 5));
    if (seq.Num_Std == seq.Num_Std_Done && !drift_factor_set) state = 2;
    // Checked last, so it wins: with Num_Std 4 and Num_Std_Done 2, a filled factor still gives 3.
    if (drift_factor_set) state = 3;
    return state;
}

}  // namespace tarvik
