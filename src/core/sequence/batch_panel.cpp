/*
 * Builds every caption and switch of the batch panel from the store alone: the table's state and
 * phase, the held row's position, and the standard and sample counters as text. It changes nothing
 * in the store, so it can be rebuilt after any read, save or step.
 */
#include "core/sequence/batch_panel.h"

#include "core/sequence/stepping.h"
#include "core/store/master_fields.h"

namespace tarvik {

namespace {

std::string framed(const std::string& text) { return "  " + text + "  "; }

// Each of the four interval bounds must hold a value; one unset bound keeps saving off.
bool intervals_marked(const DataStore& store) {
    return store.Sel_Start && store.Sel_End && store.Blank_Start && store.Blank_End;
}

}  // namespace

BatchPanel batch_panel(const DataStore& store, bool file_ready) {
    BatchPanel panel;
    panel.state = master_state(store);
    const bool row_held = store.Seq_Index >= 1 && store.Seq_Index <= store.Num_Files;
    const BatchPhase phase = batch_phase(panel.state);
    // Short-circuiting means row_stored_in_phase is asked only about a row inside 1..Num_Files,
    // and only once a file is ready and the intervals are marked.
    panel.save_enabled =
        file_ready && row_held && intervals_marked(store) && row_stored_in_phase(store, store.Seq_Index, phase);
    switch (phase) {
        case BatchPhase::Standards: panel.phase_title = "Sequential processing of standard files"; break;
        case BatchPhase::Samples: panel.phase_title = "Sequential processing of sample files"; break;
        case BatchPhase::None: break;
    }
    panel.interpolation_visible = panel.state == 2;
    panel.plot_enabled = panel.state == 3;

    panel.file_caption = framed(store.Data_File);
    panel.master_caption = framed(store.Master_Name);
    panel.position = std::to_string(store.Seq_Index) + " of " + std::to_string(store.Num_Files);
    if (!field_is_empty(row_field(store, store.Seq_Index, 11))) panel.position += "  (processed)";

    const bool standards_done = store.Num_Std_Done == store.Num_Std;
    panel.standards = standards_done ? std::to_string(store.Num_Std) + " / ALL DONE"
                                     : std::to_string(store.Num_Std) + " / " + std::to_string(store.Num_Std_Done) +
                                           " done";
    const int samples = store.Num_Files - store.Num_Std;
    panel.samples = std::to_string(samples);
    if (panel.state == 3 && standards_done)
        panel.samples += " / " + std::to_string(store.Num_Done - store.Num_Std) + " done";
    // Example: 10 files, 4 standards all done and Num_Done 7 in state 3 give "6 / 3 done", since
    // Num_Done counts the standards too; Num_Done 10 gives "6 / ALL DONE" in any state.
    if (store.Num_Done == store.Num_Files && standards_done) panel.samples = std::to_string(samples) + " / ALL DONE";
    return panel;
}

}  // namespace tarvik
