/*
 * Leaves Step 2 for the rejection matrix or, when a noisy blank is taken as a blank file, for the
 * settings window. Both paths unload the window as their last step. A refused check shows its
 * warning and keeps the window open.
 */
#include "timesel/step2_next.h"

#include "core/base/ui.h"
#include "core/calc/blank_stats.h"
#include "core/store/data_store.h"
#include "core/timesel/step2_leaving.h"
#include "forms/form.h"
#include "forms/picture_box.h"
#include "common/navigator.h"

namespace tarvik {

namespace {

bool noisy_blank_taken_for_blank_file(Program& program) {
    const MsgAnswer answer = program.ui.message_box({noisy_blank_question(program.store.Noisy_Blank_Count),
                                                     MsgButtons::YesNo, MsgIcon::Question, "", 2});
    return answer == MsgAnswer::Yes;
}

}  // namespace

void Step2_Next(Program& program, Form& window, PictureBox& pict1, PictureBox& pict2) {
    DataStore& s = program.store;
    if (const auto refusal = next_step_refusal(s)) {
        show_warning(program.ui, refusal->text);
        if (refusal->focus_signal_plot) pict1.set_focus();
        return;
    }
    // Both bounds are inclusive: Sel_Start 10 and Sel_End 25 give 16 slices, all counted as kept
    // at first.
    s.Sel_Count = *s.Sel_End - *s.Sel_Start + 1;
    s.Kept_Count = s.Sel_Count;
    // Only a blank computed here from this file's data can be called noisy.
    const bool blank_computed = blank_marked_in_data(s) && Calc_Blank(s, program.ui);

    if (blank_computed && offers_noisy_blank_test(s)) {
        if (noisy_blank_taken_for_blank_file(program)) {
            take_blank_as_signal(s);
            pict1.canvas().cls();
            pict2.canvas().cls();
            program.navigator.show_settings_window_for_blank_file();
            window.unload();
            return;
        }
        // Declining resets the noisy count and continues on the normal path.
        s.Noisy_Blank_Count = 0;
    }

    Store_Former_Selection(s);
    program.navigator.show_rejection_matrix();
    window.unload();
}

}  // namespace tarvik
