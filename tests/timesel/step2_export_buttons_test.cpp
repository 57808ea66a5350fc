// The export buttons of both Step 2 windows, pressed as the user presses
// them once the intervals are marked: each puts on the clipboard, or appends
// to the summary file, what its export gives for the window's outlier count
// and factor.

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/base/file_io.h"
#include "core/exports/ratio_curves.h"
#include "core/exports/results_text.h"
#include "core/exports/selected_slices.h"
#include "core/output/report_fixture.h"
#include "forms/scripted_ui.h"
#include "plot_press.h"
#include "step2_fixture.h"
#include "timesel/frm2_time.h"
#include "upb_window_fixture.h"

namespace tarvik {
namespace {

// Both sides of a comparison read the same fixed clock, also around midnight.
constexpr LocalTime kClock{2014, 3, 9, 23, 59, 59};

class UPbExportButtons : public testing::UPbWindowTest {
protected:
    UPbExportButtons() { ui.set_local_time(kClock); }
};

TEST_F(UPbExportButtons, ResultsAndSelectedSlicesOfTheMarkedZircon) {
    frm2_UP& w = open_upb(zircon());
    testing::mark_on_plot(w.pict1, store->Num_Slices, 5, 40, 50, 190);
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
        direct.set_local_time(kClock);
        Results_Button_Click(*store, direct, c.as, {w.lblOM.caption(), store->OL_Factor});
        EXPECT_FALSE(ui.clipboard_text().empty());
        EXPECT_EQ(ui.clipboard_text(), direct.clipboard_text());
    }

    ui.clipboard_clear();
    w.cmdCopySel.click();
    EXPECT_NE(ui.clipboard_text().find(kSelectedSlicesTitle), std::string::npos);
    EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();
}

TEST_F(UPbExportButtons, AppendSummaryFileWritesTheHeadOnceAndOneLinePerPressInBothModes) {
    struct Case {
        const char* mode;
        std::function<frm2_UP&()> open;
        int blank_start, blank_end, sel_start, sel_end;
    };
    const Case cases[] = {{"U-Pb", [&]() -> frm2_UP& { return open_upb(zircon()); }, 5, 40, 50, 190},
                          {"DROM", [&]() -> frm2_UP& { return open_drom(); }, 1, 2, 3, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        frm2_UP& w = c.open();
        mark(w, c.blank_start, c.blank_end, c.sel_start, c.sel_end);
        reactivate(w);
        ASSERT_TRUE(w.cmdApp.enabled());
        const std::filesystem::path summary = std::filesystem::path(store->Data_Dir) / kSummaryFile;
        std::filesystem::remove(summary);

        // What "Copy results with head" gives, as the file's lines.
        ScriptedUi direct;
        direct.set_local_time(kClock);
        Results_Button_Click(*store, direct, ResultsButton::CopyWithHead, {w.lblOM.caption(), store->OL_Factor});
        const std::vector<std::string> lines = testing::lines_of(direct.clipboard_text());
        ASSERT_GE(lines.size(), 2u);
        std::string head_and_line;
        for (const std::string& line : lines) head_and_line += line + "\r\n";

        w.cmdApp.click();
        EXPECT_EQ(read_file(summary), head_and_line);
        w.cmdApp.click();
        EXPECT_EQ(read_file(summary), head_and_line + lines.back() + "\r\n");
        EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();
    }
}

// The trace window carries the button too, for the U-Pb data it shows in
// mode 1. Over the statistics of the zircon marked in the U-Pb window, the
// same intervals marked in the trace window and two presses there give the
// title and the header once and a data line per press.
TEST_F(UPbExportButtons, AppendSummaryFileOfTheTraceWindowWritesTheHeadOnceAndOneLinePerPress) {
    mark_by_presses(open_upb(zircon()), 5, 40, 50, 190);
    frm2_Time& w = forms.get<frm2_Time>();
    w.show();
    settle();
    testing::mark_on_plot(w.pict1, store->Num_Slices, 5, 40, 50, 190);
    ASSERT_TRUE(w.cmdApp.enabled());
    const std::filesystem::path summary = std::filesystem::path(store->Data_Dir) / "0_summary";
    std::filesystem::remove(summary);

    w.cmdApp.click();
    w.cmdApp.click();

    EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();
    const std::vector<std::string> lines = testing::lines_of(read_file(summary).value_or(""), "\r\n");
    ASSERT_EQ(lines.size(), 4u) << "title, header and two data lines";
    const std::string title = std::string("TARVIK  -  Export of LA-ICP-MS U/Pb data\t\t\t\t\t\t\t[Isotope ratios]") +
                              "\t\t\t\t\t[Std. error of isot. ratios]\t\t\t\t\t[Std. deviation of isot. ratios]" +
                              "\t\t\t\t\t[Blank corrected cps]\t\t\t\t\t\t\t\t[Std. error of cps]" +
                              "\t\t\t\t\t\t\t\t[Std. deviation of cps]\t\t\t\t\t\t\t\t[Blank cps]" +
                              "\t\t\t\t\t\t\t\t[Std. dev. of blank]";
    EXPECT_EQ(lines[0], title);
    std::string header =
        "File:\tDate:\tBlank:\tSelection:\tAverage:\terror x times:\tRejection:\tPb206/U238\t"
        "Pb207/U235\tPb208/Th232\tU238/Th232\tPb207/Pb206";
    for (const char* group : {"SE ", "SD "}) {
        for (const char* ratio : {"206/238", "207/235", "208/232", "238/232", "207/206"})
            header += std::string("\t") + group + ratio;
    }
    for (const char* group : {"", "se ", "sd ", "blk ", "bSD "}) {
        for (const char* isotope : {"U238", "U235", "Th232", "Pb208", "Pb207", "Pb206", "Pb204", "Hg20x"})
            header += std::string("\t") + group + isotope;
    }
    EXPECT_EQ(lines[1], header);
    const std::string data = "zircon-1065Ma.csv\t9 Mar. 2014\t5 to 40\t50 to 190\tmean\t2\tno\t";
    for (std::size_t line = 2; line < 4; ++line) {
        EXPECT_EQ(lines[line].substr(0, data.size()), data) << "data line " << line - 1;
        EXPECT_EQ(std::count(lines[line].begin(), lines[line].end(), '\t'), 62) << "data line " << line - 1;
    }
    EXPECT_EQ(lines[2], lines[3]);
}

class TraceExportButtons : public testing::Step2Road {
protected:
    TraceExportButtons() { ui.set_local_time(kClock); }
};

TEST_F(TraceExportButtons, RatioCurvesOfTheMarkedExample) {
    frm2_Time& w = through_step1(start(0));
    testing::mark_on_plot(w.pict1, store->Num_Slices, 5, 45, 90, 200);
    ASSERT_TRUE(w.cmdCopyRatios.enabled());
    ui.clipboard_clear();
    w.cmdCopyRatios.click();
    ScriptedUi direct;
    direct.set_local_time(kClock);
    Copy_Ratio_Curves(*store, direct);
    EXPECT_FALSE(ui.clipboard_text().empty());
    EXPECT_EQ(ui.clipboard_text(), direct.clipboard_text());
}

}  // namespace
}  // namespace tarvik
