#pragma once
// Files that exist only while a write runs (its temporary file, its lock
// file): removed when SIGTERM, SIGINT or SIGHUP ends the program meanwhile,
// so that an ended write leaves the folder as it found it.

#include <signal.h>

#include <string>

namespace tarvik {

// Called once at start-up: the three signals then remove the files that
// are registered below and end the program as they did before. A signal
// that the program was started to ignore (nohup) stays ignored.
void remove_unfinished_files_on_termination();

// While the object lives, the calling thread makes a file and registers
// it below: the signals wait meanwhile (held back in this thread, and the
// handler, where another thread runs it, waits for the object to go), so
// that no file is left that was made and not yet registered.
class TerminationHeldBack {
public:
    TerminationHeldBack();
    ~TerminationHeldBack();
    TerminationHeldBack(const TerminationHeldBack&) = delete;
    TerminationHeldBack& operator=(const TerminationHeldBack&) = delete;

private:
    sigset_t before_;
};

// While the object lives, the file at `path` is removed when one of those
// signals ends the program, if the name still holds the file open at `fd`
// (the same device and inode): a file renamed away or made anew by another
// program is left.
class RemovedOnTermination {
public:
    RemovedOnTermination(const std::string& path, int fd);
    ~RemovedOnTermination();
    RemovedOnTermination(const RemovedOnTermination&) = delete;
    RemovedOnTermination& operator=(const RemovedOnTermination&) = delete;

private:
    int slot_ = -1;  // -1: not registered (no slot free, or a path too long)
};

}  // namespace tarvik
