#pragma once
// The libraries that each floor's library links, held against what its
// sources include: a library lists only what it uses.

#include <filesystem>
#include <string>
#include <vector>

namespace tarvik::testing {

struct LinkedLibrary {
    std::string name;
    std::vector<std::string> links;              // as the build gives them
    std::vector<std::filesystem::path> sources;  // headers among them
};

// The libraries as the build lists them: a line per library linked,
// "library<TAB>link<TAB>item", and per source, "library<TAB>source<TAB>path".
std::vector<LinkedLibrary> read_library_links(const std::filesystem::path& listing);

// Every link of one of these libraries to another of them none of whose
// headers the linking library's sources include, as "library: links
// other, whose headers none of its sources includes". `src` is the folder
// the sources' includes start from. Links to libraries not listed (Qt,
// the system's) are not looked at.
std::vector<std::string> unused_link_breaches(const std::filesystem::path& src,
                                              const std::vector<LinkedLibrary>& libraries);

}  // namespace tarvik::testing
