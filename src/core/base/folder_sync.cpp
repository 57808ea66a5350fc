/*
 * Syncs a file's folder by opening it read-only and calling fsync, ignoring any failure.
 */
#include "core/base/folder_sync.h"

#include <fcntl.h>
#include <unistd.h>

namespace tarvik {

void sync_folder_of(const std::filesystem::path& file) {
    // A bare name's folder is the current one.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

}  // namespace tarvik
