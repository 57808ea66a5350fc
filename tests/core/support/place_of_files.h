#pragma once
// Where a test's files lie: the test's temporary folder on the local disk,
// or a file system mounted for the test in it (ext4 with whole-second
// times on a loop device, an exFAT stick, a bindfs folder as FUSE shares
// are). Mounting needs root, as CI runs; elsewhere `unavailable()` says why.

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "core/support/loop_file_system.h"
#include "core/support/mounted_file_system.h"

namespace tarvik::testing {

struct PlaceKind {
    const char* name;
    enum Kind { LocalDisk, Ext4WholeSeconds, ExfatStick, Bindfs } kind;
};

inline void PrintTo(const PlaceKind& place, std::ostream* out) { *out << place.name; }

class PlaceOfFiles {
public:
    PlaceOfFiles(PlaceKind::Kind kind, const std::filesystem::path& scratch) : folder_(scratch) {
        if (kind == PlaceKind::Ext4WholeSeconds) {
            loop_ = std::make_unique<LoopFileSystem>(scratch, LoopFileSystem::Times::WholeSeconds);
            unavailable_ = loop_->unavailable();
            folder_ = loop_->root();
        } else if (kind != PlaceKind::LocalDisk) {
            mounted_ = std::make_unique<MountedFileSystem>(
                kind == PlaceKind::ExfatStick ? MountKind::ExfatStick : MountKind::Bindfs, scratch);
            unavailable_ = mounted_->unavailable();
            folder_ = mounted_->folder();
        }
    }

    const std::string& unavailable() const { return unavailable_; }
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::unique_ptr<LoopFileSystem> loop_;
    std::unique_ptr<MountedFileSystem> mounted_;
    std::filesystem::path folder_;
    std::string unavailable_;
};

}  // namespace tarvik::testing
