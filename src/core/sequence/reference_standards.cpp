/*
 * Maps a standard name to its 1-based slot among the reference standards in use.
 */
#include "core/sequence/reference_standards.h"

#include <algorithm>

#include "core/files/settings_file.h"

namespace tarvik {

int reference_standard_count(const DataStore& store) {
    // The count is capped at kMaxStandards before the conversion to int.
    return static_cast<int>(std::min(standard_count(store.setNumSTD), static_cast<double>(kMaxStandards)));
}

int reference_standard(const DataStore& store, const std::string& name) {
    for (int k = 1; k <= reference_standard_count(store); ++k)
        if (store.setStd_Name[static_cast<std::size_t>(k)].text() == name) return k;
    return 0;
}

}  // namespace tarvik
