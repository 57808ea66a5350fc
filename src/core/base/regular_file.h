#pragma once
// Opening and reading a regular file with the system's calls, for the
// readers that take a file whole or piece by piece.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

namespace tarvik {

// Some editors put it in front of a text.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// The file opened for reading, or -1 when it is no regular file or cannot
// be opened. A named pipe is refused at once rather than waited for.
int open_regular_file(const std::filesystem::path& path);

// Fills `buffer` from the file: the number of bytes read, fewer when the
// file ends sooner; nothing on a read error.
std::optional<std::size_t> read_into(int fd, char* buffer, std::size_t capacity);

}  // namespace tarvik
