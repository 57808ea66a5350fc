#include "core/base/file_lines.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <new>
#include <utility>

#include "core/base/file_faults.h"
#include "core/base/regular_file.h"
#include "core/base/text_lines.h"

namespace tarvik {

namespace {

bool same_time(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

bool not_before(const timespec& time, const timespec& now) {
    return time.tv_sec > now.tv_sec || (time.tv_sec == now.tv_sec && time.tv_nsec >= now.tv_nsec);
}

// The same file with the same content, as far as the system tells.
bool same_version(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           same_time(a.st_mtim, b.st_mtim) && same_time(a.st_ctim, b.st_ctim);
}

// FNV-1a: bytes read in other pieces give the same digest.
std::uint64_t digest_of(std::uint64_t digest, const char* bytes, std::size_t size) {
    for (std::size_t k = 0; k < size; ++k) {
        digest ^= static_cast<unsigned char>(bytes[k]);
        digest *= 0x100000001b3ULL;
    }
    return digest;
}

constexpr std::uint64_t kDigestStart = 0xcbf29ce484222325ULL;

}  // namespace

std::optional<FileLines> FileLines::open(const std::filesystem::path& path, std::error_code& error,
                                         std::size_t piece) {
    // The clock before the file's times are taken: a time not before it is
    // one that a change while the file is read may give again, since the
    // system stamps files with the time of its last clock tick.
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    const int fd = open_regular_file(path, error);
    if (fd < 0) return std::nullopt;
    FileLines lines(fd, std::max<std::size_t>(piece, 1));
    if (::fstat(fd, &lines.opened_) != 0) {
        error = FileFault::Unreadable;
        return std::nullopt;
    }
    lines.recent_ = not_before(lines.opened_.st_mtim, now) || not_before(lines.opened_.st_ctim, now);
    lines.digest_ = kDigestStart;
    return lines;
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
      failed_(other.failed_),
      opened_(other.opened_),
      recent_(other.recent_),
      digest_(other.digest_) {}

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
        opened_ = other.opened_;
        recent_ = other.recent_;
        digest_ = other.digest_;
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
    if (recent_) digest_ = digest_of(digest_, fresh, *n);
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
    // A recent file's reading holds where the one before it found the same
    // file and the same bytes.
    std::optional<std::pair<struct stat, std::uint64_t>> recent_reading;
    for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
        std::error_code error;
        std::optional<FileLines> lines = FileLines::open(path, error, piece);
        if (!lines) return error;
        read(*lines);
        if (lines->failed()) return FileFault::Unreadable;
        struct stat now {};
        if (::stat(path.c_str(), &now) != 0 || !same_version(lines->opened_, now)) {
            recent_reading.reset();
            continue;
        }
        if (!lines->recent_) return {};
        if (recent_reading && same_version(recent_reading->first, now) && recent_reading->second == lines->digest_)
            return {};
        recent_reading.emplace(now, lines->digest_);
    }
    return FileFault::ChangesWhileRead;
}

}  // namespace tarvik
