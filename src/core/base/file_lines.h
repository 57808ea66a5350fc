#pragma once
// The lines of a file, read piece by piece through one small buffer: a
// data file of megabytes then needs no memory of its size, which at a
// program's first load costs more than the reading. Lines end as in every
// text (see split_line); a UTF-8 byte-order mark at the start of the file
// is no part of the first line.
//
// Another program may rewrite the file while it is read. read_file_lines
// reads it again then, so that the lines taken are those of one version
// (see file_version.h).

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <system_error>

#include "core/base/file_version.h"

namespace tarvik {

class FileLines {
public:
    static constexpr std::size_t kPiece = 64 * 1024;

    // The lines of the file open at `fd`, read `piece` bytes at a time (the
    // buffer's first size); each piece read is shown to `reading`.
    FileLines(int fd, FileReading& reading, std::size_t piece = kPiece);
    FileLines(const FileLines&) = delete;
    FileLines& operator=(const FileLines&) = delete;

    // The next line without its line end, valid until the next call; false
    // when the file is used up, a read fails or a NUL byte is met.
    bool next(std::string_view& line);
    // A NUL byte was met: binary data or UTF-16 text. The lines end before it.
    bool holds_nul() const { return nul_; }
    // A read failed: the lines end there.
    bool failed() const { return failed_; }

private:
    // Reads what follows the buffered bytes, keeping those not yet given.
    void read_more();

    int fd_;
    FileReading& reading_;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_;
    std::size_t begin_ = 0;  // the first byte not yet given as a line
    std::size_t end_ = 0;    // the end of the bytes read
    bool mark_checked_ = false;  // the byte-order mark looked for, or a line given
    bool at_end_ = false;
    bool nul_ = false;
    bool failed_ = false;
};

// Calls `read` with the lines of the file, again from the start while the
// file changes (read_one_version). The reason when no reading held: the
// file cannot be opened, a read failed (FileFault::Unreadable), it cannot
// be looked at, or it kept changing (FileFault::ChangesWhileRead); `read`
// then may have taken lines of several versions.
std::error_code read_file_lines(const std::filesystem::path& path, const std::function<void(FileLines&)>& read,
                                std::size_t piece = FileLines::kPiece);

}  // namespace tarvik
