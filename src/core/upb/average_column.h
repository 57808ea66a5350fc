#pragma once
// Which column of the U-Pb result table gives the average the settings ask
// for: the mean, the median or the zero-time value of the regression.

#include <optional>

#include "core/store/data_store.h"

namespace tarvik {

enum class ResultColumn { Mean, Median, ZeroTime };

struct AverageColumns {
    ResultColumn ratios;     // rows 206/238 to 238/232 and the column heads
    ResultColumn lead_lead;  // row 207/206
};

// setAver 0: the mean (setMean_UP 0) or the median (1) in every row.
// setAver 1: the zero-time value; with setPbAver 1 the 207/206 row keeps the
// mean (setMean_UP 0) or the median (1). None where a setting that decides
// holds another value: the window then leaves its columns as they are.
std::optional<AverageColumns> average_columns(const DataStore& store);

}  // namespace tarvik
