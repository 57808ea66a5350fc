#pragma once
// A data file that another program rewrites while the program loads it,
// as instrument software and copy tools do in a lab's data folder.

#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <utility>
#include <vector>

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

// How the file is rewritten, each time in pieces of 4 KiB.
enum class Rewrite {
    CutShortFirst,  // cut short, emptied, then written anew
    SameSize,       // written over where it stands, never cut (versions of one size)
    Replaced,       // a new file written beside it and renamed over it
};

// Rewrites the file with each version in turn, again and again, while the
// object lives. A writer that is `never_held_up` runs at a real-time
// priority, which needs root, so that a busy system does not stop it midway
// through a version (a file left half rewritten for long is a file of its
// own), and pauses after each whole version.
class RewrittenInPlace {
public:
    RewrittenInPlace(std::string path, std::vector<std::string> versions, Rewrite how = Rewrite::CutShortFirst,
                     bool never_held_up = false)
        : path_(std::move(path)),
          versions_(std::move(versions)),
          how_(how),
          never_held_up_(never_held_up),
          thread_([this] { run(); }) {
        while (never_held_up_ && !started_) std::this_thread::yield();
    }
    RewrittenInPlace(std::string path, std::string content)
        : RewrittenInPlace(std::move(path), std::vector<std::string>{std::move(content)}) {}
    ~RewrittenInPlace() {
        stop_ = true;
        thread_.join();
    }
    RewrittenInPlace(const RewrittenInPlace&) = delete;
    RewrittenInPlace& operator=(const RewrittenInPlace&) = delete;

    // Whether a writer that is never to be held up got its priority.
    bool never_held_up() const { return urgent_; }

private:
    void run() {
        if (never_held_up_) {
            sched_param priority{};
            priority.sched_priority = 1;
            urgent_ = ::pthread_setschedparam(::pthread_self(), SCHED_FIFO, &priority) == 0;
            started_ = true;
        }
        const std::string temp = path_ + ".new";
        for (std::size_t turn = 0; !stop_; ++turn) {
            const std::string& content = versions_[turn % versions_.size()];
            const std::string& written = how_ == Rewrite::Replaced ? temp : path_;
            const int fd = ::open(written.c_str(), how_ == Rewrite::Replaced ? O_WRONLY | O_CREAT | O_TRUNC : O_WRONLY,
                                  0666);
            if (fd < 0) return;
            bool ok = how_ != Rewrite::CutShortFirst ||
                      (::ftruncate(fd, static_cast<off_t>(content.size() / 3)) == 0 && ::ftruncate(fd, 0) == 0);
            for (std::size_t at = 0; ok && at < content.size(); at += kPiece)
                ok = ::pwrite(fd, content.data() + at, std::min(kPiece, content.size() - at),
                              static_cast<off_t>(at)) > 0;
            ::close(fd);
            if (how_ == Rewrite::Replaced) std::rename(temp.c_str(), path_.c_str());
            if (never_held_up_) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    static constexpr std::size_t kPiece = 4096;
    std::string path_;
    std::vector<std::string> versions_;
    Rewrite how_;
    bool never_held_up_;
    std::atomic<bool> started_{false};
    std::atomic<bool> urgent_{false};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace tarvik::testing
