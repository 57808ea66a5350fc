#include "structure/include_floors.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <tuple>

namespace tarvik::testing {

namespace {

namespace fs = std::filesystem;

// Each folder's floor, 0 for the highest.
using Floors = std::map<std::string, int>;

bool is_heading(const std::string& line) { return !line.empty() && line[0] == '#'; }

// The README's section "Order of floors": a numbered item per floor, the
// highest first, naming its folders as `src/NAME/` before the item's first colon.
Floors floors_of(const fs::path& readme) {
    static const std::regex item_start(R"(^\d+\.\s)");
    static const std::regex folder(R"(`src/([a-z_]+)/`)");
    std::ifstream in(readme);
    std::vector<std::string> items;
    bool in_section = false;
    for (std::string line; std::getline(in, line);) {
        if (is_heading(line)) {
            in_section = line.find("Order of floors") != std::string::npos;
            continue;
        }
        if (!in_section || line.empty()) continue;
        if (std::regex_search(line, item_start)) items.emplace_back();
        if (!items.empty()) items.back() += line + ' ';
    }
    Floors floors;
    for (int floor = 0; floor < static_cast<int>(items.size()); ++floor) {
        const std::string named = items[floor].substr(0, items[floor].find(':'));
        for (std::sregex_iterator it(named.begin(), named.end(), folder), end; it != end; ++it)
            floors[(*it)[1].str()] = floor;
    }
    return floors;
}

struct Breach {
    std::string path;
    int line = 0;  // 0: the file as a whole
    std::string what;
};

std::string first_component(const fs::path& path) { return path.begin()->string(); }

void check_file(const fs::path& root, const fs::path& file, const Floors& floors, std::vector<Breach>& breaches) {
    static const std::regex include(R"re(^\s*#\s*include\s*"(([^"/]+)/[^"]*)")re");
    const std::string path = file.lexically_relative(root).generic_string();
    const std::string own = first_component(file.lexically_relative(root / "src"));
    const auto own_floor = floors.find(own);
    if (own_floor == floors.end()) {
        breaches.push_back({path, 0, own + "/ stands on no floor of the README"});
        return;
    }
    std::ifstream in(file);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        std::smatch match;
        if (!std::regex_search(line, match, include)) continue;
        const std::string target = match[2].str();
        if (target == own) continue;
        const auto target_floor = floors.find(target);
        if (target_floor == floors.end()) {
            // Headers of other libraries are no folders of the program.
            if (fs::is_directory(root / "src" / target))
                breaches.push_back({path, number, target + "/ stands on no floor of the README"});
            continue;
        }
        if (target_floor->second > own_floor->second) continue;
        const std::string where = target_floor->second == own_floor->second ? "on its own floor" : "on a floor above";
        breaches.push_back({path, number, own + "/ includes \"" + match[1].str() + "\" from " + target + "/, " + where});
    }
}

}  // namespace

std::vector<std::string> include_floor_breaches(const fs::path& root) {
    const Floors floors = floors_of(root / "README.md");
    if (floors.empty()) return {"README.md: no order of floors"};
    std::vector<Breach> breaches;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / "src")) {
        const fs::path& file = entry.path();
        const bool source = file.extension() == ".h" || file.extension() == ".cpp";
        const bool in_folder = file.parent_path() != root / "src";
        if (entry.is_regular_file() && source && in_folder) check_file(root, file, floors, breaches);
    }
    std::sort(breaches.begin(), breaches.end(),
              [](const Breach& a, const Breach& b) { return std::tie(a.path, a.line) < std::tie(b.path, b.line); });
    std::vector<std::string> texts;
    for (const Breach& b : breaches)
        texts.push_back(b.path + (b.line > 0 ? ":" + std::to_string(b.line) : "") + ": " + b.what);
    return texts;
}

}  // namespace tarvik::testing
