#pragma once
// A file read whole into memory of its own: fresh pages of the system,
// large ones for a file of megabytes, that the program does not clear
// before the bytes land in them; cleared, or faulted in 4 kB at a time,
// they would cost more than the reading. The bytes are those the file holds while it is read: a file that another
// program shortens or rewrites meanwhile gives fewer or other bytes, never
// a fault.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

#include "core/store/zeroed_pages.h"

namespace tarvik {

class FileBytes {
public:
    // The whole file, or nothing when it is no regular file or cannot be read.
    static std::optional<FileBytes> read(const std::filesystem::path& path);

    std::string_view bytes() const { return {static_cast<const char*>(pages_.data()), size_}; }
    // The bytes as a text: a UTF-8 byte-order mark at the start, which
    // some editors put there, is left out.
    std::string_view text() const;

private:
    explicit FileBytes(std::size_t capacity) : pages_(capacity) {}
    ZeroedPages pages_;
    std::size_t size_ = 0;
};

}  // namespace tarvik
