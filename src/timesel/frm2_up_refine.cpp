// The selection refinement of frm2_UP: "Bzzz" searches the bounds around the
// signal interval, "Accept" applies the best ones through an acceptance run
// of the marking; a new file, or another criterion chosen, shows no result.

#include "core/calc/calc_inputs.h"
#include "core/store/data_store.h"
#include "core/upb/out_liers.h"
#include "core/upb/refinement.h"
#include "forms/busy_pointer.h"
#include "plots/plot_marks.h"
#include "timesel/frm2_up.h"
#include "timesel/frm2_up_view.h"

namespace tarvik {

void frm2_UP::cmdZizeges_Click() {
    DataStore& s = store();
    lblFusion.set_caption("1");
    VScroll2.set_value(1);
    const BusyPointer busy;

    // The search scores every slice of the interval: no rejection while it runs.
    if (s.Kept_Count < s.Sel_Count) {
        end_outlier_rejection(s, view());
        draw_XY();
        draw_UPratio();
    }
    cmdReject.set_enabled(false);
    lblBestLow.set_caption("");
    lblBestUpp.set_caption("");

    const RefinementOutcome outcome = ziz_Manager_UP(s, view(), ui(), txtZizzRange.text(), comboBzz.list_index());
    searched_for_ = outcome.criterion;
    // A refused range leaves the box: it shows the range of the last search.
    if (outcome.refused)
        txtZizzRange.set_text(range_in_force_);
    else
        range_in_force_ = txtZizzRange.text();
    cmdAccept.set_visible(true);
    cmdZizeges.set_visible(false);

    if (!outcome.best) {
        show_no_improvement(s, view());
        cmdAccept.set_visible(false);
        cmdReject.set_enabled(rejection_offered(s));
        return;
    }
    place_best_bounds();
    if (s.setBzz_Prompt.num() == 1.0) {
        cmdReject.set_enabled(rejection_offered(s));
        cmdAccept.set_visible(false);
        accept_refinement();
    }
}

void frm2_UP::cmdAccept_Click() {
    cmdReject.set_enabled(rejection_offered(store()));
    cmdAccept.set_visible(false);
    accept_refinement();
    store().Zizz_Pending = false;
    cmdZizeges.set_visible(true);
}

void frm2_UP::drop_result_of_another_criterion() {
    DataStore& s = store();
    if (!s.Zizz_Pending || searched_for_ == refinement_criterion(s)) return;
    s.Zizz_Pending = false;
    clear_refinement();
    cmdReject.set_enabled(rejection_offered(s));
}

void frm2_UP::accept_refinement() {
    DataStore& s = store();
    // An armed start-of-ablation edit ends first: else the marking would take
    // the acceptance for its click and apply nothing, or move Beam_Start.
    s.Beam_Edit = false;
    s.Zizz_Accept = true;
    mark_selection();
    s.Zizz_Accept = false;
}

// The best bounds beside the current ones: the first to the left of lblLow,
// the last to the right of lblUpp. Near the ends of the plot, where the
// neighbouring panels begin, they take the nearest free place of the strip.
void frm2_UP::place_best_bounds() {
    const Span strip = bound_label_strip(pict1, lblLow);
    lblBestLow.set_top(lblLow.top());
    place_in_strip(lblBestLow, lblLow.left() - lblBestLow.width(), strip, {&lblLow, &lblUpp});
    lblBestUpp.set_top(lblUpp.top());
    place_in_strip(lblBestUpp, lblUpp.left() + lblUpp.width(), strip, {&lblLow, &lblUpp, &lblBestLow});
    place_result_title(lblIIS(2), TitleEnd::Left, pict2, {&lblLow, &lblUpp, &lblBestLow, &lblBestUpp});
}

void frm2_UP::clear_refinement() {
    clear_refinement_display(view());
    cmdAccept.set_visible(false);
    cmdZizeges.set_visible(intervals_marked(store()));
}

}  // namespace tarvik
