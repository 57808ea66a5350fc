#include "core/base/lock_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "core/base/desktop_wait.h"
#include "core/base/file_faults.h"

namespace tarvik {

namespace fs = std::filesystem;

namespace {

// The longest pause between two tries of a lock: a lock is held for one
// append, a few milliseconds, so the first pauses are shorter.
constexpr std::chrono::milliseconds kLongestPause{50};

// The wait for a lock that another program holds, given up at the limit;
// from a few seconds on the user may cancel it.
class HeldLockWait {
public:
    HeldLockWait(const fs::path& target, Ui* desktop) : wait_(target.string(), desktop) {}

    // Why the wait is over once it has lasted the limit; nothing before.
    std::error_code over() const {
        if (wait_.waited() < kLockWaitLimit) return {};
        return FileFault::LockHeld;
    }

    // Pauses before the next try; why the wait ends instead, where it does.
    std::error_code pause() {
        if (const std::error_code ended = over()) return ended;
        const std::chrono::milliseconds length = next_;
        next_ = std::min(next_ * 2, kLongestPause);
        if (wait_.pause(length, wait_.waited() >= kLockWaitCancelOffered)) return {};
        return FileFault::WaitCancelled;
    }

private:
    DesktopWait wait_;
    std::chrono::milliseconds next_{1};
};

// Why the lock file could not be opened: a symbolic link or a folder in its
// place, a folder that this user may not write, or the system's reason.
std::error_code opening_failure(const fs::path& lock, int error) {
    std::error_code ec;
    if (error == ELOOP && fs::is_symlink(fs::symlink_status(lock, ec))) return FileFault::LockNotRegular;
    if (error == EISDIR) return FileFault::LockIsFolder;
    return creation_failure(lock.parent_path(), error);
}

// Why an opened lock file could not be locked. A network folder locks only
// a file opened for writing, and says "bad file descriptor" of another
// user's lock file, which this user may only read.
std::error_code locking_failure(int error, bool read_only) {
    if (error == EBADF && read_only) return FileFault::LockReadOnly;
    return {error, std::generic_category()};
}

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
        if (made >= 0) return {made, true, false, 0};
        if (errno != EEXIST) return {-1, false, false, errno};
        const int found = open(path.c_str(), O_RDWR | kFlags, 0);
        if (found >= 0) return {found, false, false, 0};
        if (errno == EACCES) {
            const int readable = open(path.c_str(), O_RDONLY | kFlags, 0);
            if (readable >= 0) return {readable, false, true, 0};
        }
        if (errno != ENOENT) return {-1, false, false, errno};
        // Removed by its holder meanwhile: made anew.
    }
}

FileLock::FileLock(const fs::path& target, mode_t mode, Ui* desktop, std::error_code& error, const OpenCall& open)
    : path_(lock_file_of(target)) {
    HeldLockWait wait(target, desktop);
    for (;;) {
        const LockFileOpening opened = open_lock_file(path_, mode, open);
        if (opened.fd < 0) {
            error = opening_failure(path_, opened.error);
            return;
        }
        struct stat locked {};
        if (::fstat(opened.fd, &locked) != 0 || !S_ISREG(locked.st_mode)) {
            ::close(opened.fd);
            error = FileFault::LockNotRegular;
            return;
        }
        if (opened.made) ::fchmod(opened.fd, mode);
        std::error_code refused;
        while (!refused && ::flock(opened.fd, LOCK_EX | LOCK_NB) != 0)
            refused = errno == EWOULDBLOCK || errno == EINTR ? wait.pause() : locking_failure(errno, opened.read_only);
        if (refused) {
            ::close(opened.fd);
            error = refused;
            return;
        }
        struct stat named {};
        if (::stat(path_.c_str(), &named) == 0 && locked.st_dev == named.st_dev && locked.st_ino == named.st_ino) {
            fd_ = opened.fd;
            removal_.emplace(path_.string(), fd_);
            return;
        }
        // Its holder removed it meanwhile: tried again on the new one.
        ::close(opened.fd);
        error = wait.over();
        if (error) return;
    }
}

FileLock::~FileLock() {
    if (fd_ < 0) return;
    ::unlink(path_.c_str());
    ::close(fd_);
}

}  // namespace tarvik
