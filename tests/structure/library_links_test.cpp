// Each library links only libraries whose headers its sources include: a
// link that nothing uses would hand a step the headers of a floor it has
// no business with.

#include "structure/library_links.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/support/temp_folder_test.h"
#include "structure/build_listing.h"
#include "structure/tree_files.h"

namespace tarvik::testing {
namespace {

namespace fs = std::filesystem;

TEST(LibraryLinks, EachLinksOnlyLibrariesWhoseHeadersItIncludes) {
    const std::vector<LinkedLibrary> libraries = read_library_links(TARVIK_FLOOR_LINKS);
    std::vector<std::string> names;
    for (const LinkedLibrary& library : libraries) {
        names.push_back(library.name);
        EXPECT_FALSE(library.sources.empty()) << library.name;
    }
    EXPECT_EQ(names, floor_library_names());
    EXPECT_EQ(unused_link_breaches(fs::path(TARVIK_SOURCE_DIR) / "src", libraries), std::vector<std::string>{});
}

// A small tree: the plot marks linked to a step that draws none, and a
// floor that links the one below it without including it; an include in a
// comment, or one found beside the file, uses no other library.
TEST(LibraryLinks, ALinkToALibraryWhoseHeadersNoSourceIncludesIsNamed) {
    const TempFolder tree;
    const fs::path src = tree.path() / "src";
    write(src / "core/c.h", "#pragma once\n");
    write(src / "core/c.cpp", "#include \"core/c.h\"\n");
    write(src / "common/x.h", "#pragma once\n#include \"core/c.h\"\n");
    write(src / "plots/p.h", "#pragma once\n");
    write(src / "plots/p.cpp", "#include \"p.h\"\n");
    write(src / "setup/p.h", "#pragma once\n");
    write(src / "setup/s.cpp", "#include \"common/x.h\"\n#include \"p.h\"\n// #include \"plots/p.h\"\n");
    write(src / "timesel/t.cpp", "#include <common/x.h>\n#include <plots/p.h>\n");
    const std::vector<LinkedLibrary> libraries = {
        {"lib_core", {"Threads::Threads"}, {src / "core/c.h", src / "core/c.cpp"}},
        {"lib_common", {"lib_core"}, {src / "common/x.h"}},
        {"lib_plots", {"lib_common"}, {src / "plots/p.h", src / "plots/p.cpp"}},
        {"lib_setup", {"lib_common", "lib_plots"}, {src / "setup/p.h", src / "setup/s.cpp"}},
        {"lib_timesel", {"lib_common", "lib_plots"}, {src / "timesel/t.cpp"}},
    };

    const std::vector<std::string> expected = {
        "lib_plots: links lib_common, whose headers none of its sources includes",
        "lib_setup: links lib_plots, whose headers none of its sources includes",
    };
    EXPECT_EQ(unused_link_breaches(src, libraries), expected);
}

}  // namespace
}  // namespace tarvik::testing
