#pragma once
// A name made, replaced or removed in a folder lasts a power loss only once
// the folder itself is synced, as databases sync the folder of a journal
// they create: the file's own sync keeps its bytes, not its name.

#include <filesystem>

namespace tarvik {

// Syncs the folder that holds `file`. Where the folder cannot be opened or
// synced (some file systems refuse a folder's sync), the name stands as the
// file system keeps it: the write itself has succeeded.
void sync_folder_of(const std::filesystem::path& file);

}  // namespace tarvik
