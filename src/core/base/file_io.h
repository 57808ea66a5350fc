#pragma once
// Whole-file input and output. Files are never left half-written: a writer
// fills a temporary file in the target's folder and renames it over the target.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tarvik {

// The bytes of a file, or nothing when it cannot be read.
std::optional<std::string> read_file(const std::filesystem::path& path);

// Replaces the file with `content`; false (and the old file untouched) on failure.
bool write_file_atomically(const std::filesystem::path& path, std::string_view content);

// Adds `content` at the end of the file (creating it), also through a whole-file replace.
bool append_file_atomically(const std::filesystem::path& path, std::string_view content);

bool file_exists(const std::filesystem::path& path);

}  // namespace tarvik
