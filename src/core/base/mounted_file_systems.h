#pragma once
// Which mounted file system a file lies on, and knowledge of file systems
// kept while they stay mounted: a stick unmounted and another mounted later
// under the same device number is another file system, with its own clock
// and its own times.

#include <sys/types.h>

#include <compare>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>

namespace tarvik {

// A mounted file system: the kernel's number of the mount, the one never
// given again where the kernel has it (Linux 6.8 and later), and the device.
struct MountedFileSystem {
    std::uint64_t mount = 0;
    std::uint64_t unique_mount = 0;  // 0 where the kernel gives none
    dev_t device = 0;

    auto operator<=>(const MountedFileSystem&) const = default;
};

// The mounted file system of the file open at `fd`; nothing where the system cannot tell it.
std::optional<MountedFileSystem> mounted_file_system_of(int fd);

// A number that changes whenever the system's table of mounts has changed
// since it was last asked (the kernel tells it without a read of the table).
std::uint64_t mount_table_generation();

// Whether the mount numbered `mount` is still in the system's table.
bool still_mounted(std::uint64_t mount);

// What is known of each mounted file system, forgotten once it is unmounted.
template <class Known>
class PerMountedFileSystem {
public:
    // What is known of `file_system`, where anything is.
    const Known* find(const MountedFileSystem& file_system) {
        forget_unmounted();
        const auto known = known_.find(file_system);
        return known == known_.end() ? nullptr : &known->second;
    }
    Known& at(const MountedFileSystem& file_system) {
        forget_unmounted();
        return known_[file_system];
    }
    // What is known of any mounted file system on `device`.
    const Known* find_on_device(dev_t device) {
        forget_unmounted();
        for (const auto& [file_system, known] : known_)
            if (file_system.device == device) return &known;
        return nullptr;
    }

private:
    void forget_unmounted() {
        const std::uint64_t generation = mount_table_generation();
        if (generation == generation_) return;
        generation_ = generation;
        std::erase_if(known_, [](const auto& entry) { return !still_mounted(entry.first.mount); });
    }

    std::map<MountedFileSystem, Known> known_;
    std::uint64_t generation_ = 0;
};

}  // namespace tarvik
