#pragma once
// The file-name suffix that tells how a selection was treated in Step 3,
// used by the default names of the reference files and the report file.

#include <string>
#include <string_view>

#include "core/store/data_store.h"

namespace tarvik {

// A test recorded at the hand-over (Grubbs_Applied, SD_Factor_Applied)
// applies when its text reads as a number above 0.
bool test_applied(const std::string& recorded);

// "_M" after a rejection by hand, "_X" for the Min/Max test, "_G" with the
// Grubbs level as listed (" 5" gives "_G 5"), "_S" with the factor as typed,
// then "_t", Sel_Start, "-t", Sel_End: "_M_G 5_S3_t12-t140".
std::string Rejection_Suffix(const DataStore& store);

// Data_File without its extension, then the suffix and `extension`
// (".stm" or ".blk" of the reference files, ".txt" of the report). The extension is the last 3 characters for ".xl", the
// last 4 otherwise; a name shorter than that is not cut.
std::string reference_file_default_name(const DataStore& store, std::string_view extension);

}  // namespace tarvik
