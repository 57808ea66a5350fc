// The batch side of frm2_UP: the buttons of the sequence panel that store a
// row, move through the batch's phase, show the master table and the drift
// window, and the step to another file of the batch.

#include "core/sequence/batch_panel.h"
#include "core/sequence/master_row.h"
#include "core/store/data_store.h"
#include "common/navigator.h"
#include "timesel/frm2_up.h"
#include "timesel/upb_batch_panel.h"

namespace tarvik {

void frm2_UP::connect_batch_handlers() {
    cmdSaveAnd.on(&CommandButton::on_click, [this](int index) { cmdSaveAnd_Click(index); });
    cmdOpenNext.on_click = [this] { cmdOpenNext_Click(); };
    cmdOpenPrev.on_click = [this] { cmdOpenPrev_Click(); };
    cmdOpenSeq.on_click = [this] { cmdOpenSeq_Click(); };
    cmdShowTab.on_click = [this] { cmdShowTab_Click(); };
    cmdInterpolation.on_click = [this] { cmdInterpolation_Click(); };
    cmdPlot.on_click = [this] { cmdPlot_Click(); };
}

void frm2_UP::Sequence_next() {
    Navigator& windows = program().navigator;
    show_sequence_file(Load_Sequence_File(store(), ui(), windows));
}

void frm2_UP::show_sequence_file(SequenceLoad outcome) {
    DataStore& s = store();
    // Until a file is ready, nothing may be stored into the row.
    const auto disable_saves = [this] {
        for (int k : {0, 1}) cmdSaveAnd(k).set_enabled(false);
    };
    switch (outcome) {
        case SequenceLoad::NoFile:
            return;
        case SequenceLoad::LoadFailed:
            // The row is shown so that "Open next -->" can pass it; nothing
            // of a former file may be stored into it.
            clear_for_new_data();
            show_batch_panel(*this, s, false);
            return;
        case SequenceLoad::MissingIsotopes:
            disable_saves();
            program().navigator.show_missing_upb_isotopes();
            return;
        case SequenceLoad::ChooseHgIsotope:
            // The choice shows this window again, whose activation sets the panel.
            disable_saves();
            program().navigator.show_hg_isotope_choice();
            return;
        case SequenceLoad::Ready:
            break;
    }
    s.Hg_Choice_Done = true;
    show();
    // The window stays the active one, so its activation does not run: the
    // new file's slice count and isotope columns set their controls here.
    held_ = HeldDrawing{true, false, false};
    show_file_columns();
    show_batch_panel(*this, s);
    held_.active = false;
    draw_what_was_held();
}

void frm2_UP::cmdSaveAnd_Click(int index) {
    DataStore& s = store();
    const bool stored = Store_Results_Row(s, ui(), ui().local_time());
    // Whatever the save's result, the batch's windows show what the file
    // holds, before any wrap-around question is asked.
    program().navigator.show_master_table();
    if (!stored) return;
    const StepDirection direction = index == 1 ? StepDirection::Forward : StepDirection::Backward;
    if (!save_loads_after(Move_In_Phase(s, ui(), direction))) return;
    take_row_file_name(s);
    Sequence_next();
}

void frm2_UP::show_master_table() {
    if (store().Seq_Run == true) show_batch_panel(*this, store());
}

void frm2_UP::cmdOpenNext_Click() { open_in_phase(StepDirection::Forward); }

void frm2_UP::cmdOpenPrev_Click() { open_in_phase(StepDirection::Backward); }

void frm2_UP::open_in_phase(StepDirection direction) {
    DataStore& s = store();
    if (!open_loads_after(Move_In_Phase(s, ui(), direction))) return;
    take_row_file_name(s);
    Sequence_next();
}

void frm2_UP::cmdOpenSeq_Click() {
    store().List_Mode = 1;
    program().navigator.show_file_list();
}

void frm2_UP::cmdShowTab_Click() {
    store().List_Mode = 2;
    program().navigator.show_file_list();
}

void frm2_UP::cmdInterpolation_Click() { program().navigator.show_drift_correction(); }

void frm2_UP::cmdPlot_Click() { program().navigator.show_drift_correction(); }

}  // namespace tarvik
