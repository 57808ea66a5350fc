/*
 * Gives a file's bytes as one read-only view, from a private, prefaulted mapping where mmap
 * succeeds and from a read copy otherwise. open fills either mapping_ with size_ or copy_; text
 * takes whichever mapping_ selects, and only a mapping is unmapped at destruction.
 */
#include "core/base/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>
#include <utility>

#include "core/base/file_io.h"

namespace tarvik {

std::optional<MappedFile> MappedFile::open(const std::filesystem::path& path) {
    std::error_code ec;
    // A folder or missing path gives nothing; the error code keeps the check from throwing.
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    const bool sized = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    MappedFile file;
    // An empty file is left unmapped and reads as the empty copy_.
    if (sized && info.st_size > 0) {
        file.size_ = static_cast<std::size_t>(info.st_size);
        // Every page mapped at once: one call instead of a fault per page.
        void* mapping = ::mmap(nullptr, file.size_, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
        if (mapping != MAP_FAILED) file.mapping_ = mapping;
    }
    ::close(fd);
    if (!sized) return std::nullopt;
    if (file.mapping_ == nullptr && info.st_size > 0) {
        std::optional<std::string> read = read_file(path);
        if (!read) return std::nullopt;
        // Zeroed so size_ describes no mapping once the bytes live in copy_.
        file.size_ = 0;
        file.copy_ = std::move(*read);
    }
    return file;
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : mapping_(std::exchange(other.mapping_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      copy_(std::move(other.copy_)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    std::swap(mapping_, other.mapping_);
    std::swap(size_, other.size_);
    std::swap(copy_, other.copy_);
    return *this;
}

MappedFile::~MappedFile() {
    if (mapping_ != nullptr) ::munmap(mapping_, size_);
}

std::string_view MappedFile::text() const {
    return mapping_ != nullptr ? std::string_view(static_cast<const char*>(mapping_), size_) : std::string_view(copy_);
}

}  // namespace tarvik
