#include "core/files/stat_tables.h"

#include <array>
#include <optional>
#include <system_error>

#include "core/store/data_store.h"
#include "core/base/file_io.h"
#include "core/base/ui.h"
#include "core/files/file_kinds.h"
#include "core/files/support_fields.h"

namespace tarvik {
namespace {

// Reads `rows` records of a key and N values after the header line; each
// complete record goes to `store_row(row, values)`, row counted from 0.
// False when the file cannot be read or holds a field that cannot be taken
// as it stands, which `fault` then names, or when it ends sooner.
template <std::size_t N, class StoreRow>
bool read_table(Ui& ui, const std::string& path, int rows, StoreRow store_row, std::string& fault) {
    std::error_code error;
    const std::optional<std::string> text = read_text_file(path, &ui, error, kStatisticalTable.max_bytes);
    if (!text) {
        fault = read_failure_text(error, kStatisticalTable);
        return false;
    }
    SupportFields fields(*text);
    if (!fields.next_line()) return false;
    const bool whole = [&] {
        for (int row = 0; row < rows; ++row) {
            const int record = row + 1;
            if (!fields.next(record, 1)) return false;  // the key
            std::array<double, N> values{};
            for (std::size_t k = 0; k < N; ++k) {
                const std::optional<Value> field = fields.next(record, static_cast<int>(k) + 2);
                if (!field) return false;
                values[k] = field->num();
            }
            store_row(row, values);
        }
        return true;
    }();
    fault = fields.fault();
    return whole;
}

// A field that cannot be taken as it stands is named on a line of its own.
void report_table_failure(Ui& ui, const char* name, const std::string& fault) {
    std::string text = std::string("Error occurred while trying to load file: '") + name +
                       "'\r\rThis statistical table must be in the directory where the EXE file is placed.";
    if (!fault.empty()) text += "\r\r" + fault;
    show_warning(ui, text, kProgramTitle);
}

// Reads the table at `path` into the columns, record k into element
// k - 1 + `first_element`.
template <std::size_t Size, std::size_t N>
bool load_table(StatTables& tables, Ui& ui, const std::string& path, const char* name, int rows, int first_element,
                const std::array<std::array<OptDouble, Size> StatTables::*, N>& columns) {
    std::string fault;
    const bool whole = read_table<N>(
        ui, path, rows,
        [&](int row, const std::array<double, N>& values) {
            for (std::size_t k = 0; k < N; ++k)
                (tables.*columns[k])[static_cast<std::size_t>(row + first_element)] = values[k];
        },
        fault);
    if (!whole) report_table_failure(ui, name, fault);
    return whole;
}

}  // namespace

bool Load_Grubbs_Table(DataStore& store, Ui& ui, const std::string& path) {
    // Record k holds the row for n = k + 2 at 10, 7.5, 5, 2.5 and 1 %.
    return load_table(store, ui, path, kGrubbsTableName, 98, 3,
                      std::array{&StatTables::Grubbs_10, &StatTables::Grubbs_7_5, &StatTables::Grubbs_5,
                                 &StatTables::Grubbs_2_5, &StatTables::Grubbs_1});
}

bool Load_Student_Table(DataStore& store, Ui& ui, const std::string& path) {
    return load_table(store, ui, path, kStudentTableName, 101, 1,
                      std::array{&StatTables::Student_T1, &StatTables::Student_T2, &StatTables::Student_T3,
                                 &StatTables::Student_T4, &StatTables::Student_T5, &StatTables::Student_T6});
}

}  // namespace tarvik
