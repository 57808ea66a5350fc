// The outlier frame of frm2_UP and the slider of slices per point: the
// factor box, the reject/restore button and the binning that a rejection
// never shares the plot with.

#include <string>

#include "core/base/number_text.h"
#include "core/calc/calc_inputs.h"
#include "core/store/data_store.h"
#include "core/upb/out_liers.h"
#include "timesel/frm2_up.h"
#include "timesel/frm2_up_view.h"

namespace tarvik {

namespace {
constexpr int kEnterKey = 13;
}  // namespace

void frm2_UP::end_rejection() { end_outlier_rejection(store(), view()); }

// Judged before the message shows, whose focus change would judge it again.
// A refused factor leaves the box: it shows the factor the test runs at.
bool frm2_UP::check_outlier_factor() {
    sd_text_checked_ = txtSD.text();
    const bool first_factor = !rejection_offered(store());
    if (accept_outlier_factor(store(), ui(), sd_text_checked_)) {
        // The first factor in force offers what waited for one.
        if (first_factor) {
            chkShowSD.set_enabled(true);
            cmdReject.set_enabled(chkShowSD.value() == 1 && rejection_allowed(store()));
        }
        return true;
    }
    txtSD.set_text(outlier_factor_text(store()));
    sd_text_checked_ = txtSD.text();
    txtSD.set_focus();
    return false;
}

void frm2_UP::txtSD_KeyPress(int& key_ascii) {
    if (key_ascii == kEnterKey && check_outlier_factor()) draw_UPratio();
}

// Leaving only validates, and a text already judged (on Enter, or put in by
// the set-up) is not judged again.
void frm2_UP::txtSD_LostFocus() {
    if (txtSD.text() != sd_text_checked_) check_outlier_factor();
}

void frm2_UP::cmdReject_Click() {
    DataStore& s = store();
    // Any press on the signal plot enables the button; it acts only on
    // statistics of both marked intervals.
    if (!rejection_allowed(s)) return;
    if (s.Reject_Outliers) {
        end_rejection();
    } else {
        lblFusion.set_caption("1");
        VScroll2.set_value(1);
        start_outlier_rejection(s, view());
    }
    draw_UPratio();
}

void frm2_UP::VScroll2_Change() {
    DataStore& s = store();
    // Refused before both intervals are marked: the slider goes back to the
    // slices per point that the plot shows.
    if (!intervals_marked(s)) {
        VScroll2.set_value(static_cast<int>(read_number(lblFusion.caption())));
        return;
    }
    const int per_point = VScroll2.value();
    lblFusion.set_caption(std::to_string(per_point));
    if (s.Method != 1 && s.Method != 3) return;
    if (per_point >= 2) end_rejection();
    draw_XY();
    draw_UPratio();
}

}  // namespace tarvik
