/*
 * Fills the batch panel of the U-Pb window from what batch_panel derives from the store and
 * file_ready: the phase titles, the save, copy, interpolation and plot buttons, the file captions
 * and the counters. It hides the new-file and append buttons and shows the sequence picture at its
 * fixed width. fit_interpolation_button runs after that button's visibility is set.
 * fit_results_panel runs last, once every caption is in place.
 */
#include "timesel/upb_batch_panel.h"

#include "common/file_label.h"
#include "core/calc/calc_inputs.h"
#include "core/sequence/batch_panel.h"
#include "core/store/data_store.h"
#include "timesel/frm2_up.h"

namespace tarvik {

void show_batch_panel(frm2_UP& window, const DataStore& store, bool file_ready) {
    const BatchPanel panel = batch_panel(store, file_ready);
    if (panel.phase_title) {
        window.lblRizsa(3).set_caption(*panel.phase_title);
        window.lblSeqTitle.set_caption(*panel.phase_title);
    }
    for (int k : {0, 1}) window.cmdSaveAnd(k).set_enabled(panel.save_enabled);
    // The copy button is only enabled here, never disabled, so it stays enabled from an earlier
    // file.
    if (file_ready && intervals_marked(store)) window.cmdCopyMas.set_enabled(true);
    window.cmdInterpolation.set_visible(panel.interpolation_visible);
    window.fit_interpolation_button();
    window.cmdPlot.set_enabled(panel.plot_enabled);

    window.cmdNewFile.set_visible(false);
    window.cmdApp.set_visible(false);
    window.pictSeq.set_visible(true);
    window.pictSeq.set_width(kSequencePanelWidth);
    window.lblRizsa(30).set_visible(true);
    window.lblDir.set_visible(true);
    show_file_caption(window.lblmicsoda, panel.file_caption, store.Data_File_Path);
    show_file_caption(window.lblDir, panel.master_caption, store.Master_File);
    window.lblPos.set_caption(panel.position);
    window.lblStdFiNum.set_caption(panel.standards);
    window.lblSamFiNum.set_caption(panel.samples);
    window.fit_results_panel();
}

}  // namespace tarvik
