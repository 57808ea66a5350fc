#pragma once
// The listings of the floors' libraries that the build writes for the
// structure tests: a line of three fields split at tabs, the library first.

#include <optional>
#include <string>
#include <vector>

namespace tarvik::testing {

struct ListingLine {
    std::string library, second, third;  // the third may be empty
};

// None for a line with fewer than three fields.
inline std::optional<ListingLine> listing_line(const std::string& line) {
    const std::size_t first = line.find('\t');
    if (first == std::string::npos) return std::nullopt;
    const std::size_t second = line.find('\t', first + 1);
    if (second == std::string::npos) return std::nullopt;
    return ListingLine{line.substr(0, first), line.substr(first + 1, second - first - 1), line.substr(second + 1)};
}

// The libraries of the floors, as the build lists them, in its order.
inline const std::vector<std::string>& floor_library_names() {
    static const std::vector<std::string> names = {
        "tarvik_core",     "tarvik_scripted_ui", "tarvik_window_policy", "tarvik_forms",     "tarvik_common",
        "tarvik_plots",    "tarvik_setup",       "tarvik_timesel",       "tarvik_rejection", "tarvik_output",
        "tarvik_sequence", "tarvik_settings",    "tarvik_navigation",
    };
    return names;
}

}  // namespace tarvik::testing
