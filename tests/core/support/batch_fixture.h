#pragma once
// Batches for the tests: a new master file as the file list writes it, the
// file-list grid it is written from, small U-Pb exports, and the batch of
// the three 2015 zircon exports.

#include <filesystem>
#include <string>
#include <vector>

#include "core/base/file_io.h"
#include "core/files/master_file.h"
#include "core/sequence/master_titles.h"
#include "core/support/master_file_records.h"

namespace tarvik::testing {

// One file of a new list: its name, "Std" or empty, and its standard.
struct ListedRow {
    std::string name, type, standard;
    bool operator==(const ListedRow&) const = default;
};

// The file-list grid of a new list: titles in row 0, fields 0..3 of each file.
class ListGrid : public MasterListGrid {
public:
    explicit ListGrid(std::vector<ListedRow> rows) : rows_(std::move(rows)) {}
    std::string cell_text(int row, int column) const override {
        if (row == 0) return std::string(master_title(column));
        const ListedRow& r = rows_.at(static_cast<std::size_t>(row - 1));
        switch (column) {
            case 0: return r.name;
            case 1: return std::to_string(row);
            case 2: return r.type;
            case 3: return r.standard;
            default: return {};
        }
    }

private:
    std::vector<ListedRow> rows_;
};

inline std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// The bytes of a new master file: every field quoted, nothing stored yet.
inline std::string new_master_file_text(const std::vector<ListedRow>& rows) {
    int standards = 0;
    for (const ListedRow& r : rows) standards += r.type == "Std" ? 1 : 0;
    const auto four = [](int n) {
        std::string text = std::to_string(n);
        return std::string(4 - text.size(), '0') + text;
    };
    std::vector<std::string> header = {quoted(four(static_cast<int>(rows.size())) + "/0000/" + four(standards) + "/0000")};
    for (int field = 1; field < kMasterFields; ++field) header.push_back(quoted(std::string(master_title(field))));
    std::string text = master_record(header);
    for (std::size_t i = 0; i < rows.size(); ++i)
        text += master_record({quoted(rows[i].name), quoted(std::to_string(i + 1)), quoted(rows[i].type),
                               quoted(rows[i].standard)});
    return text;
}

// An Agilent-like export of the kit's CSV layout (names on line 4, data from
// line 5, isotopes from column 2): `columns` names, each slice's counts
// given by `cps(slice, column index)`.
template <class Cps>
std::string small_export(const std::vector<std::string>& columns, int slices, Cps cps) {
    std::string text = "D:\\run.d\r\nIntensity Vs Time,CPS\r\nAcquired : test\r\nTime [Sec]";
    for (const std::string& c : columns) text += "," + c;
    text += "\r\n";
    for (int t = 1; t <= slices; ++t) {
        text += std::to_string(0.5 * t);
        for (std::size_t i = 0; i < columns.size(); ++i) text += "," + std::to_string(cps(t, static_cast<int>(i)));
        text += "\r\n";
    }
    return text;
}

// The three 2015 zircon exports, copied into `folder`, as one batch:
// 91500 ("Std", "91500"), GJ-1 (a sample named "GJ-1") and Plesovice
// ("Std", "Plesovice", as the kit's defaults spell it), with the new
// master file "0-<folder name>.msf". Returns the master file's path.
inline const char* const kRealBatchExports[3] = {"agilent_cps_2015_91500_spot9.csv",
                                                 "agilent_cps_2015_GJ1_spot9.csv",
                                                 "agilent_cps_2015_Plesovice_spot9.csv"};

inline std::vector<ListedRow> real_batch_rows() {
    return {{kRealBatchExports[0], "Std", "91500"}, {kRealBatchExports[1], "", "GJ-1"},
            {kRealBatchExports[2], "Std", "Plesovice"}};
}

// The three exports copied into `folder` and its master file of `rows`
// (by default the sample between the two standards).
inline std::filesystem::path write_real_batch(const std::filesystem::path& exports, const std::filesystem::path& folder,
                                              const std::vector<ListedRow>& rows = real_batch_rows()) {
    for (const char* name : kRealBatchExports) std::filesystem::copy_file(exports / name, folder / name);
    const std::filesystem::path master = folder / ("0-" + folder.filename().string() + ".msf");
    write_file_atomically(master, new_master_file_text(rows));
    return master;
}

// Two zircon standards with their expected ratios: 91500 and GJ-1.
inline void set_zircon_standards(DataStore& store) {
    store.setNumSTD = 2;
    store.setStd_Name[1] = Value("91500");
    store.setStd_68[1] = 0.179163;
    store.setStd_75[1] = 1.84987;
    store.setStd_76[1] = 0.074884;
    store.setStd_Name[2] = Value("GJ-1");
    store.setStd_68[2] = 0.097663;
    store.setStd_75[2] = 0.80955;
    store.setStd_76[2] = 0.060137;
}

}  // namespace tarvik::testing
