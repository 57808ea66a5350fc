#pragma once
// How closely two writes may follow each other on a file system and still
// leave a file with the same times: the step of the times the file system
// keeps (whole seconds on ext4 with small inodes and on exFAT through FUSE,
// two seconds on FAT, ten milliseconds on the kernel's exFAT), and the tick
// of the clock that stamps them (the kernel stamps from a clock that moves
// in ticks of 1 to 4 ms, save where it stamps a change after a look at the
// times from its fine clock, as Linux does from 6.13 on ext4, XFS, Btrfs
// and tmpfs). A probe of a file that this program writes there tells it;
// before one, the file system's type where that fixes the step, otherwise
// the coarsest step that the file's own times allow. What is known is kept
// per mounted file system while it stays mounted.

#include <sys/stat.h>
#include <time.h>

#include <chrono>
#include <optional>

namespace tarvik {

// The modification time a probe sets: the last nanosecond of an odd second,
// which every coarser step cuts back by all but a nanosecond of itself.
inline constexpr timespec kProbeTime{1000000001, 999999999};

// What a probe of a file saw.
struct TimesProbe {
    timespec kept{};             // kProbeTime as the file system kept it
    timespec changed_by_set{};   // the change time once it was set
    timespec changed_again{};    // the change time after a look and another change
    bool clock_stood_still = false;  // the kernel's clock stood at one tick over both changes
};

// What a file system's times tell.
struct FileSystemTimes {
    std::chrono::nanoseconds step{1};
    // A change after a look at the times is stamped apart from the one looked at.
    bool stamped_apart_after_a_look = false;
    // Its change times are its modification times, which any program may
    // set (bindfs --ctime-from-mtime, exFAT through FUSE): they tell nothing
    // of its clock.
    bool change_time_follows_modification = false;

    bool operator==(const FileSystemTimes&) const = default;
};

// What a probe tells; the step of a file system whose kept time makes no sense (a time moved later) is unknown.
std::optional<FileSystemTimes> times_probed(const TimesProbe& probe);

// The step of the times of a file system of type `type` (statfs's f_type), where the type fixes it.
std::optional<std::chrono::nanoseconds> step_of_type(long type);

// The coarsest step that the file's modification and change times allow, at most a second.
std::chrono::nanoseconds step_allowed_by(const struct stat& file);

// The tick of the kernel's clock that stamps files' times.
std::chrono::nanoseconds kernel_clock_tick();

// Probes the file system of the file open at `fd`, a file this program is
// writing whose times it may set, once while it stays mounted. The file is
// left with the file system's present moment as its times.
void probe_file_system_times(int fd);

// The longest time within which two writes on the file system of the file
// open at `fd`, which the system tells of as `file`, may stamp the same
// times; none where a change after a look at the times is stamped apart.
std::chrono::nanoseconds same_times_tick(int fd, const struct stat& file);

// Whether a later write may leave the times of the file that the system
// tells of as `file`, looked at just now: so unless its file system is
// known to stamp a change after a look apart.
bool later_write_may_keep_times(const struct stat& file);

// Whether the change times of the file system of the file open at `fd`
// tell of its clock: not where a probe showed them following modification times.
bool change_times_tell_its_clock(int fd);

}  // namespace tarvik
