#pragma once
// An export a road of the layout check runs over, with the intervals a user
// marks on it, and the name its tests and pictures take from it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace tarvik::testing {

struct RoadExport {
    const char* name;  // short, for the test and picture names
    const char* file;  // in the real exports, or in the start kit when `in_kit`
    bool in_kit;
    int blank_start, blank_end;  // 0: the blank from the kit's blank file
    int sel_start, sel_end;
    // The trace road's internal standard and its concentration in ppm.
    const char* internal_standard = nullptr;
    const char* standard_ppm = nullptr;
    // The trace road's result plot: ratios to the internal standard (0),
    // concentrations (1) or ratios of chosen pairs (2).
    int result_mode = 1;
    // Where the names and the data start when the file is read as a CSV
    // export under another name (the Element's ".FIN2"); 0: as it is.
    int names_line = 0, data_line = 0;
};

inline std::string road_test_name(const ::testing::TestParamInfo<RoadExport>& info) {
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

}  // namespace tarvik::testing
