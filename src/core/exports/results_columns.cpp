/*
 * Decides per series whether the ratio is exported at zero time. Also turns a column list into the
 * three export strings: title line, header line and data line. Each string is rebuilt from empty
 * on every call.
 */
#include "core/exports/results_columns.h"

#include "core/output/built_text.h"

namespace tarvik {

// With setAver 1 every series is at zero time, except S76 while setPbAver is also 1.
bool exported_at_zero_time(const DataStore& store, RatioSeries series) {
    return store.setAver.num() == 1.0 && !(series == RatioSeries::S76 && store.setPbAver.num() == 1.0);
}

void write_results_columns(DataStore& store, std::string_view title, const std::vector<ResultsColumn>& columns,
                           DataLineEnd line_end) {
    store.Export_Title.clear();
    store.Export_Header.clear();
    store.Export_Line.clear();
    if (!title.empty()) {
        // The title line stops at the last labelled column. With no labels, last_label stays 0 and
        // the line holds the title alone.
        std::size_t last_label = 0;
        for (std::size_t k = 0; k < columns.size(); ++k)
            if (columns[k].group != nullptr) last_label = k;
        BuiltText line(store.Export_Title);
        line.field(title);
        // Starts at column 1 because the title itself fills field 1, so a label on column 0 is
        // never written.
        for (std::size_t k = 1; k <= last_label; ++k) line.field(columns[k].group ? columns[k].group : "");
    }
    BuiltText header(store.Export_Header);
    BuiltText data(store.Export_Line);
    for (const ResultsColumn& column : columns) {
        header.field(column.header);
        data.field(column.data);
    }
    // The empty field after the last value ends the data line with a separator.
    if (line_end == DataLineEnd::Tab) data.field("");
}

}  // namespace tarvik
