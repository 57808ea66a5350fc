#include "core/base/file_version.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <mutex>

#include "core/base/desktop_wait.h"
#include "core/base/file_faults.h"
#include "core/base/regular_file.h"
#include "core/base/ui.h"

namespace tarvik {

namespace {

namespace fs = std::filesystem;
using std::chrono::nanoseconds;

nanoseconds as_duration(const timespec& time) { return std::chrono::seconds(time.tv_sec) + nanoseconds(time.tv_nsec); }

// The end of the time's tick: a time on a whole second may stand for any
// moment of that second.
nanoseconds end_of(const timespec& time) {
    return time.tv_nsec == 0 ? as_duration(time) + std::chrono::seconds(1) : as_duration(time);
}

nanoseconds last_change(const struct stat& file) { return std::max(end_of(file.st_mtim), end_of(file.st_ctim)); }

bool same_time(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// The same file with the same content, as far as its times tell.
bool same_version(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size && same_time(a.st_mtim, b.st_mtim) &&
           same_time(a.st_ctim, b.st_ctim);
}

// The files this program wrote or read last, each as it stood then.
class KnownVersions {
public:
    void remember(const struct stat& written) {
        const std::lock_guard<std::mutex> lock(mutex_);
        struct stat* slot = &written_[next_];
        for (struct stat& known : written_)
            if (known.st_dev == written.st_dev && known.st_ino == written.st_ino) slot = &known;
        if (slot == &written_[next_]) next_ = (next_ + 1) % written_.size();
        *slot = written;
    }
    bool holds(const struct stat& file) const {
        const std::lock_guard<std::mutex> lock(mutex_);
        return std::any_of(written_.begin(), written_.end(),
                           [&file](const struct stat& known) { return same_version(known, file); });
    }

private:
    mutable std::mutex mutex_;
    std::array<struct stat, 256> written_{};
    std::size_t next_ = 0;
};

KnownVersions& own_writes() {
    static KnownVersions writes;
    return writes;
}

KnownVersions& versions_read() {
    static KnownVersions read;
    return read;
}

// The clock files' times are held against and what is known of the clocks
// that stamp them: the desktop's, or for a reading without one its own.
class FilesClock {
public:
    explicit FilesClock(Ui* desktop) : desktop_(desktop) {}
    nanoseconds now() const { return desktop_ != nullptr ? desktop_->files_clock() : system_files_clock(); }
    StampClocks& stamps() { return desktop_ != nullptr ? desktop_->stamp_clocks() : own_stamps_; }

private:
    Ui* desktop_;
    StampClocks own_stamps_;
};

// How long the file opened at `now`, and seen so at `seen_at`, has stood
// still. A change stamped later than the clock tells only that its clock
// runs ahead: the change was made no later than it is seen (stamp_clocks.h).
nanoseconds still_for(const struct stat& file, nanoseconds now, nanoseconds seen_at, FilesClock& clock) {
    if (own_writes().holds(file)) return kStandStill;
    nanoseconds changed = last_change(file);
    if (changed > now) {
        clock.stamps().seen(file.st_dev, changed, seen_at);
        changed = clock.stamps().made_by(file.st_dev, changed);
    }
    return now - changed;
}

// Whether the file under the name is still the one read, looked at once an
// empty file has had its moment to show a change.
std::error_code changed_since(const fs::path& path, const struct stat& opened, DesktopWait& wait, bool& changed) {
    if (opened.st_size == 0 && !own_writes().holds(opened)) wait.pause(kEmptyFileSettles, false);
    struct stat after {};
    if (::stat(path.c_str(), &after) != 0) return {errno, std::generic_category()};
    changed = !same_version(opened, after);
    return {};
}

}  // namespace

std::error_code read_one_version(const fs::path& path, Ui* desktop,
                                 const std::function<std::error_code(int, const struct stat&)>& read) {
    DesktopWait wait(path.string(), desktop, HeldFileWaitFor::StandStill);
    FilesClock clock(desktop);
    for (;;) {
        // The clock before the file's times are taken, so that a change
        // stamped meanwhile counts as a recent one.
        const nanoseconds now = clock.now();
        struct stat opened {};
        std::error_code error;
        const int fd = open_regular_file(path, error, &opened);
        if (fd < 0) return error;
        nanoseconds still = still_for(opened, now, clock.now(), clock);
        if (still >= kStandStill) {
            const std::error_code failure = read(fd, opened);
            ::close(fd);
            bool changed = false;
            if (const std::error_code unseen = changed_since(path, opened, wait, changed)) return unseen;
            if (!changed) {
                if (!failure) versions_read().remember(opened);
                return failure;
            }
            still = nanoseconds(0);
        } else {
            ::close(fd);
        }
        const nanoseconds left = kStillWaitLimit - wait.waited();
        if (left <= nanoseconds(0)) return FileFault::ChangesWhileRead;
        wait.pause(std::chrono::ceil<std::chrono::milliseconds>(std::min(kStandStill - still, left)), false);
    }
}

void remember_own_write(const struct stat& written) { own_writes().remember(written); }

bool stands_as_read_or_written(const fs::path& path) {
    struct stat now {};
    if (::stat(path.c_str(), &now) != 0) return false;
    return own_writes().holds(now) || versions_read().holds(now);
}

}  // namespace tarvik
