#pragma once
// A data file that another program rewrites in place while the program
// loads it, as instrument software and copy tools do in a lab's data folder.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <utility>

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

// Rewrites the file again and again while the object lives: cut short,
// emptied, then written anew piece by piece.
class RewrittenInPlace {
public:
    RewrittenInPlace(std::string path, std::string content)
        : path_(std::move(path)), content_(std::move(content)), thread_([this] { run(); }) {}
    ~RewrittenInPlace() {
        stop_ = true;
        thread_.join();
    }
    RewrittenInPlace(const RewrittenInPlace&) = delete;
    RewrittenInPlace& operator=(const RewrittenInPlace&) = delete;

private:
    void run() {
        constexpr std::size_t kPiece = 4096;
        while (!stop_) {
            const int fd = ::open(path_.c_str(), O_WRONLY);
            if (fd < 0) return;
            bool ok = ::ftruncate(fd, static_cast<off_t>(content_.size() / 3)) == 0 && ::ftruncate(fd, 0) == 0;
            for (std::size_t at = 0; ok && at < content_.size(); at += kPiece)
                ok = ::pwrite(fd, content_.data() + at, std::min(kPiece, content_.size() - at),
                              static_cast<off_t>(at)) > 0;
            ::close(fd);
        }
    }

    std::string path_, content_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace tarvik::testing
