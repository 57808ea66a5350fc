#include "core/base/file_lines.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

#include "core/base/regular_file.h"

namespace tarvik {

std::optional<FileLines> FileLines::open(const std::filesystem::path& path, std::size_t piece) {
    const int fd = open_regular_file(path);
    if (fd < 0) return std::nullopt;
    return FileLines(fd, std::max<std::size_t>(piece, 1));
}

FileLines::FileLines(FileLines&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      buffer_(std::move(other.buffer_)),
      capacity_(other.capacity_),
      begin_(other.begin_),
      end_(other.end_),
      mark_checked_(other.mark_checked_),
      at_end_(other.at_end_),
      nul_(other.nul_),
      failed_(other.failed_) {}

FileLines& FileLines::operator=(FileLines&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        buffer_ = std::move(other.buffer_);
        capacity_ = other.capacity_;
        begin_ = other.begin_;
        end_ = other.end_;
        mark_checked_ = other.mark_checked_;
        at_end_ = other.at_end_;
        nul_ = other.nul_;
        failed_ = other.failed_;
    }
    return *this;
}

FileLines::~FileLines() {
    if (fd_ >= 0) ::close(fd_);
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
    std::size_t taken = *n;
    if (const void* nul = std::memchr(fresh, '\0', taken)) {
        taken = static_cast<std::size_t>(static_cast<const char*>(nul) - fresh);
        nul_ = at_end_ = true;
    }
    end_ += taken;
    // The mark once its bytes are read, unless a line has been given before.
    if (!mark_checked_ && (end_ - begin_ >= kUtf8ByteOrderMark.size() || at_end_)) {
        mark_checked_ = true;
        if (std::string_view(buffer_.get() + begin_, end_ - begin_).starts_with(kUtf8ByteOrderMark))
            begin_ += kUtf8ByteOrderMark.size();
    }
}

bool FileLines::next(std::string_view& line) {
    std::size_t searched = 0;  // bytes after begin_ that hold no line end
    for (;;) {
        const char* const first = buffer_.get() + begin_;
        const char* const last = buffer_.get() + end_;
        const char* p = first + searched;
        while (p != last && *p != '\r' && *p != '\n') ++p;
        // The line end, or the LF that may follow a CR, lies in what is not read yet.
        if ((p == last || (*p == '\r' && p + 1 == last)) && !at_end_) {
            // A skipped mark moves the start: search from it again.
            searched = mark_checked_ ? static_cast<std::size_t>(p - first) : 0;
            read_more();
            continue;
        }
        if (first == last) return false;
        mark_checked_ = true;
        line = std::string_view(first, static_cast<std::size_t>(p - first));
        if (p != last && *p++ == '\r' && p != last && *p == '\n') ++p;
        begin_ = static_cast<std::size_t>(p - buffer_.get());
        return true;
    }
}

}  // namespace tarvik
