#pragma once
// The headers that the libraries of each floor find. The build gives a
// library the include folders of its own floor and of the floors it links,
// and no other, so that the compiler refuses an include of a floor above or
// beside; held here against the README's order of floors by asking the
// compiler itself.

#include <filesystem>
#include <string>
#include <vector>

namespace tarvik::testing {

struct FloorLibrary {
    std::string name;
    std::string folder;  // its folder of src/
    std::vector<std::filesystem::path> include_dirs;
};

// The libraries as the build lists them: a line per include folder,
// "library<TAB>folder<TAB>include folder", a library without include
// folders on a line that ends after its folder.
std::vector<FloorLibrary> read_floor_libraries(const std::filesystem::path& listing);

// Every library that does not find the headers of its own folder, or finds
// those of a folder on its own floor or above, and every folder of
// root/src/ with a floor in root/README.md that no library builds, as
// "library: what" or "folder/: what". `compiler` looks for a header of each
// folder with __has_include, through each library's include folders.
std::vector<std::string> floor_reach_breaches(const std::filesystem::path& root, const std::string& compiler,
                                              const std::vector<FloorLibrary>& libraries);

}  // namespace tarvik::testing
