/*
 * Walks every .h and .cpp file under root/src and checks each file's includes against two orders
 * of floors read from the README: that of src/ and that of src/core/, where a smaller floor number
 * stands higher. Each file is checked once per order. check_file places the file in a folder and a
 * floor, then classifies each include by the first folder it names inside the order's folder.
 * Breaches carry a line, with 0 for the file as a whole, and are sorted by path and line before
 * being turned into text.
 */
#include "structure/include_floors.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "structure/readme_floors.h"
#include "structure/source_includes.h"

namespace tarvik::testing {

namespace {

namespace fs = std::filesystem;

struct Breach {
    std::string path;
    int line = 0;  // 0: the file as a whole
    std::string what;
};

// The folders that stand on one order of floors: those of src/ (`within`
// empty) or those of src/core/ (`within` "core/").
struct Order {
    std::string within;
    Floors floors;
};

std::string first_component(const fs::path& path) { return path.begin()->string(); }

// The path inside src/`within`, or none for a path outside it.
std::optional<fs::path> inside(const fs::path& in_src, const std::string& within) {
    const std::string path = in_src.generic_string();
    // A plain prefix test. within keeps its trailing slash, so "core/" does not match a folder
    // such as corex/, and an empty within matches every path.
    if (!path.starts_with(within)) return std::nullopt;
    return fs::path(path.substr(within.size()));
}

void check_file(const fs::path& root, const fs::path& file, const Order& order, std::vector<Breach>& breaches) {
    const fs::path src = root / "src";
    const std::string path = file.lexically_relative(root).generic_string();
    const auto in_order = inside(file.lexically_relative(src), order.within);
    if (!in_order) return;
    // For src/core/c.h the core order sees "c.h", with no folder, and names the breach; the src
    // order sees core/c.h and goes on to its includes.
    if (in_order->parent_path().empty()) {
        breaches.push_back({path, 0, "stands directly in src/" + order.within + ", on no floor of the README"});
        return;
    }
    const std::string own = first_component(*in_order);
    const auto own_floor = order.floors.find(own);
    if (own_floor == order.floors.end()) {
        breaches.push_back({path, 0, order.within + own + "/ stands on no floor of the README"});
        return;
    }
    for (const SourceInclude& include : source_includes(src, file)) {
        const auto named = inside(include.in_src, order.within);
        // A header outside the order's folder, without a folder, or outside src/.
        if (!named || named->parent_path().empty() || first_component(*named) == "..") continue;
        const std::string target = first_component(*named);
        if (target == own) continue;
        const auto target_floor = order.floors.find(target);
        if (target_floor == order.floors.end()) {
            // Headers of other libraries are no folders of the program.
            if (fs::is_directory(src / order.within / target))
                breaches.push_back({path, include.line, order.within + target + "/ stands on no floor of the README"});
            continue;
        }
        // A larger number is a lower floor, so such an include points downwards; an equal or
        // smaller number falls through as a breach on the file's own floor or above it.
        if (target_floor->second > own_floor->second) continue;
        const std::string as_written =
            include.delimiter == '<' ? "<" + include.written + ">" : "\"" + include.written + "\"";
        breaches.push_back({path, include.line,
                            order.within + own + "/ includes " + as_written + " from " + order.within + target + "/, " +
                                floor_breach_place(own_floor->second, target_floor->second)});
    }
}

}  // namespace

std::vector<std::string> include_floor_breaches(const fs::path& root) {
    std::vector<std::string> texts;
    std::vector<Order> orders;
    for (const std::string within : {"", "core"}) {
        Floors floors = readme_floors(root / "README.md", within);
        if (floors.empty())
            texts.push_back("README.md: no order of floors" + (within.empty() ? "" : " in " + within));
        else
            orders.push_back({within.empty() ? "" : within + "/", std::move(floors)});
    }
    // A missing order stops the check before any file is read, so no tree is judged against one
    // order alone.
    if (!texts.empty()) return texts;
    std::vector<Breach> breaches;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / "src")) {
        const fs::path& file = entry.path();
        const bool source = file.extension() == ".h" || file.extension() == ".cpp";
        if (!entry.is_regular_file() || !source) continue;
        // A file in src/core/ meets both orders: under the first as a file of core/, and under the
        // second by its subfolder.
        for (const Order& order : orders) check_file(root, file, order, breaches);
    }
    std::sort(breaches.begin(), breaches.end(),
              [](const Breach& a, const Breach& b) { return std::tie(a.path, a.line) < std::tie(b.path, b.line); });
    for (const Breach& b : breaches)
        texts.push_back(b.path + (b.line > 0 ? ":" + std::to_string(b.line) : "") + ": " + b.what);
    return texts;
}

}  // namespace tarvik::testing
