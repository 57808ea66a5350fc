#pragma once
// "Copy/save all data": the selection, its averaging and rejection, the
// ratios with their standard errors and deviations, and five groups of
// count rates, in the U-Pb form (62 columns) or the DROM form (58).

#include <optional>
#include <string>
#include <vector>

#include "core/base/local_time.h"
#include "core/exports/results_columns.h"

namespace tarvik {

inline constexpr const char* kAllDataUPbTitle = "TARVIK  -  Export of LA-ICP-MS U/Pb data";
inline constexpr const char* kAllDataDromTitle = "TARVIK  -  Export of Solution-MS U & Th & Sm data";

// What the window running the export shows of its outlier rejection.
struct OutlierControls {
    std::string outlier_count;  // lblOM's caption: "3 / 120"
    OptDouble factor;           // the outlier factor in force
};

// The errors are computed here from the standard deviations; the displayed
// errors (Err_68 ..) are left as the statistics set them.
std::vector<ResultsColumn> all_data_upb_columns(const DataStore& store, const LocalTime& today,
                                                const OutlierControls& outliers);
// The DROM form heads each column by the isotope its slot holds in mode 3.
std::vector<ResultsColumn> all_data_drom_columns(const DataStore& store, const LocalTime& today,
                                                 const OutlierControls& outliers);

}  // namespace tarvik
