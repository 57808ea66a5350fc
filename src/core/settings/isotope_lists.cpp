/*
 * Reads the isotope names of a data set, clamping Num_Iso to kMaxIso.
 */
#include "core/settings/isotope_lists.h"

#include <algorithm>

namespace tarvik {

std::vector<std::string> isotope_list(const DataSet& data) {
    // Entries 0..Num_Iso are returned, so Num_Iso 3 gives four names.
    const auto end = data.Iso_Name.begin() + std::clamp(data.Num_Iso, 0, kMaxIso) + 1;
    return {data.Iso_Name.begin(), end};
}

bool is_data_isotope(const DataSet& data, std::string_view name) {
    // Entry 0 is skipped here, unlike in isotope_list.
    for (int k = 1; k <= std::min(data.Num_Iso, kMaxIso); ++k) {
        if (data.Iso_Name[static_cast<std::size_t>(k)] == name) return true;
    }
    return false;
}

}  // namespace tarvik
