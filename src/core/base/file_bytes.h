#pragma once
// A file read whole into memory of its own. The memory is not cleared
// before the bytes land in it: for a data file of megabytes clearing would
// cost as much as the reading, at a program's first load most of its time.
// The bytes are those the file holds while it is read: a file that another
// program shortens or rewrites meanwhile gives fewer or other bytes, never
// a fault.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

namespace tarvik {

class FileBytes {
public:
    // The whole file, or nothing when it is no regular file or cannot be read.
    static std::optional<FileBytes> read(const std::filesystem::path& path);

    std::string_view bytes() const { return {data_.get(), size_}; }
    // The bytes as a text: a UTF-8 byte-order mark at the start, which
    // some editors put there, is left out.
    std::string_view text() const;

private:
    FileBytes() = default;
    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
};

}  // namespace tarvik
