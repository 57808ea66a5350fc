#pragma once
// The isotope names that the settings dialogs offer in their lists.

#include <string>
#include <string_view>
#include <vector>

#include "core/store/store_measurement.h"

namespace tarvik {

// Iso_Name(0..Num_Iso): a blank first entry, then data column k at position k.
std::vector<std::string> isotope_list(const DataSet& data);

// The name of a data column, letter case counting.
bool is_data_isotope(const DataSet& data, std::string_view name);

}  // namespace tarvik
