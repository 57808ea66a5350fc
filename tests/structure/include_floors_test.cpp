// The folders of src/ include downwards only, in the order of floors that
// the README gives, by quoted includes and by those in angle brackets.

#include "structure/include_floors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "core/support/temp_folder_test.h"
#include "structure/tree_files.h"

namespace tarvik::testing {
namespace {

namespace fs = std::filesystem;

// The line `include` put in after the first line of a file.
void put_in_after_first_line(const fs::path& file, const std::string& include) {
    std::ifstream in(file);
    std::string first, rest;
    std::getline(in, first);
    std::getline(in, rest, '\0');
    // Closed before write rewrites the same file.
    in.close();
    write(file, first + "\n" + include + "\n" + rest);
}

// Floor 2 names two folders, so setup/ and timesel/ are siblings. The Set up section lists
// src/extra/, yet extra/ is expected on no floor, so only the order sections give floors. The
// continuation line naming src/common/ does not lift it to floor 2: common/ including timesel/ is
// expected as a floor above.
constexpr const char* kSmallReadme =
    "# A small program\n"
    "\n"
    "## Order of floors\n"
    "\n"
    "1. `src/app/`: the entry.\n"
    "2. `src/setup/`, `src/timesel/`: the steps, side by side;\n"
    "   their windows meet through `src/common/`.\n"
    "3. `src/common/`: below the steps.\n"
    "4. `src/core/`: the ground.\n"
    "\n"
    "## Order of floors in core\n"
    "\n"
    "1. `src/core/calc/`: above.\n"
    "2. `src/core/store/`, `src/core/base/`: side by side.\n"
    "\n"
    "## Set up\n"
    "\n"
    "1. `src/extra/`: no floor, for it stands in another section.\n";

// Every include of the program, quoted or in angle brackets, reaches its
// own folder or a floor below, in the core as well.
TEST(IncludeFloors, TheProgramIncludesOnlyDownwards) {
    // The program's own tree must give no breach at all, README included.
    EXPECT_EQ(include_floor_breaches(TARVIK_SOURCE_DIR), std::vector<std::string>{});
}

TEST(IncludeFloors, EachIncludeOfASiblingOrOfAHigherFloorIsNamedWithItsFileAndLine) {
    const TempFolder tree;
    const fs::path src = tree.path() / "src";
    write(tree.path() / "README.md", kSmallReadme);
    // Gives no breach: setup/ and core/ lie below app/, and <vector> names no folder.
    write(src / "app/main.cpp", "#include \"setup/a.h\"\n#include \"core/c.h\"\n#include <vector>\n");
    write(src / "setup/a.h", "#pragma once\n#include \"setup/b.h\"\n#include \"timesel/t.h\"\n#include \"b.h\"\n");
    write(src / "timesel/t.h",
          "#pragma once\n#include \"common/x.h\"\n#include <QWidget>\n#include \"gtest/gtest.h\"\n"
          "#include <setup/a.h>\n");
    write(src / "common/x.h", "#pragma once\n// a comment\n  #  include \"timesel/t.h\"\n#include <gtest/gtest.h>\n");
    // The ../ includes are judged by the folder they reach: setup/ lies above, and core/ lies
    // below and passes.
    write(src / "common/y.cpp", "#include \"x.h\"\n#include \"../setup/a.h\"\n#include \"../core/c.h\"\n");
    write(src / "stray.h", "#pragma once\n");
    write(src / "core/c.h", "#pragma once\n#include \"core/d.h\"\n#include \"common/x.h\"\n");
    write(src / "extra/e.cpp", "#include \"core/c.h\"\n");
    // Under the src order, extra/ exists without a floor and app/ stands above core/; under the
    // core order neither lies inside core/.
    write(src / "core/calc/f.cpp", "#include \"extra/e.h\"\n#include \"app/main.h\"\n");
    write(src / "core/calc/g.cpp", "#include \"core/store/s.h\"\n#include \"core/files/r.h\"\n");
    write(src / "core/files/r.h", "#pragma once\n");
    write(src / "core/base/b.h", "#pragma once\n");
    write(src / "core/store/s.h",
          "#pragma once\n#include \"core/calc/f.h\"\n#include <core/base/b.h>\n#include \"../base/b.h\"\n"
          "#include \"core/store/t.h\"\n");
    // Not a .h or .cpp file, so its mention of timesel/t.h is never read.
    write(src / "CMakeLists.txt", "add_library(small \"timesel/t.h\")\n");

    // Sorted by path, then by line, each whole-file breach before the line breaches of the same
    // file.
    const std::vector<std::string> expected = {
        "src/common/x.h:3: common/ includes \"timesel/t.h\" from timesel/, on a floor above",
        "src/common/y.cpp:2: common/ includes \"../setup/a.h\" from setup/, on a floor above",
        "src/core/c.h: stands directly in src/core/, on no floor of the README",
        "src/core/c.h:3: core/ includes \"common/x.h\" from common/, on a floor above",
        "src/core/calc/f.cpp:1: extra/ stands on no floor of the README",
        "src/core/calc/f.cpp:2: core/ includes \"app/main.h\" from app/, on a floor above",
        "src/core/calc/g.cpp:2: core/files/ stands on no floor of the README",
        "src/core/files/r.h: core/files/ stands on no floor of the README",
        "src/core/store/s.h:2: core/store/ includes \"core/calc/f.h\" from core/calc/, on a floor above",
        "src/core/store/s.h:3: core/store/ includes <core/base/b.h> from core/base/, on its own floor",
        "src/core/store/s.h:4: core/store/ includes \"../base/b.h\" from core/base/, on its own floor",
        "src/extra/e.cpp: extra/ stands on no floor of the README",
        "src/setup/a.h:3: setup/ includes \"timesel/t.h\" from timesel/, on its own floor",
        "src/stray.h: stands directly in src/, on no floor of the README",
        "src/timesel/t.h:5: timesel/ includes <setup/a.h> from setup/, on its own floor",
    };
    EXPECT_EQ(include_floor_breaches(tree.path()), expected);
}

// A README with neither order gives one text for each missing order and no check of the files.
TEST(IncludeFloors, AReadmeWithoutTheOrderPassesNoTree) {
    const TempFolder tree;
    write(tree.path() / "README.md", "# A small program\n\n## Layout\n\n1. `src/app/`: the entry.\n");
    write(tree.path() / "src/app/main.cpp", "int main() {}\n");
    const std::vector<std::string> expected = {"README.md: no order of floors", "README.md: no order of floors in core"};
    EXPECT_EQ(include_floor_breaches(tree.path()), expected);
}

// The program's own tree, copied, with includes up from the pieces every
// step shares, quoted and in angle brackets, one across from a Step 2
// window to Step 1, two in the core, and a file put directly in src/.
TEST(IncludeFloors, UpwardIncludesPutIntoACopyOfTheProgramAreFound) {
    const TempFolder tree;
    fs::copy(fs::path(TARVIK_SOURCE_DIR) / "src", tree.path() / "src", fs::copy_options::recursive);
    fs::copy_file(fs::path(TARVIK_SOURCE_DIR) / "README.md", tree.path() / "README.md");
    put_in_after_first_line(tree.path() / "src/common/file_label.h", "#include \"timesel/frm2_up.h\"");
    put_in_after_first_line(tree.path() / "src/common/file_label.cpp", "#include <timesel/frm2_up.h>");
    put_in_after_first_line(tree.path() / "src/timesel/back_to_step1.cpp", "#include \"setup/frm1_settings.h\"");
    // By the expected text, store/ stands below upb/ in the core order, so this include reaches a
    // floor above.
    put_in_after_first_line(tree.path() / "src/core/store/data_store.h", "#include \"core/upb/upb_chain.h\"");
    // By the expected text, upb/ and rejection/ share a floor of the core order, so this include
    // is named on its own floor.
    put_in_after_first_line(tree.path() / "src/core/upb/refinement.cpp", "#include <core/rejection/grubbs_levels.h>");
    // Only the whole-file breach is expected: a file directly in src/ goes no further, so its
    // include of app/ is not named.
    write(tree.path() / "src/navigation.cpp", "#include \"app/navigation/program_windows.h\"\n");

    // Breaches already in the program's own tree are left out, so only those of the six changes
    // remain.
    const std::vector<std::string> of_the_program = include_floor_breaches(TARVIK_SOURCE_DIR);
    std::vector<std::string> added;
    for (const std::string& breach : include_floor_breaches(tree.path()))
        if (std::find(of_the_program.begin(), of_the_program.end(), breach) == of_the_program.end())
            added.push_back(breach);
    const std::vector<std::string> expected = {
        "src/common/file_label.cpp:2: common/ includes <timesel/frm2_up.h> from timesel/, on a floor above",
        "src/common/file_label.h:2: common/ includes \"timesel/frm2_up.h\" from timesel/, on a floor above",
        "src/core/store/data_store.h:2: core/store/ includes \"core/upb/upb_chain.h\" from core/upb/, on a floor above",
        "src/core/upb/refinement.cpp:2: core/upb/ includes <core/rejection/grubbs_levels.h> from core/rejection/, on "
        "its own floor",
        "src/navigation.cpp: stands directly in src/, on no floor of the README",
        "src/timesel/back_to_step1.cpp:2: timesel/ includes \"setup/frm1_settings.h\" from setup/, on its own floor",
    };
    EXPECT_EQ(added, expected);
}

}  // namespace
}  // namespace tarvik::testing
