#pragma once
// Paths in the working folder (the start kit named by start_path). Without a
// working folder no such path is formed: a bare name would otherwise turn
// into a path at the root of the file system.

#include <optional>
#include <string>
#include <string_view>

#include "core/store/store_measurement.h"

namespace tarvik {

// The file `name` in the working folder; nothing when the working folder is empty.
std::optional<std::string> working_folder_path(const DirSet& dirs, std::string_view name);

// A reference-file path as a settings file stores it: an absolute path stays
// as it is, the empty text stays empty, and anything else (a bare file name)
// is taken in the working folder, so a start kit can name its files portably.
// Nothing when it would need a working folder and there is none.
std::optional<std::string> resolve_reference_path(const DirSet& dirs, std::string_view stored);

}  // namespace tarvik
