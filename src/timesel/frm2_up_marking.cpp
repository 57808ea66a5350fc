// The mouse on the plots of frm2_UP, its start-of-ablation label and its
// scale controls: the signal plot redraws through draw_UP, the ratio plot
// through draw_UPratio.

#include "core/store/data_store.h"
#include "core/upb/out_liers.h"
#include "plots/mark_selection.h"
#include "plots/plot_marks.h"
#include "timesel/frm2_up.h"
#include "timesel/frm2_up_view.h"
#include "timesel/step2_mouse.h"
#include "timesel/upb_ratio_plot.h"

namespace tarvik {

void frm2_UP::mark_selection() {
    UPbMarkingControls upb{lblBestLow, lblBestUpp, cmdReject, cmdZizeges, cmdAccept, {&cmdSaveAnd(0), &cmdSaveAnd(1)},
                           cmdCopyMas, view()};
    const MarkingControls controls{pict1,      lblLow,      lblUpp,  lblMeasSel, lblBLKshow, lblBLKtolig,
                                   cmdCopySel, cmdCopyHead, cmdCopy, cmdApp,     &upb,       [this] { draw_UP(); }};
    ::tarvik::mark_selection(controls, store(), ui());
}

ScaleControls frm2_UP::scale_controls() {
    return {optLi, optLo, VScroll1, VScroll3, lblMaxCps2, [this] { draw_UP(); }, [this] { draw_UPratio(); }};
}

void frm2_UP::connect_marking_handlers() {
    set_up_decade_labels(decade_labels());
    set_up_cps_top_labels(lblMaxCps, lblMaxCps2);
    const auto press = [this](const MouseEvent& event) {
        press_on_plot(store(), ui(), event, [this] { mark_selection(); });
    };
    // Every press on the signal plot offers the rejection, also one that marks
    // nothing, where a factor is in force.
    pict1.on_mouse_down = [this, press](const MouseEvent& event) {
        cmdReject.set_enabled(rejection_offered(store()));
        press(event);
    };
    pict2.on_mouse_down = press;
    for (PictureBox* plot : {&pict1, &pict2})
        plot->on_mouse_up = [this](const MouseEvent&) { release_on_plot(store(), VScroll1, VScroll3); };
    lblBeam_St.on_click = [this] {
        arm_beam_edit(store(), lblBeam_St);
        place_beam_label(*this, store());
    };
    optLi.on_mouse_up = [this](const MouseEvent&) { choose_linear_axis(scale_controls(), store()); };
    optLo.on_mouse_up = [this](const MouseEvent&) { choose_logarithmic_axis(scale_controls(), store()); };
    VScroll1.on_change = [this] { zoom_signal_axis(scale_controls(), store()); };
    VScroll3.on_change = [this] { zoom_lower_plot(scale_controls(), store()); };
}

}  // namespace tarvik
