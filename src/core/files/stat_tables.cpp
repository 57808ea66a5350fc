#include "core/files/stat_tables.h"

#include <array>
#include <optional>

#include "core/store/data_store.h"
#include "core/base/file_io.h"
#include "core/base/ui.h"
#include "core/files/support_fields.h"

namespace tarvik {
namespace {

// Reads `rows` records of a key and N values after the header line; each
// complete record goes to `store_row(row, values)`, row counted from 0.
// False when the file ends sooner or holds a field that cannot be taken as
// it stands, which `fault` then names.
template <std::size_t N, class StoreRow>
bool read_table(const std::string& path, int rows, StoreRow store_row, std::string& fault) {
    const std::optional<std::string> text = read_text_file(path);
    if (!text) return false;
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

}  // namespace

bool Load_Grubbs_Table(DataStore& store, Ui& ui, const std::string& path) {
    std::string fault;
    const bool whole = read_table<5>(
        path, 98,
        [&store](int row, const std::array<double, 5>& v) {
            const auto n = static_cast<std::size_t>(row + 3);
            store.Grubbs_10[n] = v[0];
            store.Grubbs_7_5[n] = v[1];
            store.Grubbs_5[n] = v[2];
            store.Grubbs_2_5[n] = v[3];
            store.Grubbs_1[n] = v[4];
        },
        fault);
    if (!whole) report_table_failure(ui, kGrubbsTableName, fault);
    return whole;
}

bool Load_Student_Table(DataStore& store, Ui& ui, const std::string& path) {
    std::string fault;
    const bool whole = read_table<6>(
        path, 101,
        [&store](int row, const std::array<double, 6>& v) {
            const auto i = static_cast<std::size_t>(row + 1);
            store.Student_T1[i] = v[0];
            store.Student_T2[i] = v[1];
            store.Student_T3[i] = v[2];
            store.Student_T4[i] = v[3];
            store.Student_T5[i] = v[4];
            store.Student_T6[i] = v[5];
        },
        fault);
    if (!whole) report_table_failure(ui, kStudentTableName, fault);
    return whole;
}

}  // namespace tarvik
