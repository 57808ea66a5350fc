// A write-back that SIGKILL or a power cut ends leaves its temporary file:
// the next write-back in that folder removes it, where the file's name
// tells a writer of this machine that is gone, and leaves every other file:
// a live writer's, another machine's or pid namespace's, and a file of
// another shape.

#include "core/base/temporary_names.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/base/file_io.h"
#include "core/support/deadline.h"
#include "core/support/place_of_files.h"
#include "core/support/processes.h"
#include "core/support/skip_unless_ci.h"
#include "core/support/temp_folder_test.h"
#include "core/support/temporary_file_watch.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;

// Two distinct 32-character machine ids; self uses kMachine, and the "an id too short" case cuts
// its id to four characters.
const std::string kMachine = "0123456789abcdef0123456789abcdef", kOtherMachine = "fedcba9876543210fedcba9876543210";
// kBoot is the boot self runs in; kEarlierBoot marks a file written before that boot.
const std::string kBoot = "11111111111111111111111111111111", kEarlierBoot = "22222222222222222222222222222222";
// Two distinct pid namespaces; self is in kNamespace, so a file from kOtherNamespace names
// processes this one cannot see.
constexpr unsigned long long kNamespace = 4026531836, kOtherNamespace = 4026532000;

// Takes the file name temporary_file_pattern gives for writer and overwrites its last
// unique.size() characters with unique. Every case therefore ends in the fixed tail "a1B2c3",
// whatever the pattern leaves there.
std::string name_of(const Writer& writer, const std::string& unique = "a1B2c3") {
    std::string name = fs::path(temporary_file_pattern("", writer)).filename();
    return name.replace(name.size() - unique.size(), unique.size(), unique);
}

TEST(LeftoverNames, OnlyAGoneWriterOfThisMachineLeavesAFileToRemove) {
    // The five values fill the machine id, boot id, pid namespace, pid and start tick, the last
    // two being the fields the second test sets as pid and started.
    const Writer self{kMachine, kBoot, kNamespace, 100, 5000};
    // Processes 100 (this one) and 300 run, started at ticks 5000 and 7000; no process 400 runs.
    const ProcessStart running_since = [](pid_t pid) -> std::optional<unsigned long long> {
        if (pid == 100) return 5000;
        if (pid == 300) return 7000;
        // Any pid other than 100 and 300 has no start here, which left_by_gone_writer must take to
        // mean no such process.
        return std::nullopt;
    };
    struct Case {
        const char* what;
        std::string name;
        bool removed;
    };
    // Only the first three names are removed. In the third, pid 300 now runs a process started at
    // tick 7000, later than the 6000 in the name, so that pid was reused and its writer is gone.
    const Case cases[] = {
        {"an earlier boot of this machine", name_of({kMachine, kEarlierBoot, kNamespace, 300, 7000}), true},
        {"no process of its pid runs", name_of({kMachine, kBoot, kNamespace, 400, 7000}), true},
        {"its pid runs another process, started later", name_of({kMachine, kBoot, kNamespace, 300, 6000}), true},
        {"its writer runs", name_of({kMachine, kBoot, kNamespace, 300, 7000}), false},
        {"this process", name_of(self), false},
        {"another machine's, its boot unknown here", name_of({kOtherMachine, kEarlierBoot, kNamespace, 400, 1}), false},
        {"another pid namespace's, its processes unseen", name_of({kMachine, kBoot, kOtherNamespace, 400, 1}), false},
        {"a name of another shape", ".tarvik-a1B2c3", false},
        {"an id too short", ".tarvik-0123-" + kBoot + "-4026531836-400-7000-a1B2c3", false},
        {"a pid that is no number", ".tarvik-" + kMachine + "-" + kBoot + "-4026531836-4x0-7000-a1B2c3", false},
        {"one field more", ".tarvik-" + kMachine + "-" + kBoot + "-4026531836-400-7000-1-a1B2c3", false},
        {"a lock file", ".0_summary.lock", false},
        {"a data file", "0_summary", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(left_by_gone_writer(c.name, self, running_since), c.removed) << c.name;
    }
}

// Each instance runs on one kind of place. place_ is built from that kind and folder_, which
// exists first because the base class is constructed before members.
class LeftoverFiles : public testing::TempFolderTest, public ::testing::WithParamInterface<testing::PlaceKind> {
protected:
    void SetUp() override {
        // Where this kind of place cannot be set up, the reason goes to TARVIK_SKIP_UNLESS_CI.
        if (!place_.unavailable().empty()) TARVIK_SKIP_UNLESS_CI(place_.unavailable());
    }
    fs::path place() const { return place_.folder(); }

    testing::PlaceOfFiles place_{GetParam().kind, folder_};
};

// lost+found is left out because the root of a freshly made file system may hold it. Sorting makes
// the listing independent of directory order.
std::vector<std::string> sorted_names_in(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.path().filename() != "lost+found") names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// A process that runs until the test ends it.
class LiveProcess {
public:
    // The child asks to end with its parent and pauses forever, so its pid stays in use and its
    // start stays readable until the destructor kills and reaps it. Copying is deleted so that
    // each child is killed and reaped once.
    LiveProcess() : pid_(::fork()) {
        if (pid_ != 0) return;
        testing::end_with_parent();
        for (;;) ::pause();
    }
    ~LiveProcess() {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    LiveProcess(const LiveProcess&) = delete;
    LiveProcess& operator=(const LiveProcess&) = delete;
    pid_t pid() const { return pid_; }

private:
    pid_t pid_;
};

// The killed append leaves three names, sorted by byte: ".0_quick-results.lock", then ".tarvik-…"
// (because '0' sorts before 't'), then "0_quick-results". That order is why left[0] is the lock
// file and left[1] is the temporary file.
TEST_P(LeftoverFiles, AWriteBackKilledIsClearedByTheNextAndOtherFilesStay) {
    const testing::Deadline deadline(std::chrono::seconds(120));
    const fs::path file = place() / "0_quick-results";
    // 8 << 20 is 8,388,608 bytes, so the append's copy lasts long enough to be killed while its
    // temporary file exists.
    const std::string original = std::string(8 << 20, 'r') + "\r\n";
    ASSERT_TRUE(write_file_atomically(file, original));
    {
        // The watch starts before the fork so that the child's temporary file cannot appear
        // unseen.
        const testing::TemporaryFileWatch watch(place());
        ASSERT_TRUE(watch.watching());
        const pid_t killed = ::fork();
        if (killed == 0) {
            testing::end_with_parent();
            ::_exit(append_file_atomically(file, "lost line\r\n") ? 0 : 1);
        }
        ASSERT_GT(killed, 0);
        // The child is killed only once its temporary file is seen, so it dies in the middle of
        // writing.
        ASSERT_TRUE(watch.wait());
        ::kill(killed, SIGKILL);
        ::waitpid(killed, nullptr, 0);
    }
    // Its lock file stays too, which the next write-back takes over and removes.
    const std::vector<std::string> left = sorted_names_in(place());
    ASSERT_EQ(left.size(), 3u) << "the killed write-back left no temporary file";
    EXPECT_EQ(left[0], ".0_quick-results.lock");
    EXPECT_TRUE(writer_named_by(left[1])) << left[1];
    const std::optional<Writer>& self = this_writer();
    ASSERT_TRUE(self);
    // running is this machine, boot and namespace with the live child's pid and start, so its file
    // looks like a live writer's and must stay. foreign has the same shape as the ".tarvik-a1B2c3"
    // case and must stay too.
    const LiveProcess live;
    Writer running = *self;
    running.pid = live.pid();
    running.started = process_start(live.pid()).value_or(0);
    const std::string lives = name_of(running), foreign = ".tarvik-Ab12Cd";
    for (const std::string& name : {lives, foreign}) std::ofstream(place() / name) << "written by another";

    // This append must remove the killed writer's temporary file and its lock file, leaving the
    // data file and the two planted files.
    ASSERT_TRUE(append_file_atomically(file, "next line\r\n"));
    std::vector<std::string> expected{"0_quick-results", lives, foreign};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sorted_names_in(place()), expected);
    const std::string now = read_file(file).value_or("(unreadable)");
    // The result holds the original and "next line" only, so the killed append's "lost line" never
    // reached the file.
    EXPECT_TRUE(now == original + "next line\r\n") << now.size() << " bytes";
}

// Each PlaceKind's name becomes its test name suffix.
INSTANTIATE_TEST_SUITE_P(FileSystems, LeftoverFiles,
                         ::testing::Values(testing::PlaceKind{"LocalDisk", testing::PlaceKind::LocalDisk},
                                           testing::PlaceKind{"Ext4WholeSeconds", testing::PlaceKind::Ext4WholeSeconds},
                                           testing::PlaceKind{"ExfatStick", testing::PlaceKind::ExfatStick}),
                         [](const ::testing::TestParamInfo<testing::PlaceKind>& info) { return info.param.name; });

}  // namespace
}  // namespace tarvik
