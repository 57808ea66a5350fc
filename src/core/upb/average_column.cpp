#include "core/upb/average_column.h"

namespace tarvik {

std::optional<AverageColumns> average_columns(const DataStore& store) {
    const ResultColumn plain = store.setMean_UP.num() == 1.0 ? ResultColumn::Median : ResultColumn::Mean;
    const double aver = store.setAver.num();
    if (aver == 0.0) return AverageColumns{plain, plain};
    if (aver != 1.0) return std::nullopt;
    return AverageColumns{ResultColumn::ZeroTime, store.setPbAver.num() == 1.0 ? plain : ResultColumn::ZeroTime};
}

}  // namespace tarvik
