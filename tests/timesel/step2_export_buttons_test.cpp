// The export buttons of both Step 2 windows, pressed as the user presses
// them once the intervals are marked: each puts on the clipboard what its
// export gives for the window's outlier count and factor.

#include "core/exports/ratio_curves.h"
#include "core/exports/results_text.h"
#include "core/exports/selected_slices.h"
#include "forms/scripted_ui.h"
#include "plot_press.h"
#include "step2_fixture.h"
#include "upb_window_fixture.h"

namespace tarvik {
namespace {

using testing::press;

class UPbExportButtons : public testing::UPbWindowTest {};

TEST_F(UPbExportButtons, ResultsAndSelectedSlicesOfTheMarkedZircon) {
    frm2_UP& w = open_upb(zircon());
    const double per_slice = w.pict1.width() / store->Num_Slices;
    press(w.pict1, 5 * per_slice, Qt::LeftButton, Qt::ShiftModifier);
    press(w.pict1, 40 * per_slice, Qt::RightButton, Qt::ShiftModifier);
    press(w.pict1, 50 * per_slice, Qt::LeftButton);
    press(w.pict1, 190 * per_slice, Qt::RightButton);
    ASSERT_TRUE(w.cmdCopyHead.enabled());

    const struct {
        CommandButton& button;
        ResultsButton as;
    } cases[] = {{w.cmdCopy, ResultsButton::Copy}, {w.cmdCopyHead, ResultsButton::CopyWithHead}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button.caption());
        ui.clipboard_clear();
        c.button.click();
        ScriptedUi direct;
        Results_Button_Click(*store, direct, c.as, {w.lblOM.caption(), store->OL_Factor});
        EXPECT_FALSE(ui.clipboard_text().empty());
        EXPECT_EQ(ui.clipboard_text(), direct.clipboard_text());
    }

    ui.clipboard_clear();
    w.cmdCopySel.click();
    EXPECT_NE(ui.clipboard_text().find(kSelectedSlicesTitle), std::string::npos);
    EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();
}

class TraceExportButtons : public testing::Step2Road {};

TEST_F(TraceExportButtons, RatioCurvesOfTheMarkedExample) {
    frm2_Time& w = through_step1(start(0));
    const double per_slice = w.pict1.width() / store->Num_Slices;
    press(w.pict1, 5 * per_slice, Qt::LeftButton, Qt::ShiftModifier);
    press(w.pict1, 45 * per_slice, Qt::RightButton, Qt::ShiftModifier);
    press(w.pict1, 90 * per_slice, Qt::LeftButton);
    press(w.pict1, 200 * per_slice, Qt::RightButton);
    ASSERT_TRUE(w.cmdCopyRatios.enabled());
    ui.clipboard_clear();
    w.cmdCopyRatios.click();
    ScriptedUi direct;
    Copy_Ratio_Curves(*store, direct);
    EXPECT_FALSE(ui.clipboard_text().empty());
    EXPECT_EQ(ui.clipboard_text(), direct.clipboard_text());
}

}  // namespace
}  // namespace tarvik
