/*
 * Opens and reads regular files with the system's calls and refuses any other kind of file by
 * naming it. open_regular_file first checks the name with non_regular_refusal, so a folder, pipe,
 * device or socket is refused without being opened. It then opens without blocking and checks the
 * opened descriptor again with fstat. size_refusal and read_into serve the caller once it holds
 * the descriptor.
 */
#include "core/base/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/base/file_faults.h"

namespace tarvik {

namespace {

// Why a file of this type is not read.
FileFault not_regular(mode_t mode) {
    if (S_ISDIR(mode)) return FileFault::IsFolder;
    if (S_ISFIFO(mode)) return FileFault::IsPipe;
    if (S_ISCHR(mode) || S_ISBLK(mode)) return FileFault::IsDevice;
    if (S_ISSOCK(mode)) return FileFault::IsSocket;
    // Any kind the checks above do not name becomes Unreadable.
    return FileFault::Unreadable;
}

}  // namespace

std::error_code non_regular_refusal(const std::filesystem::path& path) {
    struct stat named {};
    // A failing stat refuses nothing here, so a missing file is left for open to report with its
    // own errno.
    if (::stat(path.c_str(), &named) == 0 && !S_ISREG(named.st_mode)) return not_regular(named.st_mode);
    return {};
}

int open_regular_file(const std::filesystem::path& path, std::error_code& error, struct stat* info) {
    if (const std::error_code refusal = non_regular_refusal(path)) {
        error = refusal;
        return -1;
    }
    // Not blocking: a named pipe put in the file's place meanwhile must not hold the program up.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = {errno, std::generic_category()};
        return -1;
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0) {
        error = {errno, std::generic_category()};
    } else if (!S_ISREG(opened.st_mode)) {
        error = not_regular(opened.st_mode);
    } else {
        if (info) *info = opened;
        return fd;
    }
    ::close(fd);
    return -1;
}

std::error_code size_refusal(std::uintmax_t size, SizeLimit limit) {
    // A size equal to the limit is still accepted, and no limit refuses nothing.
    if (limit && size > *limit) return FileFault::TooLarge;
    return {};
}

std::optional<std::size_t> read_into(int fd, char* buffer, std::size_t capacity, std::error_code& error) {
    std::size_t filled = 0;
    while (filled < capacity) {
        const ssize_t n = ::read(fd, buffer + filled, capacity - filled);
        // A read interrupted by a signal is retried rather than reported.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = {errno, std::generic_category()};
            return std::nullopt;
        }
        // End of file ends the loop early: a 10-byte file read into a 64-byte buffer gives 10.
        if (n == 0) break;
        filled += static_cast<std::size_t>(n);
    }
    return filled;
}

}  // namespace tarvik
