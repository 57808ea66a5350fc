/*
 * Names a file's mount through statx and tracks which mounts the process's mount table still
 * lists. One MountTable, made on first use, keeps /proc/self/mountinfo open with the set of mount
 * numbers read from it; each query polls it without waiting and rereads it only after a change,
 * then raises a generation number that callers compare to notice changes. A mutex guards each
 * query.
 */
#include "core/base/mounted_file_systems.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <set>
#include <string>

namespace tarvik {

namespace {

#ifndef STATX_MNT_ID_UNIQUE
// Where the kernel lacks it, stx_mask leaves it clear and the unique number stays 0.
#define STATX_MNT_ID_UNIQUE 0x00004000U
#endif

// The system's table of mounts as this process sees it. The kernel marks
// the table's file when a mount comes or goes (poll), so that it is read
// again only then.
class MountTable {
public:
    MountTable() : fd_(::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC)) { read_mounts(); }
    ~MountTable() {
        if (fd_ >= 0) ::close(fd_);
    }
    MountTable(const MountTable&) = delete;
    MountTable& operator=(const MountTable&) = delete;

    std::uint64_t generation() {
        const std::lock_guard<std::mutex> lock(mutex_);
        refresh();
        return generation_;
    }
    bool listed(std::uint64_t mount) {
        const std::lock_guard<std::mutex> lock(mutex_);
        refresh();
        // Without the table nothing is known to be gone.
        return fd_ < 0 || mounts_.contains(mount);
    }

private:
    void refresh() {
        if (fd_ < 0) return;
        pollfd changed{fd_, POLLPRI, 0};
        // A change is reported as POLLPRI or POLLERR; otherwise the cached set stands.
        if (::poll(&changed, 1, 0) <= 0 || (changed.revents & (POLLPRI | POLLERR)) == 0) return;
        read_mounts();
        ++generation_;
    }
    // The first field of each line: the mount's number.
    void read_mounts() {
        // The kept descriptor is reread from offset 0; a failed seek keeps the old set.
        if (fd_ < 0 || ::lseek(fd_, 0, SEEK_SET) != 0) return;
        std::string table;
        char piece[8192];
        for (;;) {
            const ssize_t n = ::read(fd_, piece, sizeof piece);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            table.append(piece, static_cast<std::size_t>(n));
        }
        mounts_.clear();
        for (std::size_t line = 0; line < table.size();) {
            // A line such as "36 25 8:1 / / ..." gives 36.
            mounts_.insert(std::strtoull(table.c_str() + line, nullptr, 10));
            const std::size_t end = table.find('\n', line);
            line = end == std::string::npos ? table.size() : end + 1;
        }
    }

    std::mutex mutex_;
    int fd_;
    std::set<std::uint64_t> mounts_;
    // Starts at 1, so a PerMountedFileSystem starting at 0 sweeps its entries on its first look.
    std::uint64_t generation_ = 1;
};

MountTable& mount_table() {
    static MountTable table;
    return table;
}

}  // namespace

std::optional<MountedFileSystem> mounted_file_system_of(int fd) {
    struct statx mount {}, unique {};
    // AT_EMPTY_PATH with an empty path asks about the descriptor itself.
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_MNT_ID, &mount) != 0 || (mount.stx_mask & STATX_MNT_ID) == 0)
        return std::nullopt;
    MountedFileSystem file_system{mount.stx_mnt_id, 0, makedev(mount.stx_dev_major, mount.stx_dev_minor)};
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_MNT_ID_UNIQUE, &unique) == 0 && (unique.stx_mask & STATX_MNT_ID_UNIQUE) != 0)
        file_system.unique_mount = unique.stx_mnt_id;
    return file_system;
}

std::uint64_t mount_table_generation() { return mount_table().generation(); }

bool still_mounted(std::uint64_t mount) { return mount_table().listed(mount); }

}  // namespace tarvik
