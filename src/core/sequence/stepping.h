#pragma once
// Moving through a batch: the U-Pb window's open and save buttons visit the
// rows of the batch's phase, standards ("Std") while standards remain or the
// drift is not yet accepted, samples (empty type) after it, and ask before
// they wrap around an end of the list.

#include <string>

#include "core/base/ui.h"
#include "core/store/data_store.h"

namespace tarvik {

enum class BatchPhase { None, Standards, Samples };
enum class StepDirection { Backward = -1, Forward = 1 };  // cmdSaveAnd(0) and cmdSaveAnd(1)

// States 1 and 2 are the standards phase, state 3 the samples phase.
BatchPhase batch_phase(int master_state);
bool row_in_phase(const DataStore& store, int row, BatchPhase phase);

// Whether the results of `row` may be stored in the batch's phase: a
// standard ("Std") in the standards phase, any other row in the samples
// phase; a state without a phase sets no rule.
bool row_stored_in_phase(const DataStore& store, int row);
bool row_stored_in_phase(const DataStore& store, int row, BatchPhase phase);

// The question asked when a move passes the last (forward) or first row.
std::string wrap_question(StepDirection direction, BatchPhase phase);

enum class MoveOutcome {
    Moved,     // Seq_Index stands on a row of the phase
    Declined,  // No to the wrap-around question: Seq_Index is back on the shown row
    NoPhase,   // Master_State outside 1..3: Seq_Index stays
};

// Moves Seq_Index one row after the other in `direction` until a row of the
// phase; past an end it asks the wrap-around question (Yes and No, the
// question icon, No the default) and goes on from the other end on Yes. A
// phase without a row of its kind asks at every Yes.
MoveOutcome Move_In_Phase(DataStore& store, Ui& ui, StepDirection direction);

// The open buttons load the row reached, and the shown row again when the
// state has no phase; the save buttons only the row reached.
bool open_loads_after(MoveOutcome outcome);
bool save_loads_after(MoveOutcome outcome);

// Dlg_File := field 0 of row Seq_Index, the file Sequence_next loads.
void take_row_file_name(DataStore& store);

}  // namespace tarvik
