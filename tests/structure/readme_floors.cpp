/*
 * Reads the README line by line, keeps the numbered items under one heading, and maps each folder
 * named in an item's text before its first colon to that item's index. The section runs from the
 * matching heading to the next heading of any level, and an item's later lines are joined to it
 * with spaces.
 */
#include "structure/readme_floors.h"

#include <fstream>
#include <regex>
#include <vector>

namespace tarvik::testing {

namespace {

bool is_heading(const std::string& line) { return !line.empty() && line[0] == '#'; }

std::string heading_text(const std::string& line) {
    const std::size_t start = line.find_first_not_of("# ");
    return start == std::string::npos ? std::string() : line.substr(start);
}

}  // namespace

// A numbered item per floor, the highest first, naming its folders as
// `src/NAME/` (or `src/core/NAME/`) before the item's first colon.
Floors readme_floors(const std::filesystem::path& readme, const std::string& within) {
    // A line that opens with digits, a dot and whitespace starts a new item; section lines before
    // the first item are dropped.
    static const std::regex item_start(R"(^\d+\.\s)");
    const std::string heading = within.empty() ? "Order of floors" : "Order of floors in " + within;
    const std::regex folder("`src/" + (within.empty() ? "" : within + "/") + "([a-z_]+)/`");
    std::ifstream in(readme);
    std::vector<std::string> items;
    bool in_section = false;
    for (std::string line; std::getline(in, line);) {
        if (is_heading(line)) {
            // Any heading, whatever its level, closes the section or opens it.
            in_section = heading_text(line) == heading;
            continue;
        }
        if (!in_section || line.empty()) continue;
        if (std::regex_search(line, item_start)) items.emplace_back();
        if (!items.empty()) items.back() += line + ' ';
    }
    Floors floors;
    for (int floor = 0; floor < static_cast<int>(items.size()); ++floor) {
        // With no colon, find gives npos and the whole item is searched. A folder named in two
        // items keeps the later, lower floor.
        const std::string named = items[floor].substr(0, items[floor].find(':'));
        for (std::sregex_iterator it(named.begin(), named.end(), folder), end; it != end; ++it)
            floors[(*it)[1].str()] = floor;
    }
    return floors;
}

std::string floor_breach_place(int own, int reached) {
    return reached == own ? "on its own floor" : "on a floor above";
}

}  // namespace tarvik::testing
