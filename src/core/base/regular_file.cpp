#include "core/base/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/base/file_faults.h"

namespace tarvik {

int open_regular_file(const std::filesystem::path& path, std::error_code& error, struct stat* info) {
    // Not blocking: a named pipe must not hold the program up before it is refused.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = {errno, std::generic_category()};
        return -1;
    }
    struct stat opened {};
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode)) {
        if (info) *info = opened;
        return fd;
    }
    ::close(fd);
    error = FileFault::Unreadable;
    return -1;
}

std::optional<std::size_t> read_into(int fd, char* buffer, std::size_t capacity, std::error_code& error) {
    std::size_t filled = 0;
    while (filled < capacity) {
        const ssize_t n = ::read(fd, buffer + filled, capacity - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = {errno, std::generic_category()};
            return std::nullopt;
        }
        if (n == 0) break;
        filled += static_cast<std::size_t>(n);
    }
    return filled;
}

}  // namespace tarvik
