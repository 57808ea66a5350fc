#pragma once
// The includes of src/ held against the README's order of floors: a folder
// includes its own files and the folders on the floors below its own, never
// a folder on its own floor or above it. The build refuses most of these
// itself; this also sees a header of one floor that only higher floors
// compile, an include that finds its file by "../", and the floors of the
// subfolders of src/core/, which builds as one library.

#include <filesystem>
#include <string>
#include <vector>

namespace tarvik::testing {

// Every include of root/src/, quoted or in angle brackets, that breaks the
// orders of root/README.md (that of src/ and that of src/core/), every
// folder of src/ or src/core/ that stands on no floor and every source file
// directly in either, as "path:line: what" with the path from root, by file
// and line. A README without either order is a breach of its own, so that
// no tree passes for want of floors.
std::vector<std::string> include_floor_breaches(const std::filesystem::path& root);

}  // namespace tarvik::testing
