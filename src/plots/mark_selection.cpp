/*
 * Turns one stored mouse press into a change of the signal or blank interval. A Marking is built
 * for each press over the window's controls, the store and the UI, and is discarded after run. run
 * takes exactly one path: a beam-start edit, the refined bounds applied, a signal bound, a blank
 * bound, or no move when other modifiers are held. Only a path that reports success resets
 * Mouse_Shift, redraws and may enable the result buttons.
 */
#include "plots/mark_selection.h"

#include <string>

#include "core/base/number_text.h"
#include "core/calc/blank_stats.h"
#include "core/calc/calc_inputs.h"
#include "core/calc/selection_stats.h"
#include "core/plots/interval_marking.h"
#include "core/plots/plot_geometry.h"
#include "core/sequence/stepping.h"
#include "core/timesel/step2_leaving.h"
#include "core/upb/out_liers.h"
#include "core/upb/refinement.h"
#include "core/upb/upb_view.h"
#include "forms/command_button.h"
#include "forms/label.h"
#include "forms/picture_box.h"

namespace tarvik {

namespace {

// Methods 1 and 3 take the U-Pb paths; redraw handles method 0 apart and redraws nothing for any
// other value.
bool upb_road(const DataStore& s) { return s.Method == 1 || s.Method == 3; }

class Marking {
public:
    Marking(const MarkingControls& c, DataStore& s, Ui& ui) : c_(c), s_(s), ui_(ui) {}

    void run() {
        if (upb_road(s_) && s_.Beam_Edit) return move_beam_start();
        // A press while a refinement result is shown but not being accepted discards it: its start
        // is restored and its labels are cleared before the press is handled.
        if (c_.upb && !s_.Zizz_Accept && refinement_shown()) {
            restore_refinement_start(s_);
            clear_refinement_display();
        }
        // Zizz_Accept takes precedence over any modifier held.
        const bool applied = s_.Zizz_Accept        ? apply_refinement()
                             : s_.Mouse_Shift == 0 ? mark_signal()
                             : s_.Mouse_Shift == 1 ? mark_blank()
                                                   : true;  // Ctrl or Alt held: no bound moves
        // A refused move leaves Mouse_Shift as stored and skips the redraw.
        if (!applied) return;
        s_.Mouse_Shift = 0;
        redraw();
        // The result buttons are enabled only once both intervals are marked, and only after the
        // redraw has refreshed what they export.
        if (intervals_marked(s_)) enable_result_buttons();
    }

private:
    double width() const { return c_.pict1.width(); }

    void move_beam_start() {
        const int slice = click_slice(s_.Mouse_X, width(), s_.Num_Slices);
        // A start after the signal's first slice is refused and Beam_Edit stays set, so the next
        // press tries again: with Sel_Start 40, slice 41 is ignored and slice 40 is taken.
        if (s_.Sel_Start && slice > *s_.Sel_Start) return;
        s_.Beam_Start = slice;
        s_.Beam_Edit = false;
        c_.redraw();
    }

    bool refinement_shown() const {
        return !c_.upb->lblBestLow.caption().empty() || !c_.upb->lblBestUpp.caption().empty();
    }

    // A left press at the refined first slice, a right one at the last; a
    // bound the search did not improve shows no caption and is taken from
    // the interval it started from.
    bool apply_refinement() {
        // With no refinement shown nothing moves; the count is refreshed and the press still
        // counts as applied.
        if (c_.upb && refinement_shown()) {
            Label& low = c_.upb->lblBestLow;
            Label& upp = c_.upb->lblBestUpp;
            if (low.caption().empty()) low.set_caption(std::to_string(s_.Zizz_Start));
            if (upp.caption().empty()) upp.set_caption(std::to_string(s_.Zizz_End));
            const auto x_of = [&](const Label& label) {
                // The slice number in the caption becomes a plot x again, the same form a real
                // press stores.
                return slice_x(read_number(label.caption()), width(), s_.Num_Slices);
            };
            s_.Mouse_X = x_of(low);
            s_.Mouse_Button = 1;
            // Mouse_X and Mouse_Button are overwritten with synthetic presses; the start moves
            // first, so the end is then checked against the new start.
            if (!move_signal_bound()) return false;
            s_.Mouse_X = x_of(upp);
            s_.Mouse_Button = 2;
            if (!move_signal_bound()) return false;
        }
        show_selection_count();
        return true;
    }

    bool mark_signal() {
        if (!move_signal_bound()) return false;
        show_selection_count();
        return true;
    }

    bool move_signal_bound() {
        const double x = s_.Mouse_X;
        if (s_.Mouse_Button == 1) {
            if (!move_bound(s_, IntervalBound::SelStart, x, width())) return false;
            c_.lblLow.set_caption(std::to_string(*s_.Sel_Start));
            // The low label ends at the line in window coordinates: the plot's left plus the press
            // in control units, minus the label's width.
            c_.lblLow.set_left(c_.pict1.left() + c_.pict1.control_x_of(x) - c_.lblLow.width());
        } else if (s_.Mouse_Button == 2) {
            if (!move_bound(s_, IntervalBound::SelEnd, x, width())) return false;
            c_.lblUpp.set_caption(std::to_string(*s_.Sel_End));
            // The upper label starts at the line, so the two labels flank the interval.
            c_.lblUpp.set_left(c_.pict1.left() + c_.pict1.control_x_of(x));
        }
        return true;
    }

    void show_selection_count() {
        count_selection(s_);
        // A half-marked interval has no count, whatever the sum of its bounds.
        if (!s_.Sel_Start || !s_.Sel_End || s_.Sel_Count <= 0) return;
        c_.lblMeasSel.set_caption(std::to_string(s_.Sel_Count));
        // The blank labels are shown only when the data carries a blank interval.
        if (blank_marked_in_data(s_)) {
            c_.lblBLKshow.set_visible(true);
            c_.lblBLKtolig.set_visible(true);
        }
    }

    bool mark_blank() {
        // Only with Blank_From_Data 1 does a press move a blank bound: a left press moves the
        // start, a right press the end, and any other button only recounts.
        if (s_.Blank_From_Data == 1) {
            const IntervalBound bound = s_.Mouse_Button == 1 ? IntervalBound::BlankStart : IntervalBound::BlankEnd;
            const bool moves = s_.Mouse_Button == 1 || s_.Mouse_Button == 2;
            if (moves && !move_bound(s_, bound, s_.Mouse_X, width())) return false;
            count_selection(s_);
            count_blank(s_);
            // The interval text changes only when the blank holds at least one slice.
            if (s_.Blank_Count > 0) c_.lblBLKtolig.set_caption(blank_interval_text(s_));
        }
        // The blank is computed whenever both its bounds exist, even when no bound moved.
        if (s_.Blank_Start && s_.Blank_End) Calc_Blank(s_, ui_);
        return true;
    }

    void redraw() {
        // The net counts are refreshed first, so Calc_Aver_Conc reads the counts of the new
        // intervals.
        if (s_.Method == 0) {
            refresh_interval_net_counts(s_);
            if (intervals_marked(s_)) Calc_Aver_Conc(s_, ui_);
            c_.redraw();
        } else if (upb_road(s_)) {
            // A half-marked interval leaves the results in force as they are.
            if (intervals_marked(s_)) end_results_in_force();
            c_.redraw();
        }
    }

    // A new interval: the rejection and a refinement result belong to the former one.
    void end_results_in_force() {
        if (c_.upb) {
            // During a sequence run the saves follow whether the current row is stored in this
            // phase.
            if (s_.Seq_Run == true) {
                // A row of the other phase's kind is never stored: its saves stay disabled.
                const bool stored = row_stored_in_phase(s_, s_.Seq_Index);
                for (CommandButton* button : c_.upb->saves) button->set_enabled(stored);
                c_.upb->cmdCopyMas.set_enabled(true);
            }
            if (s_.Reject_Outliers) end_outlier_rejection(s_, c_.upb->view);
            // The refinement can be started again, but there is nothing to accept for the new
            // interval.
            c_.upb->cmdZizeges.set_visible(true);
            c_.upb->cmdAccept.set_visible(false);
        }
        // Zizz_Pending is cleared whether or not the window has refinement controls.
        s_.Zizz_Pending = false;
        clear_refinement_display();
    }

    void clear_refinement_display() {
        if (!c_.upb) return;
        ::tarvik::clear_refinement_display(c_.upb->view);
        // The bounds the marking reads are its own controls.
        for (Label* best : {&c_.upb->lblBestLow, &c_.upb->lblBestUpp}) {
            best->set_caption("");
            best->set_visible(false);
        }
    }

    void enable_result_buttons() {
        // Only method 1 enables the copy-selection button, while the three results buttons are
        // always enabled.
        if (c_.upb) c_.upb->cmdReject.set_enabled(rejection_offered(s_));
        if (s_.Method == 1) c_.cmdCopySel.set_enabled(true);
        for (CommandButton* button : {&c_.cmdCopyHead, &c_.cmdCopy, &c_.cmdApp}) button->set_enabled(true);
    }

    const MarkingControls& c_;
    DataStore& s_;
    Ui& ui_;
};

}  // namespace

// A fresh Marking for each press; it holds references only, so nothing carries over between
// presses.
void mark_selection(const MarkingControls& controls, DataStore& store, Ui& ui) { Marking(controls, store, ui).run(); }

}  // namespace tarvik
