/*
 * Asks the compiler which folders' headers each floor library can reach, and holds the answer
 * against the README's floors. One probe file is written once, with one __has_include test for
 * each floored folder that has a header. folders_found preprocesses that probe once per library,
 * through that library's include folders, and reads back the "found FOLDER" lines the preprocessor
 * kept. floor_reach_breaches compares the floor of each found folder with the library's own, where
 * a smaller floor number stands higher. It then names every floored folder with a header that no
 * library claimed.
 */
#include "structure/floor_reach.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include "core/support/temp_folder_test.h"
#include "structure/build_listing.h"
#include "structure/readme_floors.h"

extern char** environ;

namespace tarvik::testing {

namespace {

namespace fs = std::filesystem;

// The first header under root/src/folder, as an include names it.
std::optional<std::string> a_header_of(const fs::path& src, const std::string& folder) {
    // The smallest path by string order is taken, so the choice does not depend on the order the
    // directory iterator yields: of "core/a/x.h" and "core/b.h" the first wins.
    std::vector<std::string> headers;
    if (!fs::is_directory(src / folder)) return std::nullopt;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src / folder))
        if (entry.is_regular_file() && entry.path().extension() == ".h")
            headers.push_back(entry.path().lexically_relative(src).generic_string());
    if (headers.empty()) return std::nullopt;
    return *std::min_element(headers.begin(), headers.end());
}

bool runs_to_success(std::vector<std::string> args) {
    std::vector<char*> argv;
    // args is taken by value so that data() gives writable char* pointers that live until the
    // child has been waited for; posix_spawnp needs them ended by a null pointer.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    // False when the spawn fails, when the child ends by a signal, or when it exits with any
    // nonzero status.
    return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The folders whose probe header the compiler finds through these include
// folders; none when it fails.
std::optional<std::set<std::string>> folders_found(const std::string& compiler, const fs::path& probe,
                                                   const std::vector<fs::path>& include_dirs) {
    const fs::path out = probe.parent_path() / "found.txt";
    // -E -P keeps only preprocessed text without line markers, so the output holds the bare "found
    // FOLDER" lines; it is written beside the probe and overwritten for each library.
    std::vector<std::string> args = {compiler, "-E", "-P", "-x", "c++", probe.string(), "-o", out.string()};
    for (const fs::path& dir : include_dirs) args.insert(args.end(), {"-I", dir.string()});
    if (!runs_to_success(args)) return std::nullopt;
    std::set<std::string> found;
    std::ifstream in(out);
    // Reads the output as word pairs; only pairs that start with "found" count.
    for (std::string word, folder; in >> word >> folder;)
        if (word == "found") found.insert(folder);
    return found;
}

}  // namespace

std::vector<FloorLibrary> read_floor_libraries(const fs::path& listing) {
    std::vector<FloorLibrary> libraries;
    std::ifstream in(listing);
    for (std::string text; std::getline(in, text);) {
        const std::optional<ListingLine> line = listing_line(text);
        if (!line) continue;
        if (libraries.empty() || libraries.back().name != line->library)
            libraries.push_back({line->library, line->second, {}});
        if (!line->third.empty()) libraries.back().include_dirs.emplace_back(line->third);
    }
    return libraries;
}

std::vector<std::string> floor_reach_breaches(const fs::path& root, const std::string& compiler,
                                              const std::vector<FloorLibrary>& libraries) {
    const Floors floors = readme_floors(root / "README.md", "");
    if (floors.empty()) return {"README.md: no order of floors"};
    if (libraries.empty()) return {"no library listed"};

    const TempFolder temp;
    const fs::path probe = temp.path() / "probe.cpp";
    {
        // The stream closes at the end of this block, so the probe is complete on disk before any
        // compiler run reads it.
        std::ofstream out(probe);
        for (const auto& [folder, floor] : floors)
            if (const auto header = a_header_of(root / "src", folder))
                out << "#if __has_include(<" << *header << ">)\nfound " << folder << "\n#endif\n";
    }

    std::vector<std::string> breaches;
    std::set<std::string> built;
    for (const FloorLibrary& library : libraries) {
        // Recorded before any check, so a library that breaches still counts as building its
        // folder in the last loop.
        built.insert(library.folder);
        const auto own = floors.find(library.folder);
        if (own == floors.end()) {
            breaches.push_back(library.name + ": " + library.folder + "/ stands on no floor of the README");
            continue;
        }
        const auto found = folders_found(compiler, probe, library.include_dirs);
        if (!found) {
            breaches.push_back(library.name + ": the compiler failed");
            continue;
        }
        if (!found->contains(library.folder))
            breaches.push_back(library.name + ": finds no header of its own folder " + library.folder + "/");
        for (const std::string& folder : *found) {
            // at() finds every folder here, since the probe names only folders of the floors.
            const int floor = floors.at(folder);
            // floor <= own means the library's own floor or one above it. In the test tree,
            // lib_common (floor 3) with src/ as its include folder finds app/ (1), setup/ and
            // timesel/ (2), all breaches, while core/ (4) is below and passes.
            if (folder != library.folder && floor <= own->second)
                breaches.push_back(library.name + ": finds the headers of " + folder + "/, " +
                                   floor_breach_place(own->second, floor));
        }
    }
    // Only folders holding a header count here, since only those can appear in the probe.
    for (const auto& [folder, floor] : floors)
        if (!built.contains(folder) && a_header_of(root / "src", folder))
            breaches.push_back(folder + "/: no library builds it");
    return breaches;
}

}  // namespace tarvik::testing
