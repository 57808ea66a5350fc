#pragma once
// Helpers of the start-up, settings and table tests: the lines of a support
// file and its text.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/base/file_io.h"
#include "core/support/temp_folder_test.h"

namespace tarvik::testing {

// The lines of a text whose lines all end in CR LF; a failure when one does not.
inline std::vector<std::string> crlf_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "last line not ended by CR LF: " << text.substr(start);
            break;
        }
        const std::string line = text.substr(start, end - start);
        if (line.find_first_of("\r\n") != std::string::npos) ADD_FAILURE() << "lone CR or LF in: " << line;
        lines.push_back(line);
        start = end + 2;
    }
    return lines;
}

inline std::string read_text(const std::filesystem::path& path) { return read_file(path).value_or(""); }

}  // namespace tarvik::testing
