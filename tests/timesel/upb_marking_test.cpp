// The mouse, the start-of-ablation label and the scale controls of the U-Pb
// Step 2 window, worked as the user works them; and the real 91500 export
// marked by presses.

#include <filesystem>
#include <vector>

#include "core/plots/nice_scale.h"
#include "core/plots/upb_signal_axis.h"
#include "core/support/skip_unless_ci.h"
#include "forms/host_fonts.h"
#include "forms/window_layout_check.h"
#include "plot_pixels.h"
#include "plot_press.h"
#include "timesel/step2_mouse.h"
#include "upb_window_fixture.h"

namespace tarvik {
namespace {

using testing::press;

class UPbMarking : public testing::UPbWindowTest {};

TEST_F(UPbMarking, APressBeforeAnyDrawingOnlyShowsTheMessageAndOffersTheRejection) {
    frm2_UP& w = open_upb(zircon());
    store->Plot_Drawn = 0;
    store->Mouse_X = 77;
    w.cmdReject.set_enabled(false);
    press_at(w.pict1, 50, Qt::LeftButton);
    EXPECT_EQ(ui.message_texts(), std::vector<std::string>{kSelectIsotopesFirst});
    EXPECT_TRUE(w.cmdReject.enabled());
    EXPECT_EQ(store->Mouse_X, 77);
    EXPECT_FALSE(store->Sel_Start);
}

TEST_F(UPbMarking, TheZirconMarkedByPressesGetsItsResults) {
    frm2_UP& w = open_upb(zircon());
    w.VScroll1.set_value(40);
    w.VScroll3.set_value(12);
    mark_by_presses(w, 5, 40, 50, 190);
    EXPECT_EQ(store->Blank_Start, 5);
    EXPECT_EQ(store->Blank_End, 40);
    EXPECT_EQ(store->Sel_Start, 50);
    EXPECT_EQ(store->Sel_End, 190);
    EXPECT_EQ(w.lblMeasSel.caption(), "141");
    EXPECT_EQ(w.lblBLKtolig.caption(), "5 - 40");
    EXPECT_TRUE(store->Mean_68);
    EXPECT_EQ(store->Fresh_Load, 0);
    for (CommandButton* b : {&w.cmdReject, &w.cmdCopySel, &w.cmdCopyHead, &w.cmdCopy, &w.cmdApp})
        EXPECT_TRUE(b->enabled()) << b->caption();
    EXPECT_FALSE(w.cmdSaveAnd(1).enabled());  // not a batch
    // The release returns the upper bar only.
    EXPECT_EQ(w.VScroll1.value(), 1);
    EXPECT_EQ(w.VScroll3.value(), 12);
    EXPECT_EQ(store->Ratio_Zoom, 20);  // moved before both intervals: not taken
    EXPECT_TRUE(w.lblBeam_St.visible());
    EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();
}

// "Selected:" counts a whole signal interval only: the blank's bounds, or
// one signal bound, leave no count.
TEST_F(UPbMarking, TheSelectionCountWaitsForBothSignalBounds) {
    frm2_UP& w = open_upb(zircon());
    press_at(w.pict1, 5, Qt::LeftButton, Qt::ShiftModifier);
    press_at(w.pict1, 40, Qt::RightButton, Qt::ShiftModifier);
    EXPECT_EQ(w.lblMeasSel.caption(), "");
    press_at(w.pict1, 190, Qt::RightButton);
    EXPECT_EQ(w.lblMeasSel.caption(), "");
    press_at(w.pict1, 50, Qt::LeftButton);
    EXPECT_EQ(w.lblMeasSel.caption(), "141");
}

// Tera-Wasserburg chosen: the diagram's captions say so before its first drawing.
TEST_F(UPbMarking, TheConcordiaCaptionsNameTheChosenProjectionFromTheStart) {
    frm2_UP& w = open_upb(zircon(), [this] { store->setConcordia = 1; });
    EXPECT_TRUE(w.pict3.canvas().commands().empty());
    EXPECT_EQ(w.lblRizsa(12).caption(), "Y: 207/206");
    EXPECT_EQ(w.lblRizsa(13).caption(), "X: 238/206");
}

TEST_F(UPbMarking, TheStartOfAblationLabelArmsAnEditThatThePlotsTake) {
    // The label is pressed where its caption stands, measured in the host's fonts.
    TARVIK_SKIP_WITHOUT_HOST_FONTS();
    frm2_UP& w = open_upb(zircon());
    mark_by_presses(w, 5, 40, 50, 190);
    ASSERT_TRUE(w.lblBeam_St.visible());
    press(w.lblBeam_St, 100);
    EXPECT_EQ(w.lblBeam_St.caption(), kBeamEditPrompt);
    EXPECT_EQ(std::string(kBeamEditPrompt).size(), 51u);
    // On one line, whole within the plot.
    testing::expect_caption_whole(w.lblBeam_St, "the prompt");
    EXPECT_LE(w.lblBeam_St.height(), 255);
    EXPECT_LE(w.lblBeam_St.left() + w.lblBeam_St.width(), w.pict1.width());
    EXPECT_TRUE(store->Beam_Edit);
    press_at(w.pict1, 60, Qt::LeftButton);  // after the first slice: refused
    EXPECT_TRUE(store->Beam_Edit);
    EXPECT_EQ(w.lblBeam_St.caption(), kBeamEditPrompt);
    press_at(w.pict2, 30, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_FALSE(store->Beam_Edit);
    EXPECT_EQ(store->Beam_Start, 30);
    EXPECT_EQ(store->Blank_Start, 5);
    EXPECT_EQ(w.lblBeam_St.caption(), " signal ON:  30 ");
}

TEST_F(UPbMarking, ScaleControlsOfTheUPbRoad) {
    frm2_UP& w = open_upb(zircon());
    // Before both intervals the exaggeration stays.
    store->Ratio_Zoom = 20;
    w.VScroll3.set_value(8);
    EXPECT_EQ(store->Ratio_Zoom, 20);

    // The zoom bar redraws at once, without intervals.
    press(w.optLi, 100);
    EXPECT_TRUE(store->Lin_Scale);
    const double full = store->YMax_Full1;
    w.VScroll1.set_value(51);
    EXPECT_EQ(store->YMax_Pict1, Nice_Scale(full / 2).value);
    EXPECT_FALSE(store->YMax_Inp1);

    press(w.optLo, 100);
    EXPECT_FALSE(store->Lin_Scale);
    EXPECT_TRUE(w.optLo.value());
    EXPECT_FALSE(w.lblMaxCps2.visible());
    EXPECT_EQ(store->YMax_Pict1, largest_upb_count(*store));

    // Before any plot the linear option only sets the scale.
    store->YMax_Pict1 = 0;
    w.pict1.canvas().cls();
    press(w.optLi, 100);
    EXPECT_TRUE(store->Lin_Scale);
    EXPECT_TRUE(w.pict1.canvas().commands().empty());
}

TEST_F(UPbMarking, TheRealExportOf91500MarkedByPresses) {
    const std::filesystem::path path = std::filesystem::path(TARVIK_REALDATA_DIR) / "agilent_cps_2015_91500_spot9.csv";
    if (!std::filesystem::exists(path)) TARVIK_SKIP_UNLESS_CI("the real exports are not on this host");
    frm2_UP& w = open_upb(path.string());
    save_picture(w, "upb-step2-91500-unmarked");
    mark_by_presses(w, 5, 45, 60, 140);
    EXPECT_EQ(w.lblLow.caption(), "60");
    EXPECT_EQ(w.lblUpp.caption(), "140");
    EXPECT_EQ(store->Beam_Start, 52);
    EXPECT_NEAR(*store->Mean_68, 0.22147, 0.0001);
    EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();
    save_picture(w, "upb-step2-91500-marked-by-presses");
}

// The start of ablation of 91500 lies at slice 52. With the signal interval
// starting two slices after it, the label " signal ON:  52 " and the prompt
// that a press on it shows stand clear of every line of the signal plot:
// the start's own, the interval bounds and the blank bounds.
TEST_F(UPbMarking, TheStartOfAblationLabelStandsClearOfThePlotsLines) {
    TARVIK_SKIP_WITHOUT_HOST_FONTS();
    const std::filesystem::path path = std::filesystem::path(TARVIK_REALDATA_DIR) / "agilent_cps_2015_91500_spot9.csv";
    if (!std::filesystem::exists(path)) TARVIK_SKIP_UNLESS_CI("the real exports are not on this host");
    frm2_UP& w = open_upb(path.string());
    mark_by_presses(w, 5, 45, 54, 140);
    ASSERT_EQ(store->Beam_Start, 52);
    // The lines as the plot draws them, the start's black one among them,
    // and the label's columns, all in pixels of the plot.
    const auto expect_clear = [&](const char* what) {
        SCOPED_TRACE(what);
        const QImage band = testing::top_band_of(w.pict1);
        std::vector<int> lines;
        for (const int colour : {0, 6, 3}) {
            const std::vector<int> found = testing::line_columns(band, palette_colour(colour));
            EXPECT_EQ(found.size(), colour == 0 ? 1u : 2u) << "lines of colour " << colour;
            lines.insert(lines.end(), found.begin(), found.end());
        }
        const int left = w.lblBeam_St.widget()->x(), right = left + w.lblBeam_St.widget()->width();
        EXPECT_GE(left, 0);
        EXPECT_LE(right, w.pict1.widget()->width());
        for (const int x : lines)
            EXPECT_FALSE(left < x && x < right) << "a line at column " << x << " crosses " << left << " - " << right;
    };
    EXPECT_TRUE(w.lblBeam_St.visible());
    EXPECT_EQ(w.lblBeam_St.caption(), " signal ON:  52 ");
    expect_clear("the start of ablation");
    save_picture(w, "upb-step2-91500-signal-on-near-the-selection");

    press(w.lblBeam_St, 30);
    EXPECT_EQ(w.lblBeam_St.caption(), kBeamEditPrompt);
    expect_clear("the prompt");
    EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();
}

}  // namespace
}  // namespace tarvik
