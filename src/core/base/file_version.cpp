#include "core/base/file_version.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <optional>

#include "core/base/desktop_wait.h"
#include "core/base/file_faults.h"
#include "core/base/regular_file.h"

namespace tarvik {

namespace {

namespace fs = std::filesystem;
using std::chrono::nanoseconds;

std::atomic<long long> file_clock_ahead_ns{0};

nanoseconds file_clock_now() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return std::chrono::seconds(now.tv_sec) + nanoseconds(now.tv_nsec) + nanoseconds(file_clock_ahead_ns.load());
}

// The end of the time's tick: a time on a whole second may stand for any
// moment of that second.
nanoseconds end_of(const timespec& time) {
    const std::chrono::seconds second(time.tv_sec);
    return time.tv_nsec == 0 ? second + std::chrono::seconds(1) : second + nanoseconds(time.tv_nsec);
}

nanoseconds last_change(const struct stat& file) { return std::max(end_of(file.st_mtim), end_of(file.st_ctim)); }

bool same_time(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// The same file with the same content, as far as its times tell.
bool same_version(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size && same_time(a.st_mtim, b.st_mtim) &&
           same_time(a.st_ctim, b.st_ctim);
}

// How long the file has stood still when the reading starts at `now`. A
// change stamped later than the clock, as by a file server whose clock runs
// ahead of ours, tells nothing of when it was made: such a file has stood
// still for as long as it was seen unchanged in this wait, from `seen` on.
class Stillness {
public:
    nanoseconds of(const struct stat& file, nanoseconds now, nanoseconds waited) {
        const nanoseconds changed = last_change(file);
        if (changed <= now) return now - changed;
        if (!seen_ || !same_version(*seen_, file)) {
            seen_ = file;
            seen_at_ = waited;
        }
        return waited - seen_at_;
    }
    // A change seen while the file was read.
    void changed() { seen_.reset(); }

private:
    std::optional<struct stat> seen_;
    nanoseconds seen_at_{0};
};

}  // namespace

std::error_code read_one_version(const fs::path& path, Ui* desktop,
                                 const std::function<std::error_code(int, const struct stat&)>& read) {
    DesktopWait wait(path.string(), desktop);
    Stillness stillness;
    for (;;) {
        // The clock before the file's times are taken, so that a change
        // stamped meanwhile counts as a recent one.
        const nanoseconds now = file_clock_now();
        struct stat opened {};
        std::error_code error;
        const int fd = open_regular_file(path, error, &opened);
        if (fd < 0) return error;
        nanoseconds still_for = stillness.of(opened, now, wait.waited());
        if (still_for >= kStandStill) {
            error = read(fd, opened);
            ::close(fd);
            if (error) return error;
            struct stat after {};
            if (::stat(path.c_str(), &after) != 0) return {errno, std::generic_category()};
            if (same_version(opened, after)) return {};
            stillness.changed();
            still_for = nanoseconds(0);
        } else {
            ::close(fd);
        }
        const nanoseconds left = kStillWaitLimit - wait.waited();
        if (left <= nanoseconds(0)) return FileFault::ChangesWhileRead;
        wait.pause(std::chrono::ceil<std::chrono::milliseconds>(std::min(kStandStill - still_for, left)), false);
    }
}

nanoseconds set_file_clock_ahead(nanoseconds ahead) { return nanoseconds(file_clock_ahead_ns.exchange(ahead.count())); }

}  // namespace tarvik
