#pragma once
// An exclusive lock on a hidden lock file beside a file that several
// programs append to, possibly on a network folder.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <system_error>

#include "core/base/removed_on_termination.h"

namespace tarvik {

class Ui;

// The lock file of a target: ".0_quick-results.lock" beside "0_quick-results".
std::filesystem::path lock_file_of(const std::filesystem::path& target);

// The system's open(2), or a stand-in that tests give.
using OpenCall = std::function<int(const char* path, int flags, mode_t mode)>;
int system_open(const char* path, int flags, mode_t mode);

struct LockFileOpening {
    int fd = -1;
    bool made = false;       // created by this call: its permissions are still to be set
    bool read_only = false;  // opened for reading only, which a network folder cannot lock
    int error = 0;           // errno where fd is -1
};

// Opens the lock file for writing, as an exclusive lock on a network
// folder needs (flock(2), NFS), making it when missing. Only where writing
// is refused for want of permission (another user's 0644 lock file) is
// it opened for reading, which a lock on a local folder makes do with.
// Never waits for a named pipe, and never follows a symbolic link (ELOOP).
LockFileOpening open_lock_file(const std::filesystem::path& path, mode_t mode, const OpenCall& open = system_open);

// How long a lock that another program holds is waited for, and from when
// on the desktop offers to cancel the wait.
inline constexpr std::chrono::seconds kLockWaitLimit{30};
inline constexpr std::chrono::seconds kLockWaitCancelOffered{3};

// An exclusive flock on the lock file of `target`, held while the object
// lives. The lock file is made when missing, with `mode` whatever the
// umask, so that every user who may write the target may take it too, and
// removed when the lock ends; a lock won on a file that another holder has
// removed meanwhile is tried again on the new one. A lock that another
// program holds is waited for up to kLockWaitLimit: through `desktop`
// where given, with its clock, its busy pointer and pauses in which the
// windows stay painted and from kLockWaitCancelOffered on the user may
// cancel; by the system's clock and sleep otherwise. Not held, with the
// reason in `error`, when the lock file cannot be opened or locked, is no
// regular file, stays locked past the limit or the user cancels.
class FileLock {
public:
    FileLock(const std::filesystem::path& target, mode_t mode, Ui* desktop, std::error_code& error,
             const OpenCall& open = system_open);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool held() const { return fd_ >= 0; }

private:
    std::filesystem::path path_;
    int fd_ = -1;
    std::optional<RemovedOnTermination> removal_;
};

}  // namespace tarvik
