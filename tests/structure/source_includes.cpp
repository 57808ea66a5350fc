/*
 * Scans a file for its #include lines, counting lines from 1, and resolves each to a path inside
 * src.
 */
#include "structure/source_includes.h"

#include <fstream>
#include <regex>

namespace tarvik::testing {

namespace fs = std::filesystem;

std::vector<SourceInclude> source_includes(const fs::path& src, const fs::path& file) {
    // Anchored at the line's start, allowing spaces around '#', so an include after "//" is not
    // matched.
    static const std::regex include(R"re(^\s*#\s*include\s*([<"])([^>"]*)[>"])re");
    std::vector<SourceInclude> includes;
    std::ifstream in(file);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        std::smatch match;
        if (!std::regex_search(line, match, include)) continue;
        const char delimiter = match[1].str()[0];
        const std::string written = match[2].str();
        const fs::path beside = file.parent_path() / written;
        // From src/x/y.cpp, a quoted "../a/b.h" that exists gives a/b.h; an angle include, or a
        // quoted one not found beside the file, is kept as written, normalised.
        const fs::path in_src = delimiter == '"' && fs::is_regular_file(beside)
                                    ? beside.lexically_normal().lexically_relative(src)
                                    : fs::path(written).lexically_normal();
        includes.push_back({number, delimiter, written, in_src});
    }
    return includes;
}

}  // namespace tarvik::testing
