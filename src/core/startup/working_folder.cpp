/*
 * Forms file paths inside the working folder held in Start_Dir, and gives nothing when Start_Dir
 * is empty.
 */
#include "core/startup/working_folder.h"

#include <filesystem>

#include "core/base/paths.h"

namespace tarvik {

std::optional<std::string> working_folder_path(const DirSet& dirs, std::string_view name) {
    if (dirs.Start_Dir.empty()) return std::nullopt;
    return join_path(dirs.Start_Dir, name);
}

std::optional<std::string> resolve_reference_path(const DirSet& dirs, std::string_view stored) {
    // With Start_Dir "/kit", "a.dwe" is joined into the kit, while "/data/a.dwe" and "" come back
    // unchanged.
    if (stored.empty() || std::filesystem::path(stored).is_absolute()) return std::string(stored);
    return working_folder_path(dirs, stored);
}

}  // namespace tarvik
