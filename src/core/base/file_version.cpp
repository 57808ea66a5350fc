#include "core/base/file_version.h"

#include <unistd.h>
#include <xxhash.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>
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

// The same file with the same size and times.
bool same_stamps(const FileVersion& version, const struct stat& file) {
    return version.device == file.st_dev && version.inode == file.st_ino && version.size == file.st_size &&
           same_time(version.modified, file.st_mtim) && same_time(version.changed, file.st_ctim);
}

bool same_stamps(const struct stat& a, const struct stat& b) {
    return same_stamps(FileVersion{a.st_dev, a.st_ino, a.st_size, a.st_mtim, a.st_ctim, 0}, b);
}

// The digest of the bytes of the file open at `fd`, read from its start
// without moving its offset; nothing where a read fails.
std::optional<std::uint64_t> digest_of_file(int fd) {
    const std::unique_ptr<XXH3_state_t, decltype(&XXH3_freeState)> state(XXH3_createState(), XXH3_freeState);
    if (!state || XXH3_64bits_reset(state.get()) != XXH_OK) return std::nullopt;
    std::array<char, 1 << 16> piece{};
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(fd, piece.data(), piece.size(), at);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) return XXH3_64bits_digest(state.get());
        XXH3_64bits_update(state.get(), piece.data(), static_cast<std::size_t>(n));
        at += n;
    }
}

// Whether the file open at `fd`, as the system tells of it as `file`, is
// `version`: its times, and where they cannot tell two writes apart its bytes.
bool is_version(int fd, const struct stat& file, const FileVersion& version) {
    if (!same_stamps(version, file)) return false;
    return times_tell_writes_apart(file) || digest_of_file(fd) == version.digest;
}

// The files this program wrote last, each as it wrote it.
class OwnWrites {
public:
    void remember(const FileVersion& written) {
        const std::lock_guard<std::mutex> lock(mutex_);
        FileVersion* slot = &written_[next_];
        for (FileVersion& known : written_)
            if (known.device == written.device && known.inode == written.inode) slot = &known;
        if (slot == &written_[next_]) next_ = (next_ + 1) % written_.size();
        *slot = written;
    }
    // Whether the file open at `fd` is one of them, as it was written.
    bool hold(int fd, const struct stat& file) const {
        std::optional<FileVersion> known;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            const auto found = std::find_if(written_.begin(), written_.end(),
                                            [&file](const FileVersion& v) { return same_stamps(v, file); });
            if (found != written_.end()) known = *found;
        }
        return known && is_version(fd, file, *known);
    }

private:
    mutable std::mutex mutex_;
    std::array<FileVersion, 256> written_{};
    std::size_t next_ = 0;
};

OwnWrites& own_writes() {
    static OwnWrites writes;
    return writes;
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

// Whether the file's stamp lies ahead of the moment it is seen even by the
// clock known to stamp its file system: a modification time set ahead, as a
// copy keeping a computer's times sets it. Where one file of a folder is so,
// its neighbours mostly are too.
bool stamped_ahead(const struct stat& file, nanoseconds seen_at, const StampClocks& stamps) {
    const nanoseconds stamped = std::max(as_duration(file.st_mtim), as_duration(file.st_ctim));
    return stamps.made_by(file.st_dev, stamped) > seen_at;
}

// The files of the folder of `path` stamped ahead, seen now: they stand
// still together, once, as the first of them does.
void see_folder_stamped_ahead(const fs::path& path, nanoseconds seen_at, StampClocks& stamps) {
    constexpr int kFilesLookedAt = 1000;
    std::error_code error;
    fs::directory_iterator entry(path.has_parent_path() ? path.parent_path() : fs::path("."), error);
    for (int looked = 0; !error && entry != fs::directory_iterator() && looked < kFilesLookedAt;
         entry.increment(error), ++looked) {
        struct stat file {};
        if (::stat(entry->path().c_str(), &file) == 0 && S_ISREG(file.st_mode) && stamped_ahead(file, seen_at, stamps))
            stamps.seen_version(file, seen_at);
    }
}

// How long the file at `path`, opened at `now` and seen so at `seen_at`,
// has stood still. A change time stamped later than the clock tells only
// that the clock of its file system runs ahead: the change was made no
// later than it is seen (stamp_clocks.h). A change that lies ahead even of
// that clock, as a modification time set ahead, counts from when this
// version was first seen.
nanoseconds still_for(const fs::path& path, const struct stat& file, nanoseconds now, nanoseconds seen_at,
                      StampClocks& stamps) {
    if (as_duration(file.st_ctim) > now) stamps.seen(file.st_dev, as_duration(file.st_ctim), seen_at);
    if (stamped_ahead(file, seen_at, stamps)) {
        if (stamps.seen_version(file, seen_at)) see_folder_stamped_ahead(path, seen_at, stamps);
        return now - stamps.first_seen(file, seen_at);
    }
    const nanoseconds changed = last_change(file);
    return now - (changed > now ? stamps.made_by(file.st_dev, changed) : changed);
}

// Whether the file under the name is still the one read, looked at once an
// empty file has had its moment to show a change.
std::error_code changed_since(const fs::path& path, const struct stat& opened, bool own_write, DesktopWait& wait,
                              bool& changed) {
    if (opened.st_size == 0 && !own_write) wait.pause(kEmptyFileSettles, false);
    struct stat after {};
    if (::stat(path.c_str(), &after) != 0) return {errno, std::generic_category()};
    changed = !same_stamps(opened, after);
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
        const bool own_write = own_writes().hold(fd, opened);
        nanoseconds still = own_write ? kStandStill : still_for(path, opened, now, clock.now(), clock.stamps());
        if (still >= kStandStill) {
            const std::error_code failure = read(fd, opened);
            ::close(fd);
            bool changed = false;
            if (const std::error_code unseen = changed_since(path, opened, own_write, wait, changed)) return unseen;
            if (!changed) return failure;
            still = nanoseconds(0);
        } else {
            ::close(fd);
        }
        const nanoseconds left = kStillWaitLimit - wait.waited();
        if (left <= nanoseconds(0)) return FileFault::ChangesWhileRead;
        wait.pause(std::chrono::ceil<std::chrono::milliseconds>(std::min(kStandStill - still, left)), false);
    }
}

std::uint64_t content_digest(const struct stat& info, std::string_view bytes) {
    return times_tell_writes_apart(info) ? 0 : XXH3_64bits(bytes.data(), bytes.size());
}

FileVersion version_of(const struct stat& info, std::string_view bytes) {
    return version_of(info, content_digest(info, bytes));
}

FileVersion version_of(const struct stat& info, std::uint64_t digest) {
    return {info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim, digest};
}

bool times_tell_writes_apart(const struct stat& info) { return info.st_mtim.tv_nsec != 0 || info.st_ctim.tv_nsec != 0; }

bool stands_as(const fs::path& path, const FileVersion& version) {
    struct stat named {};
    if (::stat(path.c_str(), &named) != 0 || !same_stamps(version, named)) return false;
    if (times_tell_writes_apart(named)) return true;
    std::error_code error;
    struct stat opened {};
    const int fd = open_regular_file(path, error, &opened);
    if (fd < 0) return false;
    const bool same = is_version(fd, opened, version);
    ::close(fd);
    return same;
}

void remember_own_write(const FileVersion& written) { own_writes().remember(written); }

}  // namespace tarvik
