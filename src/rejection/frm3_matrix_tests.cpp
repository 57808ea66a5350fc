// The three tests of the matrix, each with a Show box that only colours and
// a box that rejects. Setting a box's value from code runs its click at once,
// so the tests tick and untick one another in the order written here:
// unticking a rejection withdraws the others, and one Show test at a time
// marks the grid.

#include <optional>

#include "core/base/deviation_factor.h"
#include "core/base/number_text.h"
#include "core/base/paths.h"
#include "core/base/ui.h"
#include "core/rejection/grubbs_levels.h"
#include "core/rejection/grubbs_rejection.h"
#include "core/rejection/min_max_rejection.h"
#include "core/rejection/sd_rejection.h"
#include "core/store/data_store.h"
#include "rejection/frm3_matrix.h"

namespace tarvik {

namespace {
// Shown when rejection_factor accepts no factor from the SD text box.
constexpr const char* kFactorMessage = "The entered S. D. valaue is not a positive number!";
}  // namespace

// Ticking rejects by minimum and maximum and locks every Show box, Grubbs rejection and the level
// combo. The SD rejection box stays usable, so SD rejection can be added on top. Unticking
// releases the rejection and sets the other boxes back to 0.
void frm3_Matrix::chkMinMax_Click() {
    cmdReset.set_enabled(true);
    if (chkMinMax.value() == 1) {
        min_max_reject(values(), cells_);
        chkShowMinMax.set_enabled(false);
        pictMinMax.set_visible(false);
        chkShowMinMax.set_value(0);
        set_enabled({&chkShowStDev, &chkShowGrubbs, &chkGrubbs, &comboProc}, false);
        return;
    }
    min_max_release(values(), cells_);
    chkShowMinMax.set_enabled(true);
    // When a blank file is being created, the SD Show box stays disabled.
    if (store().Create_BLK_File != 1) chkShowStDev.set_enabled(true);
    txtSD.set_enabled(true);
    chkShowStDev.set_value(0);
    chkStDev.set_value(0);
    pictStDev.set_visible(false);
    // The Grubbs controls are reset and re-enabled only for at most 100 selected slices; with
    // more, they are left as they were.
    if (store().Sel_Count < 101) {
        chkShowGrubbs.set_enabled(true);
        chkShowGrubbs.set_value(0);
        pictGrubbs.clear_picture();
        chkGrubbs.set_enabled(true);
        chkGrubbs.set_value(0);
    }
    comboProc.set_enabled(true);
}

// Only one Show test marks the grid at a time. While this box is ticked, the other two Show boxes
// are disabled and only the min-max legend is visible.
void frm3_Matrix::chkShowMinMax_Click() {
    if (chkShowMinMax.value() == 1) {
        min_max_mark(values(), cells_);
        pictMinMax.set_visible(true);
        chkShowStDev.set_enabled(false);
        pictStDev.set_visible(false);
        chkShowGrubbs.set_enabled(false);
        return;
    }
    min_max_unmark(values(), cells_);
    pictMinMax.set_visible(false);
    chkShowStDev.set_enabled(true);
    if (store().Sel_Count < 101) chkShowGrubbs.set_enabled(true);
}

// Ticking first validates the factor text. If validation fails, the last accepted factor is
// restored and the box is unticked, and that untick runs this method again through its release
// branch.
void frm3_Matrix::chkStDev_Click() {
    cmdReset.set_enabled(true);
    if (chkStDev.value() == 1) {
        const std::optional<double> factor = rejection_factor(txtSD.text());
        if (!factor) {
            show_warning(ui(), kFactorMessage);
            // sd_factor_in_force_ holds the text of the last factor that was accepted, so a
            // rejected entry cannot stay in the box.
            txtSD.set_text(sd_factor_in_force_);
            // While loading, the window is not shown yet to take the focus.
            if (!loading_) txtSD.set_focus();
            chkStDev.set_value(0);
            return;
        }
        // The box is rewritten in general number form before being stored. This makes the stored
        // text match the factor actually used.
        txtSD.set_text(general_number_text(*factor));
        sd_factor_in_force_ = txtSD.text();
        // The factor is locked while its rejection holds, and every Show box is disabled with it.
        txtSD.set_enabled(false);
        sd_reject(values(), cells_, *factor);
        chkShowMinMax.set_enabled(false);
        chkShowStDev.set_enabled(false);
        chkShowGrubbs.set_enabled(false);
        chkShowGrubbs.set_value(0);
        pictGrubbs.clear_picture();
        return;
    }
    // Unticking SD releases its rejection and also unticks min-max and, for at most 100 slices,
    // Grubbs.
    sd_release(values(), cells_);
    chkShowMinMax.set_enabled(true);
    chkShowMinMax.set_value(0);
    chkMinMax.set_value(0);
    chkShowStDev.set_enabled(true);
    txtSD.set_enabled(true);
    chkShowStDev.set_value(0);
    pictStDev.set_visible(false);
    if (store().Sel_Count < 101) {
        chkShowGrubbs.set_enabled(true);
        chkShowGrubbs.set_value(0);
        chkGrubbs.set_enabled(true);
        chkGrubbs.set_value(0);
    }
}

void frm3_Matrix::chkShowStDev_Click() {
    if (chkShowStDev.value() == 1) {
        sd_mark(values(), cells_);
        pictMinMax.set_visible(false);
        chkShowMinMax.set_enabled(false);
        pictStDev.set_visible(true);
        chkShowGrubbs.set_enabled(false);
        return;
    }
    sd_unmark(values(), cells_);
    chkShowMinMax.set_enabled(true);
    pictStDev.set_visible(false);
    if (store().Sel_Count < 101) chkShowGrubbs.set_enabled(true);
}

// take_grubbs_level runs before either branch. The rejection below then reads Grubbs_Prob from the
// store just after it.
void frm3_Matrix::chkGrubbs_Click() {
    cmdReset.set_enabled(true);
    take_grubbs_level();
    if (chkGrubbs.value() == 1) {
        grubbs_reject(values(), cells_, store().Grubbs_Prob);
        // While Grubbs rejects, every Show box and the level combo are locked, but the min-max and
        // SD rejection boxes are not.
        set_enabled({&chkShowMinMax, &chkShowStDev, &chkShowGrubbs, &comboProc}, false);
        return;
    }
    // Unticking Grubbs releases its rejection and unticks the min-max and SD rejections as well.
    grubbs_release(values(), cells_);
    chkShowMinMax.set_enabled(true);
    chkShowMinMax.set_value(0);
    chkMinMax.set_value(0);
    chkShowStDev.set_enabled(true);
    chkShowStDev.set_value(0);
    txtSD.set_enabled(true);
    pictStDev.set_visible(false);
    chkStDev.set_value(0);
    chkShowGrubbs.set_enabled(true);
    chkShowGrubbs.set_value(0);
    pictGrubbs.clear_picture();
    chkGrubbs.set_enabled(true);
    comboProc.set_enabled(true);
}

void frm3_Matrix::chkShowGrubbs_Click() {
    if (chkShowGrubbs.value() == 1) {
        // A legend file that is missing leaves the legend empty.
        const std::string legend = grubbs_legend_file(store().Sel_Count);
        if (!legend.empty()) pictGrubbs.load_picture(join_path(store().Prog_Dir, legend));
        grubbs_mark(values(), cells_);
        pictMinMax.set_visible(false);
        chkShowMinMax.set_enabled(false);
        chkShowStDev.set_enabled(false);
        pictStDev.set_visible(false);
        return;
    }
    // The legend is cleared before the marks are removed, and the min-max Show box is unticked as
    // well.
    pictGrubbs.clear_picture();
    grubbs_unmark(values(), cells_);
    chkShowMinMax.set_enabled(true);
    chkShowMinMax.set_value(0);
    pictMinMax.set_visible(false);
    chkShowStDev.set_enabled(true);
}

}  // namespace tarvik
