// The U-Pb Step 2 window as the user sees it: on the start kit's zircon
// before and after marking, in a batch and in mode 3. Every visible control
// inside its container, none over another, every caption whole; each state
// is saved as a picture (in the build's picture folder) to be looked at.

#include <QComboBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>
#include <filesystem>

#include "core/support/skip_unless_ci.h"
#include "forms/host_fonts.h"
#include "forms/layout_check.h"
#include "upb_window_fixture.h"

namespace tarvik {
namespace {

// An empty label draws nothing, wherever its bound puts it.
bool shows_nothing(const QWidget& control) {
    const auto* label = qobject_cast<const QLabel*>(&control);
    return label && label->text().isEmpty() && label->pixmap().isNull();
}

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
        // By design the zoom bars cover the last pixel column of their
        // plots, the results panel meets its neighbours above by a pixel (in
        // mode 3 the refinement frame too), as the diagram's title meets the
        // diagram, and the sequence panel lies over the lower part of the
        // right-hand panel. The results panel stands clear of the diagram and
        // the sequence panel.
        // Laid out, the zoom bars reach 20 twips under the right-hand panel, and
        // the refinement frame and the diagram's caption, anchored to the bottom
        // edge, meet the frames that stay above them.
        const testing::AllowedOverlaps allowed = {{w.VScroll1.widget(), w.pictRightSide.widget()},
                                                  {w.VScroll3.widget(), w.pictRightSide.widget()},
                                                  {w.FrameBzzz.widget(), w.Frame1.widget()},
                                                  {w.lblXY.widget(), w.Frame2.widget()},
                                                  {w.lblXY.widget(), w.VScroll2.widget()},
                                                  {w.VScroll1.widget(), w.pict1.widget()},
                                                  {w.VScroll3.widget(), w.pict2.widget()},
                                                  {w.pictResults.widget(), w.pict2.widget()},
                                                  {w.pictResults.widget(), w.VScroll3.widget()},
                                                  {w.lblXY.widget(), w.pict3.widget()},
                                                  {w.pictResults.widget(), w.FrameBzzz.widget()},
                                                  {w.pictSeq.widget(), w.pictRightSide.widget()}};
        const QWidget& client = *w.client_widget();
        std::vector<const QWidget*> shown;
        for (const QWidget* child : client.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->isHidden() && !shows_nothing(*child)) shown.push_back(child);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const QRect r = shown[i]->geometry();
            // The right-hand panel runs past the right edge until the window is first laid out.
            if (shown[i] != w.pictRightSide.widget()) {
                EXPECT_TRUE(client.rect().contains(r)) << name << " control at " << r.x() << "," << r.y();
            }
            testing::expect_caption_fits(shown[i], name);
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                if (allowed.count({shown[i], shown[j]}) || allowed.count({shown[j], shown[i]})) continue;
                EXPECT_FALSE(r.intersects(shown[j]->geometry()))
                    << name << ": controls at " << r.x() << "," << r.y() << " and " << shown[j]->x() << ","
                    << shown[j]->y() << " overlap";
            }
            if (!shown[i]->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty())
                testing::expect_tidy_tree(*shown[i],
                                          name + " > " + std::to_string(r.x()) + "," + std::to_string(r.y()));
        }
        const double visible_width = w.scale_width() - w.pictRightSide.left();
        for (const QWidget* child : w.pictRightSide.widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isHidden()) {
                EXPECT_LE(child->geometry().right(), to_pixels(visible_width)) << name;
            }
        }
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
