#pragma once
// The U-Pb results text as a list of columns, each with its name in the
// header line and its value in the data line; a column that opens a group
// carries the label the title line sets over it.

#include <string>
#include <string_view>
#include <vector>

#include "core/store/data_store.h"
#include "core/upb/upb_view.h"

namespace tarvik {

struct ResultsColumn {
    std::string header;
    std::string data;
    const char* group = nullptr;  // label over the first column of a group
};

// Whether a series is exported at zero time: with setAver 1, except 207/206
// while setPbAver 1 keeps it an average.
bool exported_at_zero_time(const DataStore& store, RatioSeries series);

enum class DataLineEnd { LastField, Tab };

// Export_Title: `title` in field 1, then each group label over its column,
// ending with the last label; empty for an empty `title`. Export_Header:
// the names. Export_Line: the values, followed by a Tab for DataLineEnd::Tab.
void write_results_columns(DataStore& store, std::string_view title, const std::vector<ResultsColumn>& columns,
                           DataLineEnd line_end);

}  // namespace tarvik
