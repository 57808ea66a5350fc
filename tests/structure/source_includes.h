#pragma once
// The includes of a source file of the program, as the structure tests read them.

#include <filesystem>
#include <string>
#include <vector>

namespace tarvik::testing {

struct SourceInclude {
    int line = 0;
    char delimiter = '"';  // '"' or '<'
    std::string written;   // between the delimiters
    // The path inside src/ that it names: a quoted include that finds its
    // file beside the including one (with "../" too) counts from there, any
    // other from an include folder, as the floors' folders give them.
    std::filesystem::path in_src;
};

// The #include lines of `file`, a file under `src`, in order.
std::vector<SourceInclude> source_includes(const std::filesystem::path& src, const std::filesystem::path& file);

}  // namespace tarvik::testing
