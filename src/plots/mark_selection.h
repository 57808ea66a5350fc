#pragma once
// Marking the signal and blank intervals with the mouse, one operation for
// both Step 2 windows. The window's plot handlers store the press in
// Mouse_X, Mouse_Button (1 left, 2 right) and Mouse_Shift (0 none, 1 Shift;
// Ctrl and Alt add 2 and 4) and call it; a left press sets the first slice,
// a right press the last one, with Shift those of the blank interval.
//
// A press that would put a bound beyond the other bound of its interval is
// refused silently: nothing changes, nothing is redrawn. Otherwise the
// counts and labels follow, the blank is computed once both its bounds are
// set, and the window redraws by its road: on the trace road the
// blank-corrected signal and the statistics of the interval are refreshed
// first; on the U-Pb road, once both intervals are marked, a rejection and
// a refinement result in force end.
//
// Each window hands over the controls it has; the trace window has no
// refinement display, save buttons or outlier button, and no U-Pb results.

#include <array>
#include <functional>

namespace tarvik {

class CommandButton;
class Label;
class PictureBox;
class Ui;
class UPbView;
struct DataStore;

// What only the U-Pb window has.
struct UPbMarkingControls {
    Label& lblBestLow;  // the refined bounds; a caption marks a result in force
    Label& lblBestUpp;
    CommandButton& cmdReject;
    CommandButton& cmdZizeges;
    CommandButton& cmdAccept;
    std::array<CommandButton*, 2> saves;  // cmdSaveAnd(0), cmdSaveAnd(1): a batch's
    CommandButton& cmdCopyMas;
    UPbView& view;  // the other refinement labels and the rejection's controls
};

struct MarkingControls {
    const PictureBox& pict1;  // a press on either plot is read against its width
    Label& lblLow;
    Label& lblUpp;
    Label& lblMeasSel;
    Label& lblBLKshow;
    Label& lblBLKtolig;
    CommandButton& cmdCopySel;
    CommandButton& cmdCopyHead;
    CommandButton& cmdCopy;
    CommandButton& cmdApp;
    UPbMarkingControls* upb;       // none in the trace window
    std::function<void()> redraw;  // the window's road: draw_all, or draw_UP
};

// One press, as stored. In modes 1 and 3 an armed start-of-ablation edit
// takes it instead (refused after the first slice of the signal interval,
// the edit staying armed). With Zizz_Accept set it applies the refined
// bounds shown instead of the press: the missing one completed from the
// interval the search started from, a left press at the first and a right
// press at the last.
void mark_selection(const MarkingControls& controls, DataStore& store, Ui& ui);

}  // namespace tarvik
