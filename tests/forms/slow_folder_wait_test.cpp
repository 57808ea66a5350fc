// A load from a folder as slow as a network share (2 ms for each look at a
// file) of a file stamped ahead among a thousand others: the folder's other
// files are looked at within the wait's pauses, so that the windows answer
// meanwhile, and the wait ends at ten seconds however slow the folder.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTimer>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/base/file_faults.h"
#include "core/base/file_io.h"
#include "core/support/file_clock.h"
#include "core/support/mounted_file_system.h"
#include "core/support/skip_unless_ci.h"
#include "core/support/temp_folder_test.h"
#include "core/support/writer_process.h"
#include "forms/qt_ui.h"
#include "forms_fixture.h"

namespace tarvik {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class SlowFolderWait : public testing::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        testing::qt_application();
        share_.emplace(testing::MountKind::SlowBindfs, folder_);
        if (!share_->unavailable().empty()) TARVIK_SKIP_UNLESS_CI(share_->unavailable());
        // A thousand files of the folder, put there as another computer did.
        for (int k = 0; k < 1000; ++k)
            std::ofstream(share_->source() / ("analysis-" + std::to_string(k) + ".csv")) << "Time,A\r\n1,2\r\n";
        ASSERT_TRUE(write_file_atomically(share_->source() / "export.csv", kContent));
        ASSERT_TRUE(testing::stamp_ahead((share_->source() / "export.csv").string(), 1h));
    }

    // Runs `load` with the desktop's event loop timed: the longest time in
    // which it handled no event, and how long the load took.
    template <class Load>
    std::pair<Clock::duration, Clock::duration> timed(Load load) {
        std::vector<Clock::time_point> handled;
        QTimer ticking;
        QObject::connect(&ticking, &QTimer::timeout, [&] { handled.push_back(Clock::now()); });
        ticking.start(5);
        const Clock::time_point start = Clock::now();
        load();
        const Clock::time_point end = Clock::now();
        Clock::duration longest{};
        Clock::time_point last = start;
        for (const Clock::time_point at : handled) longest = std::max(longest, at - last), last = at;
        return {std::max(longest, end - last), end - start};
    }

    static constexpr const char* kContent = "Time,A\r\n1,2\r\n";
    std::optional<testing::MountedFileSystem> share_;
    QtUi desktop_;
};

// The file stamped an hour ahead is read once it has been seen unchanged
// for two seconds; meanwhile its neighbours are looked at, and no stretch
// without an event handled lasts more than a fifth of a second.
TEST_F(SlowFolderWait, TheWindowsAnswerWhileTheFolderIsLookedAt) {
    std::optional<std::string> read;
    const auto [longest, took] = timed([&] { read = read_file(share_->folder() / "export.csv", &desktop_); });
    EXPECT_EQ(read, kContent);
    EXPECT_LT(longest, 200ms) << "no event handled for "
                              << std::chrono::duration_cast<std::chrono::milliseconds>(longest).count() << " ms";
    EXPECT_GE(took, kStandStill - 100ms);
}

// Another program writes the file again every tenth of a second, stamping
// it an hour ahead each time: each version is new, and the load gives up
// when the wait has lasted ten seconds.
TEST_F(SlowFolderWait, AFileThatKeepsChangingIsGivenUpAtTenSeconds) {
    testing::WriterProcess rewriting((share_->source() / "export.csv").string(), [](testing::PieceWriter& writer) {
        const auto end = Clock::now() + 14s;
        for (int k = 0; Clock::now() < end; ++k) {
            const std::string content = "Time,A\r\n1," + std::to_string(k % 10) + "\r\n";
            if (!writer.write(content, 0, content.size()) || !writer.stamp_ahead(3600s)) return false;
            std::this_thread::sleep_for(100ms);
        }
        return true;
    });
    std::error_code error;
    const auto [longest, took] = timed([&] { read_file(share_->folder() / "export.csv", &desktop_, error); });
    EXPECT_EQ(error, std::error_code(FileFault::ChangesWhileRead));
    EXPECT_GE(took, kStillWaitLimit);
    EXPECT_LT(took, kStillWaitLimit + 1s) << std::chrono::duration_cast<std::chrono::milliseconds>(took).count()
                                          << " ms";
    EXPECT_LT(longest, 200ms);
}

}  // namespace
}  // namespace tarvik
