#pragma once
// The column titles of the master file, fields 1..63: the header record,
// the file-list grid's title row and the tests read them here.

#include <string_view>

namespace tarvik {

inline constexpr int kFirstTitledField = 1;
inline constexpr int kLastTitledField = 63;

// The title of a field; the empty text for field 0 and fields 64 and above.
std::string_view master_title(int field);

}  // namespace tarvik
