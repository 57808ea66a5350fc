// The U-Pb Step 2 window as the user sees it: on the start kit's zircon
// before and after marking, in a batch and in mode 3. Checked whole, every
// item of the refinement lists whole once chosen; each state is saved as a
// picture (in the build's picture folder) to be looked at.

#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <filesystem>

#include "core/support/skip_unless_ci.h"
#include "forms/host_fonts.h"
#include "layout/step2_rules.h"
#include "upb_window_fixture.h"

namespace tarvik {
namespace {

// A list shows its choice in its box: each item, once chosen, whole there.
void expect_every_item_fits(const QComboBox& combo, const std::string& where) {
    if (!testing::host_fonts_measure_text()) return;
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    for (int k = 0; k < combo.count(); ++k) {
        const QString text = combo.itemText(k);
        const QSize box = combo.style()->sizeFromContents(
            QStyle::CT_ComboBox, &option, QSize(combo.fontMetrics().horizontalAdvance(text), combo.fontMetrics().height()),
            &combo);
        EXPECT_LE(box.width(), combo.width()) << where << ": \"" << text.toStdString() << "\" is cut";
    }
}

class UPbWindowLayout : public testing::UPbWindowTest {
protected:
    void check(frm2_UP& w, const std::string& state) {
        settle();
        const std::string name = "frm2_UP " + state;
        // Laid out lower than designed, the diagram's caption meets the frame
        // and the bar above it by their last pixel rows.
        testing::LayoutRules rules = testing::upb_step2_rules(w);
        rules.may_overlap.push_back({w.Frame2.widget(), w.lblXY.widget(), testing::bottom_rows(*w.Frame2.widget(), 3)});
        rules.may_overlap.push_back(
            {w.VScroll2.widget(), w.lblXY.widget(), testing::bottom_rows(*w.VScroll2.widget(), 2)});
        testing::expect_whole_layout(w, name, rules);
        for (const ComboBox* list : {&w.comboBzz, &w.Combo7, &w.Combo8})
            expect_every_item_fits(*static_cast<const QComboBox*>(list->widget()), name);
        save_picture(w, "upb-step2-" + state);
    }
};

TEST_F(UPbWindowLayout, ZirconBeforeAndAfterMarking) {
    frm2_UP& w = open_upb(zircon());
    check(w, "zircon-new");
    mark(w, 5, 40, 50, 190);
    reactivate(w);
    check(w, "zircon-marked");
}

TEST_F(UPbWindowLayout, ZirconLaidOutLarge) {
    frm2_UP& w = open_upb(zircon());
    mark(w, 5, 40, 50, 190);
    store->Resize_State = ResizeState::NotMaximized;
    w.set_width(15000);
    w.set_height(11000);
    settle();
    ASSERT_EQ(w.cmdNext.left(), 13650);
    reactivate(w);
    // Laid out by its outer height, the results panel ends at the client's
    // foot, its empty foot given up, its scroll bar in sight.
    check(w, "zircon-15000x11000");
}

TEST_F(UPbWindowLayout, TheRealExportOf91500MarkedAndInABatch) {
    const std::filesystem::path path = std::filesystem::path(TARVIK_REALDATA_DIR) / "agilent_cps_2015_91500_spot9.csv";
    if (!std::filesystem::exists(path)) TARVIK_SKIP_UNLESS_CI("the real exports are not on this host");
    frm2_UP& w = open_upb(path.string());
    mark(w, 5, 45, 60, 140);
    reactivate(w);
    check(w, "91500-marked");

    store->Seq_Run = true;
    store->Master_State = 2;
    store->Seq_Index = 3;
    store->Num_Files = 12;
    store->Num_Std = 5;
    store->Num_Std_Done = 5;
    store->Master_Name = "2015-zircons.msf";
    store->master(3, 2) = "Std";
    reactivate(w);
    check(w, "91500-batch");
}

TEST_F(UPbWindowLayout, ModeThree) {
    frm2_UP& w = open_drom();
    mark(w, 1, 2, 3, 5);
    reactivate(w);
    check(w, "drom");
}

}  // namespace
}  // namespace tarvik
