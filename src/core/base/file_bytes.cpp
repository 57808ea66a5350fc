#include "core/base/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>

namespace tarvik {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Fills `buffer` from the file; the number of bytes read, fewer when the
// file ends sooner; nothing on a read error.
std::optional<std::size_t> read_into(int fd, char* buffer, std::size_t capacity) {
    std::size_t filled = 0;
    while (filled < capacity) {
        const ssize_t n = ::read(fd, buffer + filled, capacity - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        filled += static_cast<std::size_t>(n);
    }
    return filled;
}

}  // namespace

std::optional<FileBytes> FileBytes::read(const std::filesystem::path& path) {
    // Not blocking: a named pipe must not hold the program up before it is refused.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    std::optional<FileBytes> file;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        try {
            FileBytes read(static_cast<std::size_t>(info.st_size));
            if (const std::optional<std::size_t> size =
                    read_into(fd, static_cast<char*>(read.pages_.data()), read.pages_.size())) {
                read.size_ = *size;
                file = std::move(read);
            }
        } catch (const std::bad_alloc&) {
            // Larger than the memory the system gives: a file the program cannot read.
        }
    }
    ::close(fd);
    return file;
}

std::string_view FileBytes::text() const {
    std::string_view text = bytes();
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    return text;
}

}  // namespace tarvik
