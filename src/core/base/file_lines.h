#pragma once
// The lines of a file, read piece by piece through one small buffer: a
// data file of megabytes then needs no memory of its size, which at a
// program's first load costs more than the reading. The lines are those the
// file holds while it is read: a file that another program shortens or
// rewrites meanwhile gives fewer or other lines, never a fault. Lines end
// as the text readers' lines do (see LineCursor); a UTF-8 byte-order mark
// at the start of the file is no part of the first line.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

namespace tarvik {

class FileLines {
public:
    static constexpr std::size_t kPiece = 64 * 1024;

    // The file opened, or nothing when it is no regular file or cannot be
    // opened. `piece`: the bytes read at a time, the buffer's first size.
    static std::optional<FileLines> open(const std::filesystem::path& path, std::size_t piece = kPiece);

    FileLines(FileLines&& other) noexcept;
    FileLines& operator=(FileLines&& other) noexcept;
    FileLines(const FileLines&) = delete;
    FileLines& operator=(const FileLines&) = delete;
    ~FileLines();

    // The next line without its line end, valid until the next call; false
    // when the file is used up, a read fails or a NUL byte is met.
    bool next(std::string_view& line);
    // A NUL byte was met: binary data or UTF-16 text. The lines end before it.
    bool holds_nul() const { return nul_; }
    // A read failed: the lines end there.
    bool failed() const { return failed_; }

private:
    FileLines(int fd, std::size_t piece) : fd_(fd), capacity_(piece) {}
    // Reads what follows the buffered bytes, keeping those not yet given.
    void read_more();

    int fd_ = -1;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0;
    std::size_t begin_ = 0;  // the first byte not yet given as a line
    std::size_t end_ = 0;    // the end of the bytes read
    bool mark_checked_ = false;  // the byte-order mark looked for, or a line given
    bool at_end_ = false;
    bool nul_ = false;
    bool failed_ = false;
};

}  // namespace tarvik
