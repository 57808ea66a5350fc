// What a file system's times tell: the step in which it keeps them, whether
// it stamps a change after a look at the times apart from the one looked
// at, and whether its change times follow its modification times; told by
// a probe of a file the program writes there, by the file system's type, or
// before either by the coarsest step a file's own times allow.

#include "core/base/file_system_times.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>

#include "core/support/loop_file_system.h"
#include "core/support/mounted_file_system.h"
#include "core/support/skip_unless_ci.h"
#include "core/support/temp_folder_test.h"

namespace tarvik {
namespace {

using namespace std::chrono_literals;

TEST(FileSystemTimesTold, ByAProbe) {
    const timespec now{1797521412, 892852208}, finely_later{1797521412, 892963041};
    struct Case {
        const char* what;
        TimesProbe probe;
        std::optional<FileSystemTimes> told;
    };
    const Case cases[] = {
        {"nanoseconds, a change after a look stamped finely (ext4 from Linux 6.13)",
         {kProbeTime, now, finely_later, true}, FileSystemTimes{1ns, true, false}},
        {"nanoseconds, stamped from the kernel's clock tick (ramfs, Linux before 6.13)",
         {kProbeTime, now, now, true}, FileSystemTimes{1ns, false, false}},
        {"nanoseconds, the kernel's clock moved on between the changes", {kProbeTime, now, finely_later, false},
         FileSystemTimes{1ns, false, false}},
        {"100 ns (NTFS)", {{1000000001, 999999900}, now, now, true}, FileSystemTimes{100ns, false, false}},
        {"10 ms (the kernel's exFAT)", {{1000000001, 990000000}, now, now, true}, FileSystemTimes{10ms, false, false}},
        {"whole seconds (ext4 with 128-byte inodes)", {{1000000001, 0}, {now.tv_sec, 0}, {now.tv_sec, 0}, true},
         FileSystemTimes{1s, false, false}},
        {"two seconds (FAT)", {{1000000000, 0}, {now.tv_sec, 0}, {now.tv_sec, 0}, true},
         FileSystemTimes{2s, false, false}},
        {"change times that follow the modification time (bindfs --ctime-from-mtime)",
         {kProbeTime, kProbeTime, kProbeTime, true}, FileSystemTimes{1ns, false, true}},
        {"whole seconds, change times that follow (exFAT through FUSE)",
         {{1000000001, 0}, {1000000001, 0}, {1000000001, 0}, true}, FileSystemTimes{1s, false, true}},
        {"a time moved later", {{1000000002, 0}, now, now, true}, std::nullopt},
        {"a time cut back by more than two seconds", {{999999999, 0}, now, now, true}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(times_probed(c.probe), c.told);
    }
}

TEST(FileSystemTimesTold, ByTheTypeWhereItFixesTheStep) {
    const struct {
        const char* what;
        long type;
        std::optional<std::chrono::nanoseconds> step;
    } cases[] = {
        {"FAT", 0x4d44, 2s},          {"exFAT", 0x2011BAB0, 10ms},     {"NTFS", 0x7366746e, 100ns},
        {"HFS+", 0x482b, 1s},         {"ext4", 0xEF53, std::nullopt}, {"FUSE", 0x65735546, std::nullopt},
        {"NFS", 0x6969, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(step_of_type(c.type), c.step);
    }
}

TEST(FileSystemTimesTold, ByTheCoarsestStepAFilesTimesAllow) {
    const struct {
        long modified, changed;  // nanoseconds of the second
        std::chrono::nanoseconds step;
    } cases[] = {
        {0, 0, 1s},
        {120000000, 0, 10ms},
        {500000000, 500000000, 100ms},
        {123456789, 0, 1ns},
        {123456000, 120000000, 1us},
        {0, 892852208, 1ns},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.modified) + ", " + std::to_string(c.changed));
        struct stat file {};
        file.st_mtim = {1797521412, c.modified};
        file.st_ctim = {1797521412, c.changed};
        EXPECT_EQ(step_allowed_by(file), c.step);
    }
}

// On file systems as mounted: a file the program writes there is probed,
// and the tick within which two writes may get the same times follows,
// beside whether the change times tell of the file system's clock. The
// kernel's clock tick counts where a change after a look is not stamped
// apart (ramfs); ext4 with 128-byte inodes and exFAT through FUSE keep
// whole seconds; the change times of exFAT through FUSE and of bindfs with
// --ctime-from-mtime are its modification times.
class FileSystemTimesOnDisks : public testing::TempFolderTest {};

TEST_F(FileSystemTimesOnDisks, AProbeOfAWrittenFileTellsTheTickAndWhetherChangeTimesTellTheClock) {
    using testing::MountKind;
    const std::chrono::nanoseconds kernel_tick = kernel_clock_tick();
    struct Case {
        const char* what;
        std::optional<MountKind> kind;  // none: ext4 with 128-byte inodes
        std::chrono::nanoseconds tick;
        bool change_times_tell_clock;
    };
    const Case cases[] = {
        {"ext4, 128-byte inodes", std::nullopt, 1s + kernel_tick, true},
        {"ramfs", MountKind::Ramfs, 1ns + kernel_tick, true},
        {"exFAT through FUSE", MountKind::ExfatStick, 1s + kernel_tick, false},
        {"bindfs --ctime-from-mtime", MountKind::BindfsCtimeFromMtime, 1ns + kernel_tick, false},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path at = folder_ / std::to_string(++number);
        std::filesystem::create_directories(at);
        std::optional<testing::LoopFileSystem> disk;
        std::optional<testing::MountedFileSystem> mounted;
        if (c.kind) mounted.emplace(*c.kind, at);
        else disk.emplace(at, testing::LoopFileSystem::Times::WholeSeconds);
        const std::string unavailable = mounted ? mounted->unavailable() : disk->unavailable();
        if (!unavailable.empty()) TARVIK_SKIP_UNLESS_CI(unavailable);
        const std::string file = ((mounted ? mounted->folder() : disk->root()) / "written").string();
        const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        probe_file_system_times(fd);
        struct stat info {};
        ASSERT_EQ(::fstat(fd, &info), 0);
        EXPECT_EQ(same_times_tick(fd, info), c.tick);
        EXPECT_EQ(change_times_tell_its_clock(fd), c.change_times_tell_clock);
        ::close(fd);
    }
}

}  // namespace
}  // namespace tarvik
