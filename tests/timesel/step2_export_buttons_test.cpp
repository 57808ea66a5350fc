// The export buttons of both Step 2 windows, pressed as the user presses
// them once the intervals are marked: each puts on the clipboard, or appends
// to the summary file, what its export gives for the window's outlier count
// and factor.

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/base/file_io.h"
#include "core/exports/ratio_curves.h"
#include "core/exports/results_text.h"
#include "core/exports/selected_slices.h"
#include "core/output/report_fixture.h"
#include "core/support/deadline.h"
#include "forms/qt_ui.h"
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

// "Append SUMMARY file" on the 91500 export while another program holds the
// summary file. The wait's window shows over the window; the user presses
// Cancel and gets the export's message, and the file and the clipboard stay
// as they were. Once the other program has let go, the next press appends
// the head and the line. Within a deadline, should the wait not end.
TEST_F(UPbExportButtons, AppendSummaryFileThatAnotherProgramHoldsIsCancelledOrAppendedOnceLetGo) {
    namespace fs = std::filesystem;
    const testing::Deadline deadline(std::chrono::seconds(120));
    if (!real_exports_here()) TARVIK_SKIP_UNLESS_CI("the real exports are not on this host");
    const fs::path data = folder_ / "data";
    frm2_UP& w = open_marked_91500_in(data);
    ASSERT_TRUE(w.cmdApp.enabled());
    const fs::path summary = data / kSummaryFile, lock = data / ".0_summary.lock";
    const int held = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    // The wait's window as the desktop shows it over this window.
    QtUi desktop;
    desktop.set_owner([&w] { return w.window_widget(); });
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        save_screen_with(*box, "upb-step2-held-summary");
        box->button(QMessageBox::Cancel)->click();
    });
    EXPECT_FALSE(desktop.pause_for_held_file({summary.string(), std::chrono::milliseconds(60000), true}));
    desktop.held_file_wait_over();

    ui.time_waits_by_script();
    ui.cancel_held_file_wait_at(std::chrono::seconds(4));
    ui.clipboard_set_text("kept");
    w.cmdApp.click();
    EXPECT_EQ(ui.message_texts(),
              std::vector<std::string>{"Error occurred while trying to save file: " + summary.string() + "\r\r" +
                                       summary.string() +
                                       ": another program holds the file, and the wait for it was cancelled."});
    ASSERT_EQ(ui.held_file_waits().size(), 1u);
    EXPECT_EQ(ui.held_file_waits()[0].file, summary.string());
    EXPECT_TRUE(ui.held_file_waits()[0].cancelled);
    EXPECT_FALSE(fs::exists(summary));
    EXPECT_EQ(ui.clipboard_text(), "kept");
    EXPECT_TRUE(w.cmdApp.enabled());

    ::unlink(lock.c_str());
    ::close(held);
    w.cmdApp.click();
    EXPECT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.held_file_waits().size(), 1u) << "no wait for a file let go";
    const std::vector<std::string> lines = testing::lines_of(read_file(summary).value_or(""), "\r\n");
    ASSERT_EQ(lines.size(), 3u) << "title, header and the data line";
    EXPECT_TRUE(lines[0].starts_with("TARVIK  -  Export of LA-ICP-MS U/Pb data\t")) << lines[0];
    EXPECT_TRUE(lines[1].starts_with("File:\tDate:\tBlank:\tSelection:\t")) << lines[1];
    EXPECT_TRUE(lines[2].starts_with("agilent_cps_2015_91500_spot9.csv\t9 Mar. 2014\t5 to 45\t60 to 140\tmean\t2\t"))
        << lines[2];
    EXPECT_EQ(ui.clipboard_text(), "");
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(data)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{kSummaryFile, real_91500().filename().string()})) << "a lock file was left";
    save_picture(w, "upb-step2-91500-summary-appended");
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
