/*
 * Splits a file, or bytes already in memory, into lines through one buffer that slides and
 * doubles. next asks split_line for a line among the buffered bytes and calls read_more only while
 * the line end may lie in bytes not yet read. read_more moves the unread bytes to the buffer's
 * front, doubling the buffer when one line fills it, and take cuts the newly read bytes at a NUL
 * and drops a leading byte-order mark. read_file_lines runs this over one still version of the
 * file, after a size check.
 */
#include "core/base/file_lines.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <optional>

#include "core/base/file_faults.h"
#include "core/base/file_version.h"
#include "core/base/regular_file.h"
#include "core/base/text_lines.h"

namespace tarvik {

// A piece of zero would leave no room to read into, so the capacity is at least one byte.
FileLines::FileLines(int fd, std::size_t piece) : fd_(fd), capacity_(std::max<std::size_t>(piece, 1)) {}

FileLines::FileLines(std::string_view bytes) : data_(bytes.data()), at_end_(true) { take(bytes.size()); }

void FileLines::take(std::size_t size) {
    const char* const fresh = data_ + end_;
    // Bytes from a NUL on are never taken, and at_end_ stops further reads, so every later line
    // ends before it.
    if (const void* nul = size > 0 ? std::memchr(fresh, '\0', size) : nullptr) {
        size = static_cast<std::size_t>(static_cast<const char*>(nul) - fresh);
        nul_ = at_end_ = true;
    }
    end_ += size;
    // The mark once its bytes are read, unless a line has been given before.
    if (!mark_checked_ && (end_ - begin_ >= kUtf8ByteOrderMark.size() || at_end_)) {
        mark_checked_ = true;
        const std::string_view start(data_ + begin_, end_ - begin_);
        begin_ += start.size() - without_byte_order_mark(start).size();
    }
}

void FileLines::read_more() {
    try {
        if (!buffer_) buffer_ = std::make_unique_for_overwrite<char[]>(capacity_);
        if (end_ - begin_ == capacity_) {
            // A line longer than the buffer.
            auto larger = std::make_unique_for_overwrite<char[]>(capacity_ * 2);
            std::memcpy(larger.get(), buffer_.get() + begin_, end_ - begin_);
            buffer_ = std::move(larger);
            end_ -= begin_;
            begin_ = 0;
            capacity_ *= 2;
        }
    } catch (const std::bad_alloc&) {
        // A line longer than the memory the system gives: a file the program cannot read.
        failure_ = FileFault::Unreadable;
        at_end_ = true;
        return;
    }
    data_ = buffer_.get();
    if (begin_ > 0) {
        std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    const std::optional<std::size_t> n = read_into(fd_, buffer_.get() + end_, capacity_ - end_, failure_);
    // A failed read leaves its reason in failure_ and ends the lines as the file's end would.
    if (!n || *n == 0) {
        at_end_ = true;
        return;
    }
    take(*n);
}

bool FileLines::next(std::string_view& line) {
    for (;;) {
        const std::string_view buffered(data_ + begin_, end_ - begin_);
        const LineSplit split = split_line(buffered);
        // The line end, or the LF that may follow a CR, lies in what is not read yet.
        if (!split.ended && !at_end_) {
            read_more();
            continue;
        }
        if (buffered.empty()) return false;
        mark_checked_ = true;
        line = buffered.substr(0, split.length);
        begin_ += split.next;
        return true;
    }
}

std::error_code read_file_lines(const std::filesystem::path& path, Ui* desktop,
                                const std::function<void(FileLines&)>& read, std::size_t piece, SizeLimit limit) {
    return read_one_version(path, desktop, [&](const OpenedFile& opened) {
        // The size comes from the opened file's stat, so a file that is too large is refused
        // before a byte of it is read.
        if (std::error_code refusal = size_refusal(static_cast<std::uintmax_t>(opened.info.st_size), limit))
            return refusal;
        FileLines lines(opened.fd, piece);
        read(lines);
        return lines.failure();
    });
}

}  // namespace tarvik
