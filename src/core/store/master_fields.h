#pragma once
// Reading the values of master-table fields as the batch rules read them.

#include "core/base/value.h"
#include "core/store/store_sequence.h"
#include "core/store/store_types.h"

namespace tarvik {

// No value or the empty text: a field that nothing has filled yet.
bool field_is_empty(const Value& field);

// A field of a row, no value for a row outside the table (a row index
// that the batch buttons have not yet set).
const Value& row_field(const SequenceState& seq, int row, int field);

// A number, or a text that is one; unset for anything else.
OptDouble field_number(const Value& field);

// The batch's state as its table gives it, each rule overriding the one
// before: 0; 1 while standards remain (Num_Std_Done below Num_Std); 2 once
// every standard is stored and field 5 of row 1 is empty; 3 once field 5 of
// row 1 holds a factor (the drift correction accepted).
int master_state(const SequenceState& seq);

}  // namespace tarvik
