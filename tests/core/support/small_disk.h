#pragma once
// A disk of its own that can be filled to the last byte, as a stick or a
// network share runs full: a small tmpfs mounted on a folder. Mounting
// needs root, as CI runs; elsewhere `unavailable()` says why.

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace tarvik::testing {

class SmallDisk {
public:
    SmallDisk(const std::filesystem::path& folder, const std::string& size) : root_(folder) {
        std::filesystem::create_directories(root_);
        if (::geteuid() != 0)
            unavailable_ = "mounting a file system needs root";
        else if (!(mounted_ = run("mount -t tmpfs -o size=" + size + " tmpfs '" + root_.string() + "'")))
            unavailable_ = "no tmpfs could be mounted";
    }
    ~SmallDisk() {
        if (mounted_) run("umount '" + root_.string() + "'");
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    const std::string& unavailable() const { return unavailable_; }
    const std::filesystem::path& root() const { return root_; }

    // Fills the disk with a file of another program until it is full.
    bool fill() {
        const int fd = ::open(filler().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) return false;
        const std::vector<char> block(4096, 'x');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        const bool full = errno == ENOSPC;
        return ::close(fd) == 0 && full;
    }
    // Makes room again.
    bool make_room() { return std::filesystem::remove(filler()); }

private:
    std::filesystem::path filler() const { return root_ / "filler.bin"; }
    static bool run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

    std::filesystem::path root_;
    std::string unavailable_;
    bool mounted_ = false;
};

}  // namespace tarvik::testing
