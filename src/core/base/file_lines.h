#pragma once
// The lines of a file, read piece by piece through one small buffer: a
// data file of megabytes then needs no memory of its size, which at a
// program's first load costs more than the reading. Lines end as in every
// text (see split_line); a UTF-8 byte-order mark at the start of the file
// is no part of the first line.
//
// Another program may rewrite the file while it is read. read_file_lines
// reads it again then, so that the lines taken are those of one version.

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>

namespace tarvik {

class FileLines {
public:
    static constexpr std::size_t kPiece = 64 * 1024;

    // The file opened, or nothing with the reason in `error` when it is no
    // regular file or cannot be opened. `piece`: the bytes read at a time,
    // the buffer's first size.
    static std::optional<FileLines> open(const std::filesystem::path& path, std::error_code& error,
                                         std::size_t piece = kPiece);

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
    friend std::error_code read_file_lines(const std::filesystem::path&, const std::function<void(FileLines&)>&,
                                           std::size_t);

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
    struct stat opened_ {};   // the file as it was opened
    // Changed in the clock tick of its opening: a change while it is read
    // may keep its modification time, so the bytes read are compared.
    bool recent_ = false;
    std::uint64_t digest_ = 0;  // of the bytes read, where recent_
};

inline constexpr int kReadAttempts = 5;

// Calls `read` with the lines of the file. Where the file is found changed
// after a reading (another size, modification or change time, or another
// file under the name) it is read again from the start, at most
// kReadAttempts times. The reason when no reading held: the file cannot be
// opened, a read failed (FileFault::Unreadable) or the file kept changing
// (FileFault::ChangesWhileRead); `read` then may have taken lines of
// several versions.
std::error_code read_file_lines(const std::filesystem::path& path, const std::function<void(FileLines&)>& read,
                                std::size_t piece = FileLines::kPiece);

}  // namespace tarvik
