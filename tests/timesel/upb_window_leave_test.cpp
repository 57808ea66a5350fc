// The U-Pb Step 2 window: its layout on the worked example, Browse ... with
// the outcomes of Step 1's road, and the double clicks that show the
// average concentrations.

#include <QApplication>
#include <QMouseEvent>

#include "output/frm_aver_conc.h"
#include "setup/frm_hg_isot.h"
#include "setup/frm_missing_upb.h"
#include "height_read_by_the_rules.h"
#include "timesel/frm2_time.h"
#include "upb_window_fixture.h"

namespace tarvik {
namespace {

// Tolerance for EXPECT_NEAR, so a measured height may differ from the designed one by up to one
// pixel's worth in the window's units.
constexpr double kPixel = 15;  // heights of whole pixels

class UPbWindowLeave : public testing::UPbWindowTest {
protected:
    // A U-Pb export of six slices with these isotopes.
    std::string upb_file(const std::string& name, const std::vector<std::string>& isotopes) {
        return data_file(name, csv_export(isotopes));
    }

    // The reply is queued before the click because the click opens the file dialog and takes the
    // queued path as its answer; an empty path stands for Cancel. settle() lets the load and any
    // swap of windows finish before the caller checks anything.
    void browse(frm2_UP& w, const std::string& path) {
        ui.queue_path(path);
        w.cmdNewFile.click();
        settle();
    }

    // Sends a lone double-click event straight to the widget, with no press or release before it,
    // so only the double-click handler sees it; the global position is mapped from `at` so both
    // positions name the same point.
    static void double_click(QWidget* widget, QPoint at) {
        QMouseEvent dbl(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
        QApplication::sendEvent(widget, &dbl);
    }

    // The full isotope set; the tests below drop U235 and U238 from it or put mercury isotopes in
    // front of it.
    const std::vector<std::string> kUPb{"Pb204", "Pb206", "Pb207", "Pb208", "Th232", "U238"};
};

TEST_F(UPbWindowLeave, TheWorkedExampleOnTheUPbRoad) {
    frm2_UP& w = open_upb(zircon());
    mark(w, 5, 40, 50, 190);
    store->Resize_State = ResizeState::NotMaximized;
    store->Former_X1 = 11;
    store->Former_X2 = 22;
    // Recorded before the resize, so the test can show that the resize leaves the exaggeration
    // scroll bar's value alone.
    const int exaggeration = w.VScroll3.value();
    w.VScroll1.set_value(30);
    w.set_width(15000);
    w.set_height(11000);
    settle();
    ASSERT_EQ(w.width(), 15000);
    const double h = testing::height_read_by_the_rules(w);
    // The total height can only be checked where the host's fonts measure text; the positions
    // below are checked against the height as it was read.
    if (testing::host_fonts_measure_text()) {
        ASSERT_NEAR(h, 11000, kPixel);
        EXPECT_NEAR(w.pict1.height(), 3100, kPixel);
    }
    EXPECT_EQ(w.cmdNext.left(), 13650);
    EXPECT_EQ(w.cmdSett.left(), 13650);
    EXPECT_EQ(w.cmdBack.left(), 12690);
    EXPECT_EQ(w.cmdExit.left(), 11970);
    EXPECT_EQ(w.pictRightSide.left(), 13245);
    EXPECT_EQ(w.pictSeq.left(), 11085);
    EXPECT_EQ(w.pictResults.top(), h - 3700);
    EXPECT_EQ(w.pict1.width(), 9945);
    EXPECT_EQ(w.pict2.width(), 9945);
    EXPECT_EQ(w.VScroll1.left(), 13065);
    EXPECT_EQ(w.VScroll1.value(), 1);
    // The two plots share what is left of the height: at h = 11000 this is (11000 - 4800) / 2 =
    // 3100, the height checked above.
    EXPECT_EQ(w.pict1.height(), (h - 4800) / 2);
    // At h = 11000: 720 + 3100 + 375 = 4195.
    EXPECT_EQ(w.pict2.top(), 720 + w.pict1.height() + 375);
    EXPECT_EQ(w.lblRatios.top(), w.pict2.top() - 120);
    EXPECT_EQ(w.VScroll3.left(), 13055);
    EXPECT_EQ(w.VScroll3.value(), exaggeration);
    EXPECT_EQ(w.pict3.top(), h - 3360);
    EXPECT_EQ(w.lblXY.top(), h - 3600);
    // 3495 above the diagram the refinement frame would lie on the foot of
    // "Rough concordance"; it stands under that frame as designed, and the
    // diagram choice keeps its distance under it.
    EXPECT_LT(w.pict3.top() - 3495, w.Frame1.top() + w.Frame1.height());
    EXPECT_EQ(w.FrameBzzz.top(), w.Frame1.top() + w.Frame1.height() + 60);
    EXPECT_EQ(w.Frame2.top(), w.FrameBzzz.top() + 1980);
    EXPECT_EQ(w.pictSeq.top(), h - 3640);
    // The marks are slice numbers from mark(w, 5, 40, 50, 190), and their x positions are worked
    // out again for the new plot width: slice 50 of Num_Slices scaled to 9945. Former_X1 and
    // Former_X2 keep the values set before the resize.
    EXPECT_DOUBLE_EQ(store->Sel_X1, 50.0 / store->Num_Slices * 9945);
    EXPECT_DOUBLE_EQ(store->Blk_X2, 40.0 / store->Num_Slices * 9945);
    EXPECT_EQ(store->Former_X1, 11);
    EXPECT_EQ(store->Former_X2, 22);
}

TEST_F(UPbWindowLeave, BrowseCancelledChangesNothing) {
    frm2_UP& w = open_upb(zircon());
    const std::string file = store->Data_File;
    browse(w, "");
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(store->Data_File, file);
    // Two requests: the first from opening the window through Step 1, the second from Browse.
    ASSERT_EQ(ui.dialogs().size(), 2u);
    const FileDialogRequest& dialog = ui.dialogs().back();
    EXPECT_EQ(dialog.filter, ui.dialogs().front().filter);  // Step 1's filter
    EXPECT_EQ(dialog.filter_index, 5);
    EXPECT_EQ(dialog.start_folder, "");
}

TEST_F(UPbWindowLeave, BrowseWithoutU238ShowsTheMissingIsotopes) {
    frm2_UP& w = open_upb(zircon());
    browse(w, upb_file("no-u.csv", {"Pb204", "Pb206", "Pb207", "Pb208", "Th232"}));
    EXPECT_FALSE(forms.is_loaded<frm2_UP>());
    EXPECT_FALSE(forms.is_loaded<frm2_Time>());
    ASSERT_TRUE(forms.is_loaded<frm_Missing_UPb>());
    EXPECT_TRUE(forms.get<frm_Missing_UPb>().visible());
    // The file has neither uranium isotope, so both are listed; neither Step 2 window is left
    // loaded.
    EXPECT_EQ(forms.get<frm_Missing_UPb>().lblLista.caption(), "  U235  U238");
}

TEST_F(UPbWindowLeave, SeveralMercuryIsotopesAskInModeOne) {
    std::vector<std::string> with_hg = kUPb;
    with_hg.insert(with_hg.begin(), {"Hg198", "Hg202"});
    frm2_UP& w = open_upb(zircon());
    browse(w, upb_file("hg.csv", with_hg));
    EXPECT_FALSE(forms.is_loaded<frm2_UP>());
    ASSERT_TRUE(forms.is_loaded<frm_Hg_isot>());
    EXPECT_TRUE(forms.get<frm_Hg_isot>().visible());
    // In mode one, several mercury isotopes hand over to the question window before any Step 2 is
    // loaded again.
    EXPECT_EQ(store->Fresh_Load, 0);
}

TEST_F(UPbWindowLeave, SeveralMercuryIsotopesAskNothingInModeThree) {
    frm2_UP& w = open_drom();
    browse(w, upb_file("drom-hg.csv", {"Hg198", "Hg202", "ThO248", "UO254", "Zr91", "Ca43", "Sm147", "Pt195",
                                        "Pt198", "U238", "Th230", "Th232", "U233", "U235"}));
    EXPECT_FALSE(forms.is_loaded<frm_Hg_isot>());
    ASSERT_TRUE(forms.is_loaded<frm2_UP>());
    // Mode three asks nothing and loads a new Step 2 window on the new file.
    EXPECT_NE(&forms.get<frm2_UP>(), &w);
    EXPECT_EQ(store->Data_File, "drom-hg.csv");
}

TEST_F(UPbWindowLeave, AFailedLoadGoesBackToStepOneWithoutData) {
    // A pointer, not a reference, because each failed load unloads the window and the end of the
    // loop opens a fresh one for the next path.
    frm2_UP* w = &open_upb(zircon());
    // A file that holds no table, and a name no reader takes.
    for (const std::string& path : {data_file("broken.csv", "no table here\r\n"),
                                    data_file("table.dat", csv_export(kUPb))}) {
        SCOPED_TRACE(path);
        const std::size_t before = ui.messages().size();
        browse(*w, path);
        ASSERT_EQ(ui.messages().size(), before + 1);
        EXPECT_TRUE(ui.messages().back().request.text.starts_with("Error occurred while trying to load file: "));
        EXPECT_FALSE(forms.is_loaded<frm2_UP>());
        ASSERT_TRUE(forms.is_loaded<frm1_Settings>());
        frm1_Settings& step1 = forms.get<frm1_Settings>();
        EXPECT_TRUE(step1.visible());
        // A failed load clears the file name and the slice count and disables Step 1's OK, so
        // nothing of the old data is carried on.
        EXPECT_EQ(store->Data_File, "");
        EXPECT_EQ(store->Num_Slices, 0);
        EXPECT_FALSE(step1.cmdOK1.enabled());

        ui.queue_path(zircon());
        step1.cmdChooseUP.click();
        settle();
        ASSERT_TRUE(forms.is_loaded<frm2_UP>());
        w = &forms.get<frm2_UP>();
    }
}

TEST_F(UPbWindowLeave, AGoodFileReloadsTheWindowOnTheNewData) {
    frm2_UP& w = open_upb(zircon());
    const frm2_UP* old = &w;
    browse(w, upb_file("next.csv", kUPb));
    ASSERT_TRUE(forms.is_loaded<frm2_UP>());
    frm2_UP& reloaded = forms.get<frm2_UP>();
    EXPECT_NE(&reloaded, old);
    EXPECT_TRUE(reloaded.visible());
    EXPECT_EQ(store->Data_File, "next.csv");
    // Six, the number of slices csv_export writes.
    EXPECT_EQ(store->Num_Slices, 6);
    EXPECT_EQ(reloaded.lblmicsoda.caption(), "  next.csv  ");
    EXPECT_TRUE(store->Hg_Choice_Done);
    EXPECT_EQ(store->Blank_From_Data, 1);
    EXPECT_FALSE(quit);
}

TEST_F(UPbWindowLeave, DoubleClicksNeedBothSignalBounds) {
    frm2_UP& w = open_upb(zircon());
    // Only the start of the signal is set, so a double click does nothing and no message is shown.
    store->Sel_Start = 50;
    store->Sel_Count = 1;
    double_click(w.pictRightSide.widget(), QPoint(2, 2));
    settle();
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_FALSE(forms.is_loaded<frm_AverConc>());

    // Both signal bounds, no blank: the chain stops at the blank, nothing shown.
    store->Sel_End = 190;
    // 141 slices, from 50 through 190 inclusive (190 - 50 + 1).
    store->Sel_Count = 141;
    double_click(w.pictRightSide.widget(), QPoint(2, 2));
    settle();
    EXPECT_EQ(ui.message_texts(), std::vector<std::string>{"The selected blank interval is too short."});
    EXPECT_FALSE(forms.is_loaded<frm_AverConc>());

    mark(w, 5, 40, 50, 190);
    QWidget* client = w.client_widget();
    const QPoint free_spot(150, 20);
    // Checked first so the double click lands on the client itself and not on a child control.
    ASSERT_EQ(client->childAt(free_spot), nullptr);
    double_click(client, free_spot);
    settle();
    EXPECT_TRUE(forms.is_loaded<frm_AverConc>());
    EXPECT_TRUE(w.visible());
}

}  // namespace
}  // namespace tarvik
