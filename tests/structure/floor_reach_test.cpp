// Each floor is a library of its own whose sources find the headers of
// their own floor and of the floors below only: the compiler refuses an
// include of a floor above or beside, in angle brackets or quoted.

#include "structure/floor_reach.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/support/temp_folder_test.h"
#include "structure/build_listing.h"
#include "structure/tree_files.h"

namespace tarvik::testing {
namespace {

namespace fs = std::filesystem;

TEST(FloorLibraries, EachFindsTheHeadersOfItsOwnAndLowerFloorsOnly) {
    const std::vector<FloorLibrary> libraries = read_floor_libraries(TARVIK_FLOOR_LIBRARIES);
    std::vector<std::string> names;
    for (const FloorLibrary& library : libraries) names.push_back(library.name);
    EXPECT_EQ(names, floor_library_names());
    for (const std::string& breach : floor_reach_breaches(TARVIK_SOURCE_DIR, TARVIK_CXX_COMPILER, libraries))
        ADD_FAILURE() << breach;
}

// A small tree whose libraries find too much, too little, or nothing of a
// floor: the one include folder src/ of old, a sibling linked, the own
// folder missing, a folder without a library.
TEST(FloorLibraries, ALibraryThatFindsAFloorAboveOrBesideItIsNamed) {
    const TempFolder tree;
    const fs::path src = tree.path() / "src";
    write(tree.path() / "README.md",
          "# A small program\n\n## Order of floors\n\n"
          "1. `src/app/`: the entry.\n"
          "2. `src/setup/`, `src/timesel/`: the steps.\n"
          "3. `src/common/`: below the steps.\n"
          "4. `src/core/`: the ground.\n");
    const fs::path floors = tree.path() / "floors";
    for (const std::string folder : {"app", "setup", "timesel", "common", "core"}) {
        write(src / folder / "sub" / (folder + ".h"), "#pragma once\n");
        fs::create_directories(floors / folder);
        fs::create_directory_symlink(src / folder, floors / folder / folder);
    }
    const std::vector<FloorLibrary> libraries = {
        {"lib_core", "core", {floors / "core"}},
        {"lib_common", "common", {src}},
        {"lib_setup", "setup", {floors / "setup", floors / "timesel", floors / "common", floors / "core"}},
        {"lib_timesel", "timesel", {floors / "common", floors / "core"}},
        {"lib_extra", "extra", {floors / "core"}},
    };

    const std::vector<std::string> expected = {
        "lib_common: finds the headers of app/, on a floor above",
        "lib_common: finds the headers of setup/, on a floor above",
        "lib_common: finds the headers of timesel/, on a floor above",
        "lib_setup: finds the headers of timesel/, on its own floor",
        "lib_timesel: finds no header of its own folder timesel/",
        "lib_extra: extra/ stands on no floor of the README",
        "app/: no library builds it",
    };
    EXPECT_EQ(floor_reach_breaches(tree.path(), TARVIK_CXX_COMPILER, libraries), expected);
}

}  // namespace
}  // namespace tarvik::testing
