#pragma once
// Opening and reading a regular file with the system's calls, for the
// readers that take a file whole or piece by piece.

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>

namespace tarvik {

// The most bytes a reader takes of a file; none: a file of any size.
using SizeLimit = std::optional<std::uintmax_t>;

// The file opened for reading, or -1 with the reason in `error` when it
// cannot be opened or is no regular file: a folder, a named pipe, a device
// or a socket is named as such, and is refused without being opened where
// the name shows it, so that nothing waits on a pipe and no device is
// touched. `info`, where given, receives what the system tells of the
// opened file.
int open_regular_file(const std::filesystem::path& path, std::error_code& error, struct stat* info = nullptr);

// Why what stands at `path` is neither read nor written over: a folder, a
// named pipe, a device or a socket, named as such; nothing where a regular
// file or nothing stands there. A symbolic link is followed.
std::error_code non_regular_refusal(const std::filesystem::path& path);

// FileFault::TooLarge where `size` bytes are more than `limit`; nothing
// otherwise.
std::error_code size_refusal(std::uintmax_t size, SizeLimit limit);

// Fills `buffer` from the file: the number of bytes read, fewer when the
// file ends sooner; nothing on a read error, with the system's reason in
// `error`.
std::optional<std::size_t> read_into(int fd, char* buffer, std::size_t capacity, std::error_code& error);

}  // namespace tarvik
