// An append to a file that another program holds locked: the windows stay
// painted while it waits, after a few seconds a window names the file and
// offers Cancel, and the append ends with the lock, with Cancel or at 30 s.
// The scripted desktop's clock runs with the pauses, so that the whole wait
// takes no real time, and a wait that does not end ends the test.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/base/file_io.h"
#include "core/base/lock_file.h"
#include "core/exports/results_text.h"
#include "core/exports/upb_results_fixture.h"
#include "core/output/quick_results.h"
#include "core/output/report_fixture.h"
#include "core/support/deadline.h"
#include "core/support/quick_results_failure.h"
#include "core/support/temp_folder_test.h"
#include "forms/scripted_ui.h"

namespace tarvik {
namespace {

using testing::kQuickResultsFailure;

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using std::chrono::seconds;

// The longest pause between two tries of the lock is 50 ms: the wait meets
// a time in the pause in which it falls due, and acts on it by the end of
// the next.
constexpr milliseconds kLate{100};

// The lock of another program on the file's lock file, until it lets go
// as a holder does: its lock file removed, then the lock.
class OtherProgramsLock {
public:
    explicit OtherProgramsLock(const fs::path& target)
        : lock_(lock_file_of(target)), fd_(::open(lock_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
        EXPECT_GE(fd_, 0);
        EXPECT_EQ(::flock(fd_, LOCK_EX), 0);
    }
    ~OtherProgramsLock() { let_go(); }
    OtherProgramsLock(const OtherProgramsLock&) = delete;
    OtherProgramsLock& operator=(const OtherProgramsLock&) = delete;

    void let_go() {
        if (fd_ < 0) return;
        ::unlink(lock_.c_str());
        ::close(fd_);
        fd_ = -1;
    }

private:
    fs::path lock_;
    int fd_;
};

enum class Writer { QuickResults, Summary };

// Appends the writer's line to its file in `folder`, as its button does.
void append(Writer writer, const fs::path& folder, ScriptedUi& ui) {
    if (writer == Writer::QuickResults) {
        auto store = testing::handed_over_store();
        store->Data_Dir = folder.string();
        Append_Quick_Results(*store, ui);
    } else {
        auto store = testing::upb_results_store();
        store->Data_Dir = folder.string();
        Results_Button_Click(*store, ui, ResultsButton::Append, {"0 / 5", 3.0});
    }
}

using HeldFileWait = testing::TempFolderTest;

TEST_F(HeldFileWait, ItsWindowOffersCancelAfterAFewSecondsAndTheWaitEndsWithTheLockCancelOrThirtySeconds) {
    const testing::Deadline deadline(seconds(60));
    const std::string quick_failure = kQuickResultsFailure;
    const fs::path quick = folder_ / kQuickResultsFile, summary = folder_ / kSummaryFile;
    const std::string summary_failure = "Error occurred while trying to save file: " + summary.string();
    const std::string held = ": another program holds the file.";
    const std::string cancelled = ": another program holds the file, and the wait for it was cancelled.";
    struct Case {
        const char* what;
        Writer writer;
        std::optional<milliseconds> cancel_at;  // the user presses Cancel
        std::optional<milliseconds> let_go_at;  // the other program lets the file go
        std::string message;                    // empty: the line is written
        std::optional<milliseconds> window_at;  // nothing: the window never shows
        milliseconds ended_at;
    };
    const Case cases[] = {
        {"kept past the limit", Writer::QuickResults, {}, {}, quick_failure + "\r\r" + quick.string() + held,
         seconds(3), seconds(30)},
        {"kept past the limit, summary", Writer::Summary, {}, {}, summary_failure + "\r\r" + summary.string() + held,
         seconds(3), seconds(30)},
        {"cancelled", Writer::QuickResults, seconds(5), {}, quick_failure + "\r\r" + quick.string() + cancelled,
         seconds(3), seconds(5)},
        {"cancelled, summary", Writer::Summary, seconds(5), {},
         summary_failure + "\r\r" + summary.string() + cancelled, seconds(3), seconds(5)},
        {"let go while the window shows", Writer::Summary, {}, seconds(10), "", seconds(3), seconds(10)},
        {"let go within the first seconds", Writer::QuickResults, {}, seconds(1), "", {}, seconds(1)},
    };
    const std::string old = "old\tline\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = c.writer == Writer::QuickResults ? quick : summary;
        ASSERT_TRUE(write_file_atomically(file, old));
        OtherProgramsLock lock(file);
        ScriptedUi ui;
        ui.set_local_time(testing::kReportTime);
        ui.time_waits_by_script();
        ui.clipboard_set_text("kept");
        if (c.cancel_at) ui.cancel_held_file_wait_at(*c.cancel_at);
        if (c.let_go_at) {
            ui.on_held_file_pause = [&lock, at = *c.let_go_at](milliseconds waited) {
                if (waited >= at) lock.let_go();
            };
        }

        append(c.writer, folder_, ui);

        const std::string now = read_file(file).value_or("(unreadable)");
        if (c.message.empty()) {
            EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();
            EXPECT_TRUE(now.size() > old.size() && now.starts_with(old) && now.ends_with("\r\n")) << now;
            EXPECT_EQ(ui.clipboard_text(), c.writer == Writer::Summary ? "" : "kept");
        } else {
            EXPECT_EQ(ui.message_texts(), std::vector<std::string>{c.message});
            EXPECT_EQ(now, old);
            EXPECT_EQ(ui.clipboard_text(), "kept");
        }
        ASSERT_EQ(ui.held_file_waits().size(), 1u);
        const ScriptedUi::HeldFileWait& wait = ui.held_file_waits().front();
        EXPECT_EQ(wait.file, file.string());
        EXPECT_EQ(wait.window_shown_at.has_value(), c.window_at.has_value());
        if (c.window_at && wait.window_shown_at) {
            EXPECT_GE(*wait.window_shown_at, *c.window_at);
            EXPECT_LE(*wait.window_shown_at, *c.window_at + kLate);
        }
        EXPECT_GE(wait.ended_at, c.ended_at);
        EXPECT_LE(wait.ended_at, c.ended_at + kLate);
        EXPECT_EQ(wait.cancelled, c.cancel_at.has_value());
        EXPECT_EQ(ui.busy_shown(), (std::vector<bool>{true, false}));

        lock.let_go();
        EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1)
            << "a lock file or a temporary file was left";
        fs::remove(file);
    }
}

}  // namespace
}  // namespace tarvik
