#include "core/base/file_version.h"

#include <unistd.h>
#include <xxhash.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>
#include <mutex>
#include <optional>

#include "core/base/desktop_wait.h"
#include "core/base/file_faults.h"
#include "core/base/file_system_times.h"
#include "core/base/mounted_file_systems.h"
#include "core/base/regular_file.h"
#include "core/base/ui.h"

namespace tarvik {

namespace {

namespace fs = std::filesystem;
using std::chrono::nanoseconds;
using std::chrono::milliseconds;

nanoseconds as_duration(const timespec& time) { return std::chrono::seconds(time.tv_sec) + nanoseconds(time.tv_nsec); }

nanoseconds latest_stamp(const struct stat& file) {
    return std::max(as_duration(file.st_mtim), as_duration(file.st_ctim));
}

bool same_time(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// The same file with the same size and times.
bool same_stamps(const FileVersion& version, const struct stat& file) {
    return version.device == file.st_dev && version.inode == file.st_ino && version.size == file.st_size &&
           same_time(version.modified, file.st_mtim) && same_time(version.changed, file.st_ctim);
}

bool same_stamps(const struct stat& a, const struct stat& b) {
    return same_stamps(FileVersion{a.st_dev, a.st_ino, a.st_size, a.st_mtim, a.st_ctim, 0}, b);
}

// A digest is never 0, which stands for none.
std::uint64_t as_digest(XXH64_hash_t hash) { return hash == 0 ? 1 : hash; }

std::uint64_t digest_of(std::string_view bytes) { return as_digest(XXH3_64bits(bytes.data(), bytes.size())); }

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
        if (n == 0) return as_digest(XXH3_64bits_digest(state.get()));
        XXH3_64bits_update(state.get(), piece.data(), static_cast<std::size_t>(n));
        at += n;
    }
}

// Whether the file open at `fd`, as the system tells of it as `file`, is
// `version`: its times, and where a later write may have left them its bytes.
bool is_version(int fd, const struct stat& file, const FileVersion& version) {
    if (!same_stamps(version, file)) return false;
    return version.digest == 0 || digest_of_file(fd) == version.digest;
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

// The longest tick in which a file system may stamp two writes alike: two
// seconds of FAT and the kernel's clock's tick.
constexpr nanoseconds kLongestTick = std::chrono::seconds(2) + milliseconds(10);

// A file opened, as the system tells of it.
struct FileSeen {
    int fd;
    const struct stat& info;
};

MountedFileSystem file_system_of(int fd, const struct stat& info) {
    return mounted_file_system_of(fd).value_or(MountedFileSystem{0, 0, info.st_dev});
}

// Whether the file's stamp lies ahead of the moment it is seen even by the
// clock known to stamp its file system: a modification time set ahead, as a
// copy keeping a computer's times sets it. Where one file of a folder is so,
// its neighbours mostly are too.
bool stamped_ahead(const MountedFileSystem& file_system, const struct stat& file, nanoseconds seen_at,
                   StampClocks& stamps) {
    return stamps.made_by(file_system, latest_stamp(file)) > seen_at;
}

// The files of the folder of a file stamped ahead, looked at a few at a
// time within the pauses of a wait: those stamped ahead are seen then, and
// stand still together with it, once. At most kFolderFilesLookedAt files,
// for at most kFolderLookLimit in all, however slow the folder.
class FolderLook {
public:
    FolderLook(const fs::path& path, const MountedFileSystem& file_system)
        : entry_(path.has_parent_path() ? path.parent_path() : fs::path("."), error_), file_system_(file_system) {}

    bool done() const {
        return error_ || entry_ == fs::directory_iterator() || looked_ >= kFolderFilesLookedAt ||
               spent_ >= kFolderLookLimit;
    }
    // Looks at files for about `slice`, at least at one.
    void go_on(milliseconds slice, FilesClock& clock) {
        const auto start = std::chrono::steady_clock::now();
        const auto end = start + slice;
        for (; !done() && (looked_ == looked_before_slice_ || std::chrono::steady_clock::now() < end);
             entry_.increment(error_), ++looked_) {
            struct stat file {};
            const nanoseconds seen_at = clock.now();
            if (::stat(entry_->path().c_str(), &file) == 0 && S_ISREG(file.st_mode) &&
                file.st_dev == file_system_.device && stamped_ahead(file_system_, file, seen_at, clock.stamps()))
                clock.stamps().seen_version(file, seen_at);
        }
        looked_before_slice_ = looked_;
        spent_ += std::chrono::steady_clock::now() - start;
    }

private:
    std::error_code error_;
    fs::directory_iterator entry_;
    MountedFileSystem file_system_;
    int looked_ = 0, looked_before_slice_ = 0;
    std::chrono::steady_clock::duration spent_{};
};

// A pause of `length` on the wait's clock; a look at the folder goes on
// meanwhile in slices short enough that the windows answer between them.
void pause_looking(DesktopWait& wait, milliseconds length, std::optional<FolderLook>& look, FilesClock& clock) {
    constexpr milliseconds kSlice{20}, kBetweenSlices{10};
    const auto end = wait.waited() + length;
    while (look && !look->done()) {
        look->go_on(kSlice, clock);
        const auto left = std::chrono::ceil<milliseconds>(end - wait.waited());
        if (left <= milliseconds(0)) return;
        wait.pause(std::min(left, kBetweenSlices), false);
    }
    const auto left = std::chrono::ceil<milliseconds>(end - wait.waited());
    if (left > milliseconds(0)) wait.pause(left, false);
}

// How long the file, opened at `now` and seen so at `seen_at`, has stood
// still, and whether a write after `now` may leave its times. A change time
// stamped later than the clock tells only that the clock of its file system
// runs ahead: the change was made no later than it is seen
// (stamp_clocks.h). A change that lies ahead even of that clock, as a
// modification time set ahead, counts from when this version was first
// seen; the first sighting of one starts a look at its folder.
struct Stillness {
    nanoseconds still;
    bool times_may_repeat = false;
};

Stillness stillness_of(const fs::path& path, const FileSeen& file, nanoseconds now, nanoseconds seen_at,
                       StampClocks& stamps, std::optional<FolderLook>& look) {
    // Long enough ago that no tick of any file system reaches this reading.
    if (latest_stamp(file.info) + kLongestTick + kStandStill <= now) return {now - latest_stamp(file.info)};
    const MountedFileSystem file_system = file_system_of(file.fd, file.info);
    const nanoseconds changed = as_duration(file.info.st_ctim);
    if (changed > now && change_times_tell_its_clock(file.fd)) stamps.seen(file_system, changed, seen_at);
    const nanoseconds tick = same_times_tick(file.fd, file.info);
    // A later write stamps the change time afresh once the tick of this one has passed.
    const bool may_repeat = tick > nanoseconds(0) && stamps.made_by(file_system, changed + tick) > now;
    if (stamped_ahead(file_system, file.info, seen_at, stamps)) {
        if (stamps.seen_version(file.info, seen_at) && !look) look.emplace(path, file_system);
        return {now - stamps.first_seen(file.info, seen_at), may_repeat};
    }
    const nanoseconds last = latest_stamp(file.info) + tick;
    return {now - (last > now ? stamps.made_by(file_system, last) : last), may_repeat};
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

// Whether `later` is a later time than `earlier`.
bool later(const timespec& later, const timespec& earlier) { return as_duration(later) > as_duration(earlier); }

// Waits until the file system stamps any write apart from `version`: a
// stamp it gives the program's own file `own_fd` now lies later than the
// version's; at most one tick (`tick`), through `desktop`.
void wait_until_stamped_apart(const fs::path& path, const FileVersion& version, int own_fd, nanoseconds tick,
                              Ui* desktop) {
    DesktopWait wait(path.string(), desktop, HeldFileWaitFor::Tick);
    for (;;) {
        struct stat own {};
        // Without the stamp the bytes are compared at once.
        if (::futimens(own_fd, nullptr) != 0 || ::fstat(own_fd, &own) != 0) return;
        if (later(own.st_ctim, version.changed) || later(own.st_mtim, version.modified)) return;
        const nanoseconds left = tick - wait.waited();
        if (left <= nanoseconds(0)) return;
        // The tick's end by this machine's clock, where the file system's keeps time with it.
        const nanoseconds to_end = as_duration(version.changed) + tick - system_files_clock();
        wait.pause(std::chrono::ceil<milliseconds>(std::clamp(to_end, nanoseconds(milliseconds(1)), left)), false);
    }
}

// Whether the file at `path` still holds the bytes of `version`, compared
// once its file system stamps any write apart from it.
bool holds_bytes_once_stamped_apart(const fs::path& path, const FileVersion& version, int own_fd, Ui* desktop) {
    std::error_code error;
    struct stat opened {};
    const int fd = open_regular_file(path, error, &opened);
    if (fd < 0) return false;
    bool same = same_stamps(version, opened);
    if (same) {
        wait_until_stamped_apart(path, version, own_fd, std::max(same_times_tick(fd, opened), kernel_clock_tick()),
                                 desktop);
        same = digest_of_file(fd) == version.digest;
    }
    ::close(fd);
    return same;
}

}  // namespace

std::error_code read_one_version(const fs::path& path, Ui* desktop,
                                 const std::function<std::error_code(const OpenedFile&)>& read) {
    DesktopWait wait(path.string(), desktop, HeldFileWaitFor::StandStill);
    FilesClock clock(desktop);
    std::optional<FolderLook> look;
    for (;;) {
        // The clock before the file's times are taken, so that a change
        // stamped meanwhile counts as a recent one.
        const nanoseconds now = clock.now();
        struct stat opened {};
        std::error_code error;
        const int fd = open_regular_file(path, error, &opened);
        if (fd < 0) return error;
        const FileSeen file{fd, opened};
        Stillness stillness = stillness_of(path, file, now, clock.now(), clock.stamps(), look);
        const bool own_write = stillness.still < kStandStill && own_writes().hold(fd, opened);
        if (own_write || stillness.still >= kStandStill) {
            const std::error_code failure = read({fd, opened, stillness.times_may_repeat});
            ::close(fd);
            bool changed = false;
            if (const std::error_code unseen = changed_since(path, opened, own_write, wait, changed)) return unseen;
            if (!changed) return failure;
            stillness.still = nanoseconds(0);
        } else {
            ::close(fd);
        }
        const nanoseconds left = kStillWaitLimit - wait.waited();
        if (left <= nanoseconds(0)) return FileFault::ChangesWhileRead;
        pause_looking(wait, std::chrono::ceil<milliseconds>(std::min(kStandStill - stillness.still, left)), look,
                      clock);
    }
}

std::uint64_t content_digest(const struct stat& info, std::string_view bytes) {
    return later_write_may_keep_times(info) ? digest_of(bytes) : 0;
}

FileVersion version_of(const OpenedFile& read, std::string_view bytes) {
    return version_of(read.info, read.times_may_repeat ? digest_of(bytes) : 0);
}

FileVersion version_of(const struct stat& info, std::uint64_t digest) {
    return {info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim, digest};
}

bool stands_as(const fs::path& path, const FileVersion& version, int own_fd, Ui* desktop) {
    if (version.digest != 0 && !holds_bytes_once_stamped_apart(path, version, own_fd, desktop)) return false;
    struct stat named {};
    return ::stat(path.c_str(), &named) == 0 && same_stamps(version, named);
}

void remember_own_write(const FileVersion& written) { own_writes().remember(written); }

}  // namespace tarvik
