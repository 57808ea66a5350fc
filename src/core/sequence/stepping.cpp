/*
 * Maps Master_State to the batch phase and walks Seq_Index through the master table to the next
 * row whose type field fits that phase, asking before it wraps around an end. The outcome tells
 * the open and save buttons whether to load. take_row_file_name then copies the row's file name
 * into Dlg_File.
 */
#include "core/sequence/stepping.h"

#include "core/store/master_fields.h"

namespace tarvik {

BatchPhase batch_phase(int master_state) {
    if (master_state == 1 || master_state == 2) return BatchPhase::Standards;
    if (master_state == 3) return BatchPhase::Samples;
    return BatchPhase::None;
}

bool row_in_phase(const DataStore& store, int row, BatchPhase phase) {
    const std::string type = store.master(row, 2).text();
    if (phase == BatchPhase::Standards) return type == "Std";
    // A sample row is one whose type field is empty; with BatchPhase::None no row belongs.
    if (phase == BatchPhase::Samples) return type.empty();
    return false;
}

bool row_stored_in_phase(const DataStore& store, int row) {
    return row_stored_in_phase(store, row, batch_phase(store.Master_State));
}

bool row_stored_in_phase(const DataStore& store, int row, BatchPhase phase) {
    const bool standard = row_field(store, row, 2).text() == "Std";
    switch (phase) {
        case BatchPhase::Standards: return standard;
        case BatchPhase::Samples: return !standard;
        case BatchPhase::None: break;
    }
    // Without a phase any row may be stored.
    return true;
}

std::string wrap_question(StepDirection direction, BatchPhase phase) {
    const std::string kind = phase == BatchPhase::Samples ? "sample" : "standard";
    return direction == StepDirection::Forward ? "This is the last " + kind + " file. Process the first one?"
                                               : "This is the first " + kind + " file. Process the last one?";
}

MoveOutcome Move_In_Phase(DataStore& store, Ui& ui, StepDirection direction) {
    const BatchPhase phase = batch_phase(store.Master_State);
    if (phase == BatchPhase::None) return MoveOutcome::NoPhase;
    const int shown = store.Seq_Index;
    const int step = static_cast<int>(direction);
    // The search starts on the shown row and steps before each test, so the shown row itself comes
    // up again only after a full wrap.
    int row = shown;
    for (;;) {
        row += step;
        if (row < 1 || row > store.Num_Files) {
            const MsgAnswer answer = ui.message_box(
                {wrap_question(direction, phase), MsgButtons::YesNo, MsgIcon::Question, kProgramTitle, 2});
            if (answer != MsgAnswer::Yes) {
                // A later save must write the row that is shown, never the
                // title row or one past the table.
                store.Seq_Index = shown;
                return MoveOutcome::Declined;
            }
            // The search restarts one step outside the opposite end so the next step lands on row
            // 1 or on Num_Files. For example, going forward, it resets to 0 and then reaches row
            // 1.
            row = direction == StepDirection::Forward ? 0 : store.Num_Files + 1;
            continue;
        }
        if (row_in_phase(store, row, phase)) break;
    }
    store.Seq_Index = row;
    return MoveOutcome::Moved;
}

// Declined loads nothing, while NoPhase reloads the shown row.
bool open_loads_after(MoveOutcome outcome) { return outcome != MoveOutcome::Declined; }

// A save button loads only after an actual move.
bool save_loads_after(MoveOutcome outcome) { return outcome == MoveOutcome::Moved; }

// Field 0 of the row holds its file name.
void take_row_file_name(DataStore& store) { store.Dlg_File = row_field(store, store.Seq_Index, 0).text(); }

}  // namespace tarvik
