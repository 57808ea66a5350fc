/*
 * Turns the three averaging settings into the columns of the U-Pb result table to read, for the
 * ratio rows and for the 207/206 row separately, or none for a combination it does not know.
 */
#include "core/upb/average_column.h"

namespace tarvik {

namespace {

std::optional<ResultColumn> plain_average(const DataStore& store) {
    const double mean_up = store.setMean_UP.num();
    if (mean_up == 0.0) return ResultColumn::Mean;
    if (mean_up == 1.0) return ResultColumn::Median;
    return std::nullopt;
}

}  // namespace

std::optional<AverageColumns> average_columns(const DataStore& store) {
    const double aver = store.setAver.num(), lead_mean = store.setPbAver.num();
    const std::optional<ResultColumn> plain = plain_average(store);
    // Example: setAver 1, setPbAver 1 and setMean_UP 1 skip this line and the next and give
    // ZeroTime for the ratios and Median for 207/206. With setMean_UP 2, the same settings give
    // none.
    if (aver == 0.0 && plain) return AverageColumns{*plain, *plain};
    // With setPbAver 0, setMean_UP is never read: both rows take the zero-time value.
    if (aver == 1.0 && lead_mean == 0.0) return AverageColumns{ResultColumn::ZeroTime, ResultColumn::ZeroTime};
    if (aver == 1.0 && lead_mean == 1.0 && plain) return AverageColumns{ResultColumn::ZeroTime, *plain};
    return std::nullopt;
}

}  // namespace tarvik
