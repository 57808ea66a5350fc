#pragma once
// Master-file records as tests write them.

#include <string>
#include <vector>

#include "core/store/store_sequence.h"

namespace tarvik::testing {

// One record of 70 fields: the given ones, written as the file holds them
// (quotes and all), then empty quoted texts.
inline std::string master_record(std::vector<std::string> fields) {
    fields.resize(kMasterFields, "\"\"");
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) line += (i ? "," : "") + fields[i];
    return line + "\r\n";
}

// The header record: the counts text, then the first titles.
inline std::string master_header(const std::string& counts) {
    return master_record({"\"" + counts + "\"", "\"No.\"", "\"Type\""});
}

}  // namespace tarvik::testing
