/*
 * Reads a regular file whole into a buffer sized by fstat and serves it as raw bytes, or as text
 * without a leading UTF-8 byte-order mark.
 */
#include "core/base/file_bytes.h"

#include <sys/stat.h>
#include <unistd.h>

#include <new>

#include "core/base/regular_file.h"

namespace tarvik {

std::optional<FileBytes> FileBytes::read(const std::filesystem::path& path) {
    const int fd = open_regular_file(path);
    if (fd < 0) return std::nullopt;
    std::optional<FileBytes> file;
    struct stat info {};
    if (::fstat(fd, &info) == 0) {
        try {
            FileBytes read(static_cast<std::size_t>(info.st_size));
            if (const std::optional<std::size_t> size =
                    read_into(fd, static_cast<char*>(read.pages_.data()), read.pages_.size())) {
                // The buffer is sized from fstat, but size_ keeps only what read_into returned, so
                // a file shortened meanwhile yields fewer bytes.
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
    if (text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(kUtf8ByteOrderMark.size());
    return text;
}

}  // namespace tarvik
