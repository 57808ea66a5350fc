#pragma once
// Paths: joined with the host separator; stored paths may come from other
// systems, so cutting accepts both "\" and "/".

#include <string>
#include <string_view>

namespace tarvik {

std::string join_path(std::string_view folder, std::string_view name);

// The part after the last "\" or "/" (the whole text when there is none).
std::string name_after_last_separator(std::string_view path);

// The path ends in `ending`, letters compared without regard to case.
bool has_ending(std::string_view path, std::string_view ending);

// The part before the last "\" or "/" (empty when there is none).
std::string folder_before_last_separator(std::string_view path);

// Both name one existing folder (links and "." or ".." resolved).
bool same_folder(std::string_view a, std::string_view b);

}  // namespace tarvik
