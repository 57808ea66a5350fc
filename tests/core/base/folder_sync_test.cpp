// A write-back's new name lasts a power loss: its folder is synced after
// the name is made (rename, or link where the file system refuses
// RENAME_NOREPLACE), and after the empty file that a file system without
// hard links claims first. What reaches the disk only a power loss shows,
// so the system calls of a write-back in a child process are read from
// strace.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "core/base/file_io.h"
#include "core/support/deadline.h"
#include "core/support/place_of_files.h"
#include "core/support/processes.h"
#include "core/support/skip_unless_ci.h"
#include "core/support/temp_folder_test.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;
using Events = std::vector<std::string>;

// Whether `child` is traced yet.
bool traced(pid_t child) {
    std::ifstream status("/proc/" + std::to_string(child) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("TracerPid:", 0) == 0) return std::stoi(line.substr(10)) != 0;
    return false;
}

// Runs `work` in a child process under strace: the system calls that made,
// claimed or synced something, as the lines strace wrote for them.
std::vector<std::string> traced_calls(const fs::path& log, const std::function<void()>& work) {
    int go[2];
    if (::pipe(go) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        testing::end_with_parent();
        ::close(go[1]);
        char byte = 0;
        while (::read(go[0], &byte, 1) < 0) {
        }
        work();
        ::_exit(0);
    }
    ::close(go[0]);
    const pid_t tracer = ::fork();
    if (tracer == 0) {
        testing::end_with_parent();
        const std::string pid = std::to_string(child);
        ::execlp("strace", "strace", "-qq", "-f", "-y", "-s", "4096", "-o", log.c_str(), "-e",
                 "trace=openat,fsync,fdatasync,rename,renameat,renameat2,link,linkat", "-p", pid.c_str(),
                 static_cast<char*>(nullptr));
        ::_exit(127);
    }
    for (int tries = 0; tries < 500 && !traced(child); ++tries) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    (void)::write(go[1], "1", 1);
    ::close(go[1]);
    testing::exit_status(child);
    testing::exit_status(tracer);
    std::vector<std::string> lines;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The last quoted text of a call, its quotes included: the name a rename or link makes.
std::string last_quoted(const std::string& call) {
    const std::size_t end = call.rfind('"');
    const std::size_t start = end == std::string::npos || end == 0 ? std::string::npos : call.rfind('"', end - 1);
    return start == std::string::npos ? std::string() : call.substr(start, end - start + 1);
}

// The calls told as events on `file` and its folder: "named" (a rename or
// link that made the name), "claimed" (the name opened O_EXCL and made) and
// "folder synced".
Events events_of(const std::vector<std::string>& calls, const fs::path& file) {
    const std::string name = "\"" + file.string() + "\"";
    const std::string folder = "<" + file.parent_path().string() + ">)";
    Events events;
    const std::regex succeeded(R"(\) = 0$)");
    const std::regex opened(R"(\) = \d+<)");
    for (const std::string& call : calls) {
        // After the process id, which strace pads with blanks.
        const std::size_t at = call.find_first_not_of(' ', call.find(' '));
        const std::string body = at == std::string::npos ? call : call.substr(at);
        if ((body.rfind("rename", 0) == 0 || body.rfind("link", 0) == 0) && last_quoted(body) == name &&
            std::regex_search(body, succeeded))
            events.push_back("named");
        else if (body.rfind("openat(", 0) == 0 && body.find(name) != std::string::npos &&
                 body.find("O_EXCL") != std::string::npos && std::regex_search(body, opened))
            events.push_back("claimed");
        else if (body.rfind("fsync(", 0) == 0 && body.find(folder) != std::string::npos &&
                 std::regex_search(body, succeeded))
            events.push_back("folder synced");
    }
    return events;
}

struct Case {
    testing::PlaceKind place;
    bool file_stands;
    Events events;
};

void PrintTo(const Case& c, std::ostream* out) { testing::PrintTo(c.place, out); }

class FolderSync : public testing::TempFolderTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        if (!place_.unavailable().empty()) TARVIK_SKIP_UNLESS_CI(place_.unavailable());
    }
    fs::path place() const { return place_.folder(); }

    testing::PlaceOfFiles place_{GetParam().place.kind, folder_};
};

TEST_P(FolderSync, FollowsTheNewNameAndTheClaim) {
    const testing::Deadline deadline(std::chrono::seconds(60));
    const fs::path file = place() / "0-run.msf";
    std::optional<FileVersion> read_as;
    if (GetParam().file_stands) {
        std::error_code error;
        read_as = write_back_file(file, "\"old\"\r\n", std::nullopt, error);
        ASSERT_TRUE(read_as) << error.message();
    }
    const std::vector<std::string> calls = traced_calls(folder_ / "calls.log", [&] {
        std::error_code error;
        ::_exit(write_back_file(file, "\"new\"\r\n", read_as, error) ? 0 : 1);
    });
    ASSERT_FALSE(calls.empty()) << "strace wrote nothing (installed?)";
    EXPECT_EQ(events_of(calls, file), GetParam().events);
    EXPECT_EQ(read_file(file), "\"new\"\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    FileSystems, FolderSync,
    ::testing::Values(
        Case{{"ReplacedOnTheLocalDisk", testing::PlaceKind::LocalDisk}, true, {"named", "folder synced"}},
        Case{{"NewOnTheLocalDisk", testing::PlaceKind::LocalDisk}, false, {"named", "folder synced"}},
        Case{{"ReplacedOnExt4WholeSeconds", testing::PlaceKind::Ext4WholeSeconds}, true, {"named", "folder synced"}},
        Case{{"NewOnBindfsByALink", testing::PlaceKind::Bindfs}, false, {"named", "folder synced"}},
        Case{{"NewOnAnExfatStickByAClaim", testing::PlaceKind::ExfatStick},
             false,
             {"claimed", "folder synced", "named", "folder synced"}}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.place.name; });

}  // namespace
}  // namespace tarvik
