#pragma once
// The order of floors of the program's folders, as the README lists it.

#include <filesystem>
#include <map>
#include <string>

namespace tarvik::testing {

// Each folder of src/ that the README's section "Order of floors" names, by
// its first path component ("app", "core"), with its floor: 0 for the
// highest. Empty when the README has no such section.
using Floors = std::map<std::string, int>;
Floors readme_floors(const std::filesystem::path& readme);

// "on its own floor" or "on a floor above" for a folder that a folder on
// `own` may not reach.
std::string floor_breach_place(int own, int reached);

}  // namespace tarvik::testing
