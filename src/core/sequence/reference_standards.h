#pragma once
// The reference standards of the U-Pb defaults as a batch names them.

#include <string>

#include "core/store/data_store.h"

namespace tarvik {

// Standards 1..this count of Std_Record are in use (at most 30).
int reference_standard_count(const DataStore& store);

// The first reference standard of that name, 0 when none bears it.
int reference_standard(const DataStore& store, const std::string& name);

}  // namespace tarvik
