#pragma once
// The order of floors of the program's folders, as the README lists it, and
// the includes of src/ held against it: a folder includes its own files and
// the folders on the floors below its own, never a folder on its own floor
// or above it.

#include <filesystem>
#include <string>
#include <vector>

namespace tarvik::testing {

// Every include of root/src/ that breaks the order of root/README.md, and
// every folder of src/ that stands on no floor, as "path:line: what" with the
// path from root, by file and line. A README without the order is a breach
// of its own, so that no tree passes for want of floors.
std::vector<std::string> include_floor_breaches(const std::filesystem::path& root);

}  // namespace tarvik::testing
