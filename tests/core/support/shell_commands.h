#pragma once
// Commands run through the shell for the tests' mounts: whether one
// succeeded, and the first line it printed.

#include <stdio.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace tarvik::testing {

inline std::string quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// Whether `command` succeeded; its output is dropped.
inline bool run_command(const std::string& command) {
    return ::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

// The first line that `command` prints; empty where it fails.
inline std::string output_of(const std::string& command) {
    FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
    if (!pipe) return "";
    char line[256] = {};
    const bool read = ::fgets(line, sizeof line, pipe) != nullptr;
    const int status = ::pclose(pipe);
    std::string text = read && status == 0 ? line : "";
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

}  // namespace tarvik::testing
