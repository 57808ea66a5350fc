/*
 * Learns, per mounted file system, how finely its file times are kept and how they are stamped,
 * and from that how long two writes may leave a file with equal times. probe_file_system_times
 * sets a known time on a file the program writes and reads back what survives, and KnownTimes
 * keeps the result under a mutex. same_times_tick prefers a probed result, then a step fixed by
 * the file system's type, then the coarsest step the file's own times allow, and adds the kernel
 * clock's tick.
 */
#include "core/base/file_system_times.h"

#include <sys/stat.h>
#include <sys/vfs.h>

#include <algorithm>
#include <mutex>

#include "core/base/mounted_file_systems.h"

namespace tarvik {

namespace {

using std::chrono::nanoseconds;
using namespace std::chrono_literals;

nanoseconds as_duration(const timespec& time) { return std::chrono::seconds(time.tv_sec) + nanoseconds(time.tv_nsec); }

bool same_time(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

timespec coarse_now() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return now;
}

// What the program has learnt of the file systems it writes on.
class KnownTimes {
public:
    void probe(int fd) {
        const std::optional<MountedFileSystem> file_system = mounted_file_system_of(fd);
        if (!file_system) return;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            // The lock is dropped for the probe itself, so two threads may probe one file system;
            // the later result overwrites the same slot.
            if (known_.find(*file_system)) return;
        }
        const std::optional<FileSystemTimes> probed = probe_file(fd);
        if (!probed) return;
        const std::lock_guard<std::mutex> lock(mutex_);
        known_.at(*file_system) = *probed;
    }
    std::optional<FileSystemTimes> of(int fd) {
        const std::optional<MountedFileSystem> file_system = mounted_file_system_of(fd);
        if (!file_system) return std::nullopt;
        const std::lock_guard<std::mutex> lock(mutex_);
        const FileSystemTimes* known = known_.find(*file_system);
        return known ? std::optional(*known) : std::nullopt;
    }
    std::optional<FileSystemTimes> on_device(dev_t device) {
        const std::lock_guard<std::mutex> lock(mutex_);
        const FileSystemTimes* known = known_.find_on_device(device);
        return known ? std::optional(*known) : std::nullopt;
    }

private:
    // Sets kProbeTime, looks, changes the times again to the present
    // moment; twice where the kernel's clock moved on meanwhile.
    static std::optional<FileSystemTimes> probe_file(int fd) {
        TimesProbe probe;
        // A second try is made only when the coarse clock moved during the first, since the
        // stamped-apart test needs both changes within one tick.
        for (int tries = 0; tries < 2 && !probe.clock_stood_still; ++tries) {
            const timespec before = coarse_now();
            // Both times given: some FUSE file systems mistake an omitted one.
            const timespec probe_times[2] = {kProbeTime, kProbeTime};
            struct stat set {}, again {};
            if (::futimens(fd, probe_times) != 0 || ::fstat(fd, &set) != 0 || ::futimens(fd, nullptr) != 0 ||
                ::fstat(fd, &again) != 0)
                return std::nullopt;
            probe = {set.st_mtim, set.st_ctim, again.st_ctim, same_time(before, coarse_now())};
        }
        return times_probed(probe);
    }

    std::mutex mutex_;
    PerMountedFileSystem<FileSystemTimes> known_;
};

KnownTimes& known_times() {
    static KnownTimes known;
    return known;
}

// Decimal steps from a nanosecond to a second.
nanoseconds decimal_step(int zeros) {
    nanoseconds step(1);
    for (int k = 0; k < zeros; ++k) step *= 10;
    return step;
}

int trailing_zeros(long nanoseconds_part) {
    // A zero nanosecond part allows any step up to a second, so it counts as nine zeros; 120000000
    // gives 7 zeros, a 10 ms step.
    if (nanoseconds_part == 0) return 9;
    int zeros = 0;
    for (; nanoseconds_part % 10 == 0; nanoseconds_part /= 10) ++zeros;
    return zeros;
}

}  // namespace

std::optional<FileSystemTimes> times_probed(const TimesProbe& probe) {
    // A whole-second step keeps 1000000001.000000000, a cut of 999999999 ns, so the step is 1 s;
    // FAT's 2 s step keeps 1000000000, a cut of 1999999999 ns, giving 2 s.
    const nanoseconds cut = as_duration(kProbeTime) - as_duration(probe.kept);
    if (cut < 0ns || cut >= 2s) return std::nullopt;
    FileSystemTimes times;
    times.step = cut + 1ns;
    times.change_time_follows_modification = same_time(probe.changed_by_set, probe.kept);
    // Only a change stamped differently while the coarse clock stood still shows a fine clock;
    // change times copied from modification times are left out.
    times.stamped_apart_after_a_look = probe.clock_stood_still && !times.change_time_follows_modification &&
                                       !same_time(probe.changed_again, probe.changed_by_set);
    return times;
}

std::optional<nanoseconds> step_of_type(long type) {
    constexpr long kMsdos = 0x4d44, kExfat = 0x2011BAB0, kNtfs3 = 0x7366746e, kHfs = 0x4244, kHfsPlus = 0x482b;
    switch (type) {
        case kMsdos: return 2s;
        case kExfat: return 10ms;
        case kNtfs3: return 100ns;
        case kHfs:
        case kHfsPlus: return 1s;
        default: return std::nullopt;
    }
}

nanoseconds step_allowed_by(const struct stat& file) {
    // Both times must fit the step, so the smaller count wins: 500000000 and 123000000 give 8 and
    // 6 zeros, a 1 ms step.
    return decimal_step(std::min(trailing_zeros(file.st_mtim.tv_nsec), trailing_zeros(file.st_ctim.tv_nsec)));
}

nanoseconds kernel_clock_tick() {
    timespec tick{};
    if (::clock_getres(CLOCK_REALTIME_COARSE, &tick) != 0) return 10ms;
    return as_duration(tick);
}

void probe_file_system_times(int fd) { known_times().probe(fd); }

nanoseconds same_times_tick(int fd, const struct stat& file) {
    if (const std::optional<FileSystemTimes> known = known_times().of(fd)) {
        // Zero asks for no wait, since such a file system stamps a change after a look apart from
        // the one looked at.
        if (known->stamped_apart_after_a_look) return 0ns;
        return known->step + kernel_clock_tick();
    }
    struct statfs kind {};
    const std::optional<nanoseconds> typed = ::fstatfs(fd, &kind) == 0 ? step_of_type(kind.f_type) : std::nullopt;
    return typed.value_or(step_allowed_by(file)) + kernel_clock_tick();
}

bool later_write_may_keep_times(const struct stat& file) {
    const std::optional<FileSystemTimes> known = known_times().on_device(file.st_dev);
    // A file system never probed is taken to be one that may repeat times.
    return !known || !known->stamped_apart_after_a_look;
}

bool change_times_tell_its_clock(int fd) {
    const std::optional<FileSystemTimes> known = known_times().of(fd);
    return !known || !known->change_time_follows_modification;
}

}  // namespace tarvik
