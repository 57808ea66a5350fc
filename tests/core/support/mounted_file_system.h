#pragma once
// File systems as a user meets them: a folder seen through bindfs (FUSE,
// as some network shares), and a stick formatted exFAT, its image attached
// to a loop device and mounted with exfat-fuse. Mounting needs root and
// the packages of scripts/install-deps; where either is missing, or the
// mount fails, `unavailable` says why.

#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace tarvik::testing {

enum class MountKind { Bindfs, ExfatStick };

class MountedFileSystem {
public:
    // Mounted in a folder made in `scratch`, which the test owns.
    MountedFileSystem(MountKind kind, const std::filesystem::path& scratch) : folder_(scratch / "mounted") {
        if (::geteuid() != 0) {
            unavailable_ = "mounting a file system needs root";
            return;
        }
        std::filesystem::create_directories(folder_);
        if (kind == MountKind::Bindfs) {
            const std::filesystem::path source = scratch / "source";
            std::filesystem::create_directories(source);
            mount("bindfs " + quoted(source) + " " + quoted(folder_), "bindfs");
            return;
        }
        const std::filesystem::path image = scratch / "stick.img";
        if (!run("truncate -s 128M " + quoted(image)) || !run("mkfs.exfat " + quoted(image))) {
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
        if (mounted_) run("umount " + quoted(folder_));
        // The device stays busy for a moment after its file system's process ends.
        for (int tries = 0; !loop_device_.empty() && tries < 50; ++tries) {
            if (run("losetup -d " + loop_device_)) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    MountedFileSystem(const MountedFileSystem&) = delete;
    MountedFileSystem& operator=(const MountedFileSystem&) = delete;

    // Why the file system could not be mounted; empty where it was.
    const std::string& unavailable() const { return unavailable_; }
    const std::filesystem::path& folder() const { return folder_; }

private:
    static std::string quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }
    static bool run(const std::string& command) { return ::system((command + " >/dev/null 2>&1").c_str()) == 0; }
    // The first line that `command` prints; empty where it fails.
    static std::string output_of(const std::string& command) {
        FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
        if (!pipe) return "";
        char line[256] = {};
        const bool read = ::fgets(line, sizeof line, pipe) != nullptr;
        const int status = ::pclose(pipe);
        std::string text = read && status == 0 ? line : "";
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        return text;
    }
    void mount(const std::string& command, const char* program) {
        mounted_ = run(command);
        if (!mounted_)
            unavailable_ = std::string(program) + " could not mount " + folder_.string() + " (installed? /dev/fuse?)";
    }

    std::filesystem::path folder_;
    std::string loop_device_;
    bool mounted_ = false;
    std::string unavailable_;
};

}  // namespace tarvik::testing
