/*
 * Path helpers: joining goes through std::filesystem and so uses the host separator, while cutting
 * and the ending check work on the text alone; only same_folder looks at the file system.
 */
#include "core/base/paths.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace tarvik {

std::string join_path(std::string_view folder, std::string_view name) {
    return (std::filesystem::path(folder) / std::filesystem::path(name)).string();
}

std::string name_after_last_separator(std::string_view path) {
    const std::size_t cut = path.find_last_of("\\/");
    return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

bool has_ending(std::string_view path, std::string_view ending) {
    if (path.size() < ending.size()) return false;
    // Compares the last ending.size() characters, each lowered through unsigned char: "DATA.CSV"
    // ends in ".csv".
    return std::equal(ending.begin(), ending.end(), path.end() - static_cast<std::ptrdiff_t>(ending.size()),
                      [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
                      });
}

std::string folder_before_last_separator(std::string_view path) {
    const std::size_t cut = path.find_last_of("\\/");
    return std::string(cut == std::string_view::npos ? std::string_view{} : path.substr(0, cut));
}

bool same_folder(std::string_view a, std::string_view b) {
    std::error_code ec;
    // Errors land in ec instead of being thrown, so a missing, unreadable or non-folder first path
    // gives false.
    if (a.empty() || b.empty() || !std::filesystem::is_directory(a, ec)) return false;
    return std::filesystem::equivalent(a, b, ec) && !ec;
}

}  // namespace tarvik
