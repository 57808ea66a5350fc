#pragma once
// "Copy/save major data  (QRT - WZN format)": 35 columns of blank and
// signal count rates and four ratios with their errors, without a title.

#include <vector>

#include "core/exports/results_columns.h"

namespace tarvik {

// The ratios are the means with their displayed errors, or with setAver 1
// the zero-time values with theirs, 207/206 staying the mean with setPbAver 1.
std::vector<ResultsColumn> major_data_columns(const DataStore& store);

}  // namespace tarvik
