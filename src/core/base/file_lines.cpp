#include "core/base/file_lines.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <optional>

#include "core/base/regular_file.h"
#include "core/base/text_lines.h"

namespace tarvik {

FileLines::FileLines(int fd, FileReading& reading, std::size_t piece)
    : fd_(fd), reading_(reading), capacity_(std::max<std::size_t>(piece, 1)) {}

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
        failed_ = at_end_ = true;
        return;
    }
    if (begin_ > 0) {
        std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    char* const fresh = buffer_.get() + end_;
    const std::optional<std::size_t> n = read_into(fd_, fresh, capacity_ - end_);
    if (!n || *n == 0) {
        failed_ = !n;
        at_end_ = true;
        return;
    }
    reading_.saw(fresh, *n);
    std::size_t taken = *n;
    if (const void* nul = std::memchr(fresh, '\0', taken)) {
        taken = static_cast<std::size_t>(static_cast<const char*>(nul) - fresh);
        nul_ = at_end_ = true;
    }
    end_ += taken;
    // The mark once its bytes are read, unless a line has been given before.
    if (!mark_checked_ && (end_ - begin_ >= kUtf8ByteOrderMark.size() || at_end_)) {
        mark_checked_ = true;
        const std::string_view start(buffer_.get() + begin_, end_ - begin_);
        begin_ += start.size() - without_byte_order_mark(start).size();
    }
}

bool FileLines::next(std::string_view& line) {
    for (;;) {
        const std::string_view buffered(buffer_.get() + begin_, end_ - begin_);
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

std::error_code read_file_lines(const std::filesystem::path& path, const std::function<void(FileLines&)>& read,
                                std::size_t piece) {
    return read_one_version(path, [&](int fd, FileReading& reading) {
        FileLines lines(fd, reading, piece);
        read(lines);
        return !lines.failed();
    });
}

}  // namespace tarvik
