/*
 * Loads instrument data tables into the store. Each reader turns the store's import settings for
 * its format into a TableLayout. read_data_table fills the measurement while the file's lines are
 * read. load_table then either keeps the path and name and runs Check_Dwell_Isotopes, or falls
 * back to the no-data state of Clear_Loaded_Data and shows a message. Load_Data_File clears the
 * arrays before it picks a reader by the file's ending, and Clear_Loaded_Data builds on the
 * lighter reset of Clear_Data_Arrays.
 */
#include "core/files/data_import.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <system_error>
#include <utility>

#include "core/files/data_import_reasons.h"
#include "core/files/data_import_table.h"
#include "core/base/file_input.h"
#include "core/calc/isotope_recognition.h"
#include "core/files/file_kinds.h"
#include "core/files/load_messages.h"
#include "core/base/number_text.h"
#include "core/base/paths.h"
#include "core/calc/post_load.h"

namespace tarvik {

namespace {

// A layout setting as a line or column number; settings are taken as they
// are, but a value beyond any file cannot overflow the counting.
long long layout_number(const Value& setting) {
    const double value = setting.num();
    // A NaN or infinite setting gives 0, which the table reader handles like 1 for the name line,
    // the data line and the first column. The clamp holds a huge setting such as 1e12 at 1e9, so
    // that the skip counts stay in range.
    if (!std::isfinite(value)) return 0;
    return *round_half_even(std::clamp(value, -1e9, 1e9));
}

TableLayout layout_of(char separator, bool empty_line_is_slice, const Value& iso_line, const Value& dat_line,
                      const Value& first_col) {
    return {separator, empty_line_is_slice, layout_number(iso_line), layout_number(dat_line),
            layout_number(first_col)};
}

// Why the file gave no table; empty when it did.
std::string read_table(DataStore& store, Ui& ui, const FileInput& file, const TableLayout& layout) {
    TableResult result;
    const std::error_code error = file.read_lines(
        ui, kDataFile.max_bytes, [&](FileLines& lines) { result = read_data_table(lines, layout, store); });
    if (error) return read_failure_text(error, kDataFile);
    return table_failure_reason(result, store.Method);
}

bool load_table(DataStore& store, Ui& ui, PostLoadWindows& windows, const FileInput& file,
                const TableLayout& layout) {
    // Kept before reading, because read_data_table sets Num_Slices anew; after a failure
    // Clear_Loaded_Data sets both to 0.
    store.Prev_Num_Slices = store.Num_Slices;
    const std::string reason = read_table(store, ui, file, layout);
    if (!reason.empty()) {
        Clear_Loaded_Data(store);
        report_load_failure(ui, file.path(), reason);
        return false;
    }
    // Path and name are set only once a table was read, and before Check_Dwell_Isotopes, which
    // then runs on the new data.
    store.Data_File_Path = file.path();
    store.Data_File = name_after_last_separator(file.path());
    Check_Dwell_Isotopes(store, ui, windows);
    return true;
}

}  // namespace

void Clear_Data_Arrays(DataStore& store) {
    // Both counts are clamped so that a stale or negative value cannot index past the arrays;
    // slices and columns start at 1, hence begin() + 1.
    const int slices = std::clamp(store.Num_Slices, 0, kMaxSlices);
    const int isotopes = std::clamp(store.Num_Iso, 0, kMaxIso);
    for (int i = 1; i <= isotopes; ++i) {
        std::fill_n(store.Counts.column(i).begin() + 1, slices, 1.0);
        std::fill_n(store.Net_Counts.column(i).begin() + 1, slices, 1.0);
    }
    for (int t = 1; t <= slices; ++t) {
        store.Outlier_Flag[t] = 0;
        store.Ratio_68[t] = store.Ratio_75[t] = store.Ratio_82[t] = store.Ratio_UTh[t] = store.Ratio_76[t] = 0.0;
        store.Zizi_Z68[t] = store.Zizi_Z75[t] = store.Zizi_Z82[t] = store.Zizi_ZUTh[t] = store.Zizi_Z76[t] = 0.0;
    }
    for (int i = 1; i <= isotopes; ++i) {
        store.Iso_Name[i].clear();
        store.Iso_Norm[i].clear();
        store.Iso_Elem[i].clear();
    }
    // New data take the U-Pb check anew, and a former file's blank is not theirs to call noisy.
    store.UPb_Check_Passed = false;
    store.Noisy_Blank_Count = 0;
}

void Clear_Loaded_Data(DataStore& store) {
    Clear_Data_Arrays(store);
    // Every name slot is cleared, not only those up to Num_Iso. A read that fails with too many
    // fields has already written names up to kMaxIso, but it never updated the count.
    for (int i = 1; i <= kMaxIso; ++i) {
        store.Iso_Name[i].clear();
        store.Iso_Norm[i].clear();
        store.Iso_Elem[i].clear();
    }
    store.Num_Iso = 0;
    store.Num_Slices = 0;
    store.Prev_Num_Slices = 0;
    store.Data_File.clear();
    store.Data_File_Path.clear();
    Clear_Isotope_Slots(store);
    store.IS_Index1 = store.IS_Index2 = store.IS_Index3 = 0;
    Clear_Intervals(store);
}

bool Load_Data_CSV(DataStore& store, Ui& ui, PostLoadWindows& windows, FileInput file) {
    // CSV counts an empty line as a time slice of zeros. TXT and XL skip empty lines, and XL
    // splits at commas like CSV.
    return load_table(store, ui, windows, file,
                      layout_of(',', true, store.setCSVisoLINE, store.setCSVdatLINE, store.setCSVfirstCOL));
}

bool Load_Data_TXT(DataStore& store, Ui& ui, PostLoadWindows& windows, FileInput file) {
    return load_table(store, ui, windows, file,
                      layout_of('\t', false, store.setTXTisoLINE, store.setTXTdatLINE, store.setTXTfirstCOL));
}

bool Load_Data_XL(DataStore& store, Ui& ui, PostLoadWindows& windows, FileInput file) {
    return load_table(store, ui, windows, file,
                      layout_of(',', false, store.setXLisoLINE, store.setXLdatLINE, store.setXLfirstCOL));
}

bool Load_Data_File(DataStore& store, Ui& ui, PostLoadWindows& windows, FileInput file) {
    store.Data_File_Path = file.path();
    store.Data_File = name_after_last_separator(file.path());
    // The arrays are cleared over the former file's counts before any reader runs; an unknown
    // ending then gets the full no-data reset.
    Clear_Data_Arrays(store);
    if (has_ending(file.path(), "csv")) return Load_Data_CSV(store, ui, windows, std::move(file));
    if (has_ending(file.path(), "txt")) return Load_Data_TXT(store, ui, windows, std::move(file));
    if (has_ending(file.path(), ".xl")) return Load_Data_XL(store, ui, windows, std::move(file));
    Clear_Loaded_Data(store);
    report_load_failure(ui, file.path(), "Only data files ending in .csv, .txt or .xl can be loaded.");
    return false;
}

}  // namespace tarvik
