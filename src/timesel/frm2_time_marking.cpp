// The mouse on the plots of frm2_Time and its scale controls; the window
// redraws through draw_all whatever the handler.

#include "core/store/data_store.h"
#include "plots/mark_selection.h"
#include "timesel/frm2_time.h"
#include "timesel/step2_mouse.h"

namespace tarvik {

void frm2_Time::mark_selection() {
    const MarkingControls controls{pict1,      lblLow,      lblUpp,  lblMeasSel, lblBLKshow, lblBLKtolig,
                                   cmdCopySel, cmdCopyHead, cmdCopy, cmdApp,     nullptr,    [this] { draw_all(); }};
    ::tarvik::mark_selection(controls, store(), ui());
}

ScaleControls frm2_Time::scale_controls() {
    return {optLi, optLo, VScroll1, VScroll3, lblMaxCps2, [this] { draw_all(); }, [this] { draw_all(); }};
}

void frm2_Time::connect_marking_handlers() {
    // The bars' design range: the activation's own setting of it moves nothing.
    for (ScrollBar* bar : {&VScroll1, &VScroll3}) {
        bar->set_min(1);
        bar->set_max(100);
    }
    for (PictureBox* plot : {&pict1, &pict2}) {
        plot->on_mouse_down = [this](const MouseEvent& press) {
            press_on_plot(store(), ui(), press, [this] { mark_selection(); });
        };
        plot->on_mouse_up = [this](const MouseEvent&) { release_on_plot(store(), VScroll1, VScroll3); };
    }
    optLi.on_mouse_up = [this](const MouseEvent&) { choose_linear_axis(scale_controls(), store()); };
    optLo.on_mouse_up = [this](const MouseEvent&) { choose_logarithmic_axis(scale_controls(), store()); };
    VScroll1.on_change = [this] { zoom_signal_axis(scale_controls(), store()); };
    VScroll3.on_change = [this] { zoom_lower_plot(scale_controls(), store()); };
    cmdHorizLines.on_click = [this] { toggle_horizontal_lines(scale_controls(), cmdHorizLines, store()); };
}

}  // namespace tarvik
