#pragma once
// File systems as a user meets them: a folder seen through bindfs (FUSE,
// as some network shares), also one that shows the modification times as
// change times (--ctime-from-mtime), a stick formatted exFAT, its image
// attached to a loop device and mounted with exfat-fuse, a ramfs, whose
// times the kernel stamps from its clock's tick, and a folder seen through
// bindfs as through a slow network share: each call with which bindfs
// looks at a file is held for 2 ms (strace), and the kernel keeps no
// answer, so that every look at a file reaches it. Mounting needs root and
// the packages of scripts/install-deps; where either is missing, or the
// mount fails, `unavailable` says why.

#include <signal.h>
#include <stdio.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "core/support/shell_commands.h"

namespace tarvik::testing {

enum class MountKind { Bindfs, BindfsCtimeFromMtime, ExfatStick, Ramfs, SlowBindfs };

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
        if (kind == MountKind::SlowBindfs) {
            const std::filesystem::path source = scratch / "source";
            std::filesystem::create_directories(source);
            mount_slowed(source);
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
        if (slowing_ > 0) {
            ::kill(slowing_, SIGTERM);
            ::waitpid(slowing_, nullptr, 0);
        }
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

    // The files put in the mounted folder through its source, where no look is slowed.
    const std::filesystem::path& source() const { return source_; }

private:
    void mount_slowed(const std::filesystem::path& source) {
        source_ = source;
        struct stat before {};
        ::stat(folder_.c_str(), &before);
        slowing_ = ::fork();
        if (slowing_ == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            ::execlp("strace", "strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=lstat,newfstatat,statx", "-e",
                     "inject=lstat,newfstatat,statx:delay_exit=2000", "bindfs", "-f", "-o",
                     "attr_timeout=0,entry_timeout=0", source.c_str(), folder_.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // Mounted once the folder lies on another device.
        for (int tries = 0; slowing_ > 0 && tries < 100 && !mounted_; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            struct stat now {};
            mounted_ = ::stat(folder_.c_str(), &now) == 0 && now.st_dev != before.st_dev;
        }
        if (!mounted_) unavailable_ = "strace and bindfs could not mount a slowed folder (installed? /dev/fuse?)";
    }
    void mount(const std::string& command, const char* program) {
        mounted_ = run_command(command);
        if (!mounted_)
            unavailable_ = std::string(program) + " could not mount " + folder_.string() + " (installed? /dev/fuse?)";
    }

    std::filesystem::path folder_, source_;
    std::string loop_device_;
    pid_t slowing_ = -1;
    bool mounted_ = false;
    std::string unavailable_;
};

}  // namespace tarvik::testing
