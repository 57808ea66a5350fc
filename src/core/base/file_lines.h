#pragma once
// The lines of a file, read piece by piece through one small buffer: a
// data file of megabytes then needs no memory of its size, which at a
// program's first load costs more than the reading. Lines end as in every
// text (see split_line); a UTF-8 byte-order mark at the start of the file
// is no part of the first line. The same reader gives the lines of bytes
// already in memory, as a file holding them would.
//
// Another program may be writing the file: read_file_lines reads it once it
// has stood still, so that the lines taken are those of one version (see
// file_version.h).

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <system_error>

#include "core/base/regular_file.h"

namespace tarvik {

class Ui;

class FileLines {
public:
    static constexpr std::size_t kPiece = 64 * 1024;

    // The lines of the file open at `fd`, read `piece` bytes at a time (the
    // buffer's first size).
    explicit FileLines(int fd, std::size_t piece = kPiece);
    // The lines of `bytes`, which must outlive the reader.
    explicit FileLines(std::string_view bytes);
    FileLines(const FileLines&) = delete;
    FileLines& operator=(const FileLines&) = delete;

    // The next line without its line end, valid until the next call; false
    // when the file is used up, a read fails or a NUL byte is met.
    bool next(std::string_view& line);
    // A NUL byte was met: binary data or UTF-16 text. The lines end before it.
    bool holds_nul() const { return nul_; }
    // Why a read failed, where one did: the lines end there.
    const std::error_code& failure() const { return failure_; }

private:
    // Reads what follows the buffered bytes, keeping those not yet given.
    void read_more();
    // Takes the `size` bytes after the end of those taken: up to a NUL byte,
    // and without the byte-order mark once its bytes are there.
    void take(std::size_t size);

    int fd_ = -1;  // none for bytes in memory
    std::unique_ptr<char[]> buffer_;
    const char* data_ = nullptr;  // the buffer, or the bytes in memory
    std::size_t capacity_ = 0;
    std::size_t begin_ = 0;  // the first byte not yet given as a line
    std::size_t end_ = 0;    // the end of the bytes taken
    bool mark_checked_ = false;  // the byte-order mark looked for, or a line given
    bool at_end_ = false;
    bool nul_ = false;
    std::error_code failure_;
};

// Calls `read` with the lines of the file once it has stood still, again
// where it changed meanwhile (read_one_version, waiting through `desktop`
// where one is given). The reason when no reading held: the file cannot be
// opened, a read failed or it cannot be looked at (the system's reasons),
// it is larger than `limit` (FileFault::TooLarge, before a line is read), or
// it kept changing (FileFault::ChangesWhileRead); `read` then may have
// taken lines of several versions.
std::error_code read_file_lines(const std::filesystem::path& path, Ui* desktop,
                                const std::function<void(FileLines&)>& read, std::size_t piece = FileLines::kPiece,
                                SizeLimit limit = {});

}  // namespace tarvik
