#pragma once
// A file system of its own on an image file, mounted through a loop
// device, as a stick or a disk of another kind is: ext4 with whole-second
// times (128-byte inodes, as FAT and exFAT stamp), or ext4 with nanosecond
// times. Its files' change times, which no program can set, may be stamped
// ahead as a file system whose clock runs ahead stamps them: the file
// system is unmounted, its inodes are edited and it is mounted again, from
// the same loop device, as a stick mounted again under the same device
// number. Mounting needs root, as CI runs; elsewhere `unavailable()` says why.

#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "core/base/stamp_clocks.h"
#include "core/support/shell_commands.h"

namespace tarvik::testing {

class LoopFileSystem {
public:
    enum class Times { WholeSeconds, Nanoseconds };

    // The image and its mount point in `folder`.
    // `megabytes` large.
    LoopFileSystem(const std::filesystem::path& folder, Times times, int megabytes = 64)
        : image_(folder / "file-system.img"), root_(folder / "mounted"), times_(times) {
        if (::geteuid() != 0) {
            unavailable_ = "mounting a file system needs root";
            return;
        }
        std::filesystem::create_directories(root_);
        const std::string inodes = times == Times::WholeSeconds ? " -I 128" : " -I 256";
        if (run_command("truncate -s " + std::to_string(megabytes) + "M " + quoted(image_)) &&
            run_command("mkfs.ext4 -q -F" + inodes + " " + quoted(image_)))
            device_ = output_of("losetup -f --show " + quoted(image_));
        if (device_.empty() || !mount())
            unavailable_ = "no loop-mounted ext4 file system could be made (mkfs.ext4, losetup, mount)";
    }
    ~LoopFileSystem() {
        if (mounted_) run_command("umount " + quoted(root_));
        // The device stays busy for a moment after the file system is unmounted.
        for (int tries = 0; !device_.empty() && tries < 50; ++tries) {
            if (run_command("losetup -d " + device_)) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    LoopFileSystem(const LoopFileSystem&) = delete;
    LoopFileSystem& operator=(const LoopFileSystem&) = delete;

    // Why the file system is missing; empty where it stands mounted.
    const std::string& unavailable() const { return unavailable_; }
    const std::filesystem::path& root() const { return root_; }

    // Stamps the modification and change times of every file and folder
    // under it `ahead` of the system's clock, as the clock of a file server
    // or of the computer that wrote a stick does when it runs ahead; all at
    // the same moment, the half of that second where times have nanoseconds.
    bool stamp_everything_ahead(std::chrono::seconds ahead) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root_))
            names.push_back(entry.path().lexically_relative(root_).string());
        if (!unmount()) return false;
        const auto at = std::chrono::duration_cast<std::chrono::seconds>(system_files_clock() + ahead).count();
        const std::filesystem::path commands = image_.string() + ".commands";
        {
            std::ofstream script(commands);
            // The nanoseconds stand above the two bits of the extra field that widen the seconds.
            constexpr long kHalfSecond = 500000000L << 2;
            for (const std::string& name : names)
                for (const char* field : {"mtime", "ctime"}) {
                    script << "set_inode_field \"/" << name << "\" " << field << " @" << at << "\n";
                    if (times_ == Times::Nanoseconds)
                        script << "set_inode_field \"/" << name << "\" " << field << "_extra " << kHalfSecond << "\n";
                }
        }
        return run_command("debugfs -w -f " + quoted(commands) + " " + device_) && mount();
    }

private:
    bool mount() { return mounted_ = run_command("mount " + device_ + " " + quoted(root_)); }
    bool unmount() { return !(mounted_ = !run_command("umount " + quoted(root_))); }

    std::filesystem::path image_, root_;
    std::string device_;
    Times times_;
    std::string unavailable_;
    bool mounted_ = false;
};

}  // namespace tarvik::testing
