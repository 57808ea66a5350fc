#include "core/files/stat_tables.h"

#include <array>
#include <optional>

#include "core/store/data_store.h"
#include "core/base/file_io.h"
#include "core/base/quoted_record.h"
#include "core/base/ui.h"

namespace tarvik {
namespace {

// Reads `rows` records of a key and N values after the header line; each
// complete record goes to `store_row(row, values)`, row counted from 0.
template <std::size_t N, class StoreRow>
bool read_table(const std::string& path, int rows, StoreRow store_row) {
    const std::optional<std::string> text = read_text_file(path);
    if (!text) return false;
    RecordReader reader(*text);
    if (!reader.next_line()) return false;
    for (int row = 0; row < rows; ++row) {
        if (!reader.next_field()) return false;  // the key
        std::array<double, N> values{};
        for (double& value : values) {
            const std::optional<Value> field = reader.next_field();
            if (!field) return false;
            value = field->num();
        }
        store_row(row, values);
    }
    return true;
}

void report_table_failure(Ui& ui, const char* name) {
    show_warning(ui,
                 std::string("Error occurred while trying to load file: '") + name +
                     "'\r\rThis statistical table must be in the directory where the EXE file is placed.",
                 kProgramTitle);
}

}  // namespace

bool Load_Grubbs_Table(DataStore& store, Ui& ui, const std::string& path) {
    const bool whole = read_table<5>(path, 98, [&store](int row, const std::array<double, 5>& v) {
        const auto n = static_cast<std::size_t>(row + 3);
        store.Grubbs_10[n] = v[0];
        store.Grubbs_7_5[n] = v[1];
        store.Grubbs_5[n] = v[2];
        store.Grubbs_2_5[n] = v[3];
        store.Grubbs_1[n] = v[4];
    });
    if (!whole) report_table_failure(ui, kGrubbsTableName);
    return whole;
}

bool Load_Student_Table(DataStore& store, Ui& ui, const std::string& path) {
    const bool whole = read_table<6>(path, 101, [&store](int row, const std::array<double, 6>& v) {
        const auto i = static_cast<std::size_t>(row + 1);
        store.Student_T1[i] = v[0];
        store.Student_T2[i] = v[1];
        store.Student_T3[i] = v[2];
        store.Student_T4[i] = v[3];
        store.Student_T5[i] = v[4];
        store.Student_T6[i] = v[5];
    });
    if (!whole) report_table_failure(ui, kStudentTableName);
    return whole;
}

}  // namespace tarvik
