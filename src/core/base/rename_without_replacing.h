#pragma once
// A rename that makes a new file and never replaces one that another
// program has made meanwhile, on every file system.

#include <string>

namespace tarvik {

// Renames `from` to `to` only while no file stands under `to`; false with
// errno EEXIST where one does, or the system's reason. Where the file system
// refuses RENAME_NOREPLACE (some network and FUSE file systems), `from` is
// linked to `to` (which a standing file refuses) and its own name removed;
// where it has no hard links either (FAT, exFAT), an empty file of this
// program's is claimed under `to` (O_EXCL) and replaced by the rename only
// while it is still that empty file.
bool rename_without_replacing(const std::string& from, const std::string& to);

}  // namespace tarvik
