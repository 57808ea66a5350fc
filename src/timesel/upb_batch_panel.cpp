#include "timesel/upb_batch_panel.h"

#include <string>

#include "core/calc/calc_inputs.h"
#include "core/store/data_store.h"
#include "timesel/frm2_up.h"

namespace tarvik {

namespace {

constexpr int kTypeField = 2;
constexpr int kFirstResultField = 11;

// A field of the row shown; a row outside the table reads as an empty row.
std::string row_field(const DataStore& store, int field) {
    if (store.Seq_Index < 1 || store.Seq_Index >= kMasterRows) return "";
    return store.master(store.Seq_Index, field).text();
}

bool row_is_standard(const DataStore& store) { return row_field(store, kTypeField) == "Std"; }

void set_phase_title(frm2_UP& window, const char* title) {
    window.lblRizsa(3).set_caption(title);
    window.lblSeqTitle.set_caption(title);
}

void disable_saves(frm2_UP& window) {
    window.cmdSaveAnd(0).set_enabled(false);
    window.cmdSaveAnd(1).set_enabled(false);
}

}  // namespace

void show_batch_panel(frm2_UP& window, const DataStore& store) {
    if (intervals_marked(store)) {
        window.cmdSaveAnd(0).set_enabled(true);
        window.cmdSaveAnd(1).set_enabled(true);
        window.cmdCopyMas.set_enabled(true);
    }
    if (store.Master_State == 1 || store.Master_State == 2) {
        set_phase_title(window, "Sequential processing of standard files");
        if (!row_is_standard(store)) disable_saves(window);
    }
    if (store.Master_State == 3) {
        set_phase_title(window, "Sequential processing of sample files");
        window.cmdInterpolation.set_visible(false);
        window.cmdPlot.set_enabled(true);
        if (row_is_standard(store)) disable_saves(window);
    }

    window.cmdNewFile.set_visible(false);
    window.cmdApp.set_visible(false);
    window.pictSeq.set_visible(true);
    window.pictSeq.set_width(3735);
    window.lblRizsa(30).set_visible(true);
    window.lblDir.set_visible(true);
    window.lblDir.set_caption("  " + store.Master_Name + "  ");

    std::string position = std::to_string(store.Seq_Index) + " of " + std::to_string(store.Num_Files);
    if (!row_field(store, kFirstResultField).empty()) position += "  (processed)";
    window.lblPos.set_caption(position);
    window.lblStdFiNum.set_caption(store.Num_Std_Done == store.Num_Std
                                       ? std::to_string(store.Num_Std) + " / ALL DONE"
                                       : std::to_string(store.Num_Std) + " / " + std::to_string(store.Num_Std_Done) +
                                             " done");
    if (store.Master_State == 2) {
        window.cmdInterpolation.set_visible(true);
        window.cmdInterpolation.set_width(7215);
    }
    window.lblSamFiNum.set_caption(std::to_string(store.Num_Files - store.Num_Std));
}

}  // namespace tarvik
