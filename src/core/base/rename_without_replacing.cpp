#include "core/base/rename_without_replacing.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>

#include "core/base/folder_sync.h"
#include "core/base/removed_on_termination.h"

namespace tarvik {

namespace {

bool same_file(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether `to` still holds the empty file open at `claimed`: nobody has
// written into it or put another file in its place.
bool still_claimed(const std::string& to, int claimed) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(claimed, &opened) == 0 && opened.st_size == 0 && ::lstat(to.c_str(), &named) == 0 &&
           same_file(opened, named);
}

// The rename over an empty file claimed first, which a file made by another
// program meanwhile refuses (EEXIST), and which is given up while it is
// still empty where another program has written into it.
bool rename_over_claimed(const std::string& from, const std::string& to) {
    int claimed = -1;
    std::optional<RemovedOnTermination> removal;
    {
        const TerminationHeldBack held_back;
        claimed = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (claimed >= 0) removal.emplace(to, claimed);
    }
    if (claimed < 0) return false;
    // The claim stands in the folder before the rename relies on it.
    sync_folder_of(to);
    bool renamed = false;
    int reason = EEXIST;
    if (still_claimed(to, claimed)) {
        renamed = std::rename(from.c_str(), to.c_str()) == 0;
        reason = errno;
        if (!renamed && still_claimed(to, claimed)) ::unlink(to.c_str());
    }
    removal.reset();
    ::close(claimed);
    errno = reason;
    return renamed;
}

// Errors of link(2) on a file system that has no hard links.
bool no_hard_links(int error) { return error == EPERM || error == EOPNOTSUPP || error == ENOSYS; }

}  // namespace

bool rename_without_replacing(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return true;
    }
    if (!no_hard_links(errno)) return false;
    return rename_over_claimed(from, to);
}

}  // namespace tarvik
