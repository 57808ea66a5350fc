#pragma once
// Files of a small source tree that a structure test writes.

#include <filesystem>
#include <fstream>
#include <string>

namespace tarvik::testing {

// `text` as the whole of `file`, its folders made first.
inline void write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

}  // namespace tarvik::testing
