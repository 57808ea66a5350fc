#include "core/base/lock_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

#include "core/base/file_faults.h"

namespace tarvik {

namespace fs = std::filesystem;

namespace {

// The longest pause between two tries of a lock: a lock is held for one
// append, a few milliseconds, so the first pauses are shorter.
constexpr std::chrono::milliseconds kLongestPause{50};

// The busy pointer from a tenth of the wait on, until the object goes.
class BusyWhileWaiting {
public:
    explicit BusyWhileWaiting(const LockWait& wait) : wait_(wait), start_(std::chrono::steady_clock::now()) {}
    ~BusyWhileWaiting() {
        if (shown_) wait_.show_busy(false);
    }
    BusyWhileWaiting(const BusyWhileWaiting&) = delete;
    BusyWhileWaiting& operator=(const BusyWhileWaiting&) = delete;

    // False once the wait is over; shows the busy pointer when it is due.
    bool may_wait_on() {
        const auto waited = std::chrono::steady_clock::now() - start_;
        if (waited >= wait_.give_up_after) return false;
        if (!shown_ && wait_.show_busy && waited >= wait_.give_up_after / 10) {
            wait_.show_busy(true);
            shown_ = true;
        }
        return true;
    }

private:
    const LockWait& wait_;
    std::chrono::steady_clock::time_point start_;
    bool shown_ = false;
};

}  // namespace

fs::path lock_file_of(const fs::path& target) {
    return target.parent_path() / ("." + target.filename().string() + ".lock");
}

int system_open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

LockFileOpening open_lock_file(const fs::path& path, mode_t mode, const OpenCall& open) {
    // Not blocking: a named pipe of that name must not hold the program up.
    // Not following a symbolic link: one that leads nowhere would be found
    // and missed again for ever.
    constexpr int kFlags = O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW;
    for (;;) {
        const int made = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | kFlags, mode);
        if (made >= 0) return {made, true, 0};
        if (errno != EEXIST) return {-1, false, errno};
        const int found = open(path.c_str(), O_RDWR | kFlags, 0);
        if (found >= 0) return {found, false, 0};
        if (errno == EACCES) {
            const int readable = open(path.c_str(), O_RDONLY | kFlags, 0);
            if (readable >= 0) return {readable, false, 0};
        }
        if (errno != ENOENT) return {-1, false, errno};
        // Removed by its holder meanwhile: made anew.
    }
}

FileLock::FileLock(fs::path path, mode_t mode, const LockWait& wait, std::error_code& error)
    : path_(std::move(path)) {
    BusyWhileWaiting waiting(wait);
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
        const LockFileOpening opened = open_lock_file(path_, mode);
        if (opened.fd < 0) {
            std::error_code ec;
            error = opened.error == ELOOP && fs::is_symlink(fs::symlink_status(path_, ec))
                        ? std::error_code(FileFault::LockNotRegular)
                        : std::error_code(opened.error, std::generic_category());
            return;
        }
        struct stat locked {};
        if (::fstat(opened.fd, &locked) != 0 || !S_ISREG(locked.st_mode)) {
            ::close(opened.fd);
            error = FileFault::LockNotRegular;
            return;
        }
        if (opened.made) ::fchmod(opened.fd, mode);
        int failure = 0;
        while (::flock(opened.fd, LOCK_EX | LOCK_NB) != 0) {
            failure = errno;
            if ((failure != EWOULDBLOCK && failure != EINTR) || !waiting.may_wait_on()) break;
            failure = 0;
            std::this_thread::sleep_for(pause);
            pause = std::min(pause * 2, kLongestPause);
        }
        if (failure != 0) {
            error = failure == EWOULDBLOCK || failure == EINTR ? std::error_code(FileFault::LockHeld)
                                                               : std::error_code(failure, std::generic_category());
            ::close(opened.fd);
            return;
        }
        struct stat named {};
        if (::stat(path_.c_str(), &named) == 0 && locked.st_dev == named.st_dev && locked.st_ino == named.st_ino) {
            fd_ = opened.fd;
            return;
        }
        // Its holder removed it meanwhile: tried again on the new one.
        ::close(opened.fd);
        if (!waiting.may_wait_on()) {
            error = FileFault::LockHeld;
            return;
        }
    }
}

FileLock::~FileLock() {
    if (fd_ < 0) return;
    ::unlink(path_.c_str());
    ::close(fd_);
}

}  // namespace tarvik
