#pragma once
// The order of floors of the program's folders, as the README lists it.

#include <filesystem>
#include <map>
#include <string>

namespace tarvik::testing {

// The folders that stand on floors, by the name of one folder, and their
// floor: 0 for the highest.
using Floors = std::map<std::string, int>;

// The folders of src/ that the README's section "Order of floors" names, by
// their first path component ("app", "core"), when `within` is empty; the
// folders of src/core/ that its section "Order of floors in core" names
// ("calc", "store"), when `within` is "core". Empty when the README has no
// such section.
Floors readme_floors(const std::filesystem::path& readme, const std::string& within);

// "on its own floor" or "on a floor above" for a folder that a folder on
// `own` may not reach.
std::string floor_breach_place(int own, int reached);

}  // namespace tarvik::testing
