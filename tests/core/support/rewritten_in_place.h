#pragma once
// A data file that another program rewrites while the program loads it,
// as instrument software and copy tools do in a lab's data folder.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <string>

namespace tarvik::testing {

// An export of `slices` lines of `isotopes` columns after a line of names
// (Time, I1, I2, ...): slice t holds t in the time column and t * 100 + i
// in column i + 1, so that any slice read can be checked.
inline std::string numbered_export(int slices, int isotopes) {
    std::string text = "Time";
    for (int i = 1; i <= isotopes; ++i) text += ",I" + std::to_string(i);
    text += "\r\n";
    for (int t = 1; t <= slices; ++t) {
        text += std::to_string(t);
        for (int i = 1; i <= isotopes; ++i) text += "," + std::to_string(t * 100 + i);
        text += "\r\n";
    }
    return text;
}

// Another version of an export of the same size: every digit from 1 to 8
// one higher, so that names and values differ in every slice.
inline std::string another_version(std::string text) {
    for (char& c : text)
        if (c >= '1' && c <= '8') ++c;
    return text;
}

// A program that holds the file open for writing and writes over it where
// it stands, in pieces of 4 KiB; a process forked meanwhile, of another
// user too, writes through the same opening.
class InPlaceWriter {
public:
    explicit InPlaceWriter(const std::string& path) : fd_(::open(path.c_str(), O_WRONLY | O_CLOEXEC)) {}
    ~InPlaceWriter() {
        if (fd_ >= 0) ::close(fd_);
    }
    InPlaceWriter(const InPlaceWriter&) = delete;
    InPlaceWriter& operator=(const InPlaceWriter&) = delete;

    // Writes bytes `from` .. `to` of `content` over the same bytes of the
    // file; false where a write failed.
    bool write(const std::string& content, std::size_t from, std::size_t to) const {
        bool ok = fd_ >= 0;
        for (std::size_t at = from; ok && at < to; at += kPiece) {
            const std::size_t size = std::min(kPiece, to - at);
            ok = ::pwrite(fd_, content.data() + at, size, static_cast<off_t>(at)) == static_cast<ssize_t>(size);
        }
        return ok;
    }

    static constexpr std::size_t kPiece = 4096;

private:
    int fd_;
};

}  // namespace tarvik::testing
