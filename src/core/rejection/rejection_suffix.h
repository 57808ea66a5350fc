#pragma once
// The file-name suffix that tells how a selection was treated in Step 3,
// used by the default names of the reference files and the report file.

#include <string>
#include <string_view>

#include "core/store/data_store.h"

namespace tarvik {

// "_M" after a rejection by hand, "_X" for the Min/Max test, "_G" with the
// Grubbs level as listed (" 5" gives "_G 5"), "_S" with the factor as typed,
// then "_t", Sel_Start, "-t", Sel_End: "_M_G 5_S3_t12-t140".
std::string Rejection_Suffix(const DataStore& store);

// Data_File without its extension, then the suffix and `extension`
// (".stm" or ".blk"). The extension is the last 3 characters for ".xl", the
// last 4 otherwise; a name shorter than that is not cut.
std::string reference_file_default_name(const DataStore& store, std::string_view extension);

}  // namespace tarvik
