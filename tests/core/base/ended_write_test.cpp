// A write-back ended by a signal, as a log-out (SIGTERM), a Ctrl-C in the
// terminal (SIGINT) or a closed terminal (SIGHUP) ends the program while it
// rewrites a large file: the folder holds only the original, byte for
// byte, and the program has ended by that signal.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/base/file_io.h"
#include "core/base/removed_on_termination.h"
#include "core/support/deadline.h"
#include "core/support/processes.h"
#include "core/support/temp_folder_test.h"
#include "core/support/temporary_file_watch.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;

using EndedWrite = testing::TempFolderTest;

TEST_F(EndedWrite, ASignalDuringAWriteBackLeavesOnlyTheOriginal) {
    const testing::Deadline deadline(std::chrono::seconds(120));
    const fs::path file = folder_ / "0_quick-results";
    // 56 MB of result lines, as a data folder's years of exports.
    std::string original;
    for (int k = 0; original.size() < 56'000'000; ++k)
        original += "run" + std::to_string(k) + ".csv\t17.11.2015\t12\t140\t1\t10\tCa / 71500\tMean\t" +
                    std::string(400, '7') + "\r\n";
    ASSERT_TRUE(write_file_atomically(file, original));
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(::strsignal(signal));
        const testing::TemporaryFileWatch watch(folder_);
        ASSERT_TRUE(watch.watching());
        const pid_t program = ::fork();
        if (program == 0) {
            testing::end_with_parent();
            // As started from a desktop or a terminal, whatever the test's runner ignores.
            for (const int ending : {SIGTERM, SIGINT, SIGHUP}) std::signal(ending, SIG_DFL);
            remove_unfinished_files_on_termination();
            ::_exit(append_file_atomically(file, "one more line\r\n") ? 0 : 1);
        }
        ASSERT_GT(program, 0);
        ASSERT_TRUE(watch.wait());
        ::kill(program, signal);
        int status = 0;
        ASSERT_EQ(::waitpid(program, &status, 0), program);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal)
            << (WIFEXITED(status) ? "the write-back ended first, with status " + std::to_string(WEXITSTATUS(status))
                                  : "ended by signal " + std::to_string(WTERMSIG(status)));
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder_))
            names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, std::vector<std::string>{"0_quick-results"});
        const std::string now = read_file(file).value_or("(unreadable)");
        EXPECT_TRUE(now == original) << now.size() << " bytes";
        // What an earlier signal left is not in the next one's way.
        for (const std::string& name : names)
            if (name != "0_quick-results") fs::remove(folder_ / name);
    }
}

}  // namespace
}  // namespace tarvik
