#pragma once
// File systems as a user meets them: a folder seen through bindfs (FUSE,
// as some network shares), also one that shows the modification times as
// change times (--ctime-from-mtime), a stick formatted exFAT, its image
// attached to a loop device and mounted with exfat-fuse, and a ramfs,
// whose times the kernel stamps from its clock's tick. Mounting needs root and
// the packages of scripts/install-deps; where either is missing, or the
// mount fails, `unavailable` says why.

#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "core/support/shell_commands.h"

namespace tarvik::testing {

enum class MountKind { Bindfs, BindfsCtimeFromMtime, ExfatStick, Ramfs };

class MountedFileSystem {
public:
    // Mounted in a folder made in `scratch`, which the test owns.
    MountedFileSystem(MountKind kind, const std::filesystem::path& scratch) : folder_(scratch / "mounted") {
        if (::geteuid() != 0) {
            unavailable_ = "mounting a file system needs root";
            return;
        }
        std::filesystem::create_directories(folder_);
        if (kind == MountKind::Bindfs || kind == MountKind::BindfsCtimeFromMtime) {
            const std::filesystem::path source = scratch / "source";
            std::filesystem::create_directories(source);
            const char* option = kind == MountKind::BindfsCtimeFromMtime ? "--ctime-from-mtime " : "";
            mount("bindfs " + std::string(option) + quoted(source) + " " + quoted(folder_), "bindfs");
            return;
        }
        if (kind == MountKind::Ramfs) {
            mount("mount -t ramfs ramfs " + quoted(folder_), "mount -t ramfs");
            return;
        }
        const std::filesystem::path image = scratch / "stick.img";
        if (!run_command("truncate -s 128M " + quoted(image)) || !run_command("mkfs.exfat " + quoted(image))) {
            unavailable_ = "mkfs.exfat could not format an image (exfatprogs)";
            return;
        }
        loop_device_ = output_of("losetup -f --show " + quoted(image));
        if (loop_device_.empty()) {
            unavailable_ = "no loop device could be attached (losetup)";
            return;
        }
        mount("mount.exfat-fuse " + loop_device_ + " " + quoted(folder_), "mount.exfat-fuse");
    }
    ~MountedFileSystem() {
        if (mounted_) run_command("umount " + quoted(folder_));
        // The device stays busy for a moment after its file system's process ends.
        for (int tries = 0; !loop_device_.empty() && tries < 50; ++tries) {
            if (run_command("losetup -d " + loop_device_)) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    MountedFileSystem(const MountedFileSystem&) = delete;
    MountedFileSystem& operator=(const MountedFileSystem&) = delete;

    // Why the file system could not be mounted; empty where it was.
    const std::string& unavailable() const { return unavailable_; }
    const std::filesystem::path& folder() const { return folder_; }

private:
    void mount(const std::string& command, const char* program) {
        mounted_ = run_command(command);
        if (!mounted_)
            unavailable_ = std::string(program) + " could not mount " + folder_.string() + " (installed? /dev/fuse?)";
    }

    std::filesystem::path folder_;
    std::string loop_device_;
    bool mounted_ = false;
    std::string unavailable_;
};

}  // namespace tarvik::testing
