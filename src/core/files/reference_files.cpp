/*
 * Reads the dwell, composition, standard-measurement and blank files through one shared reader
 * into a temporary RefRecords, and copies it into the store's arrays and path field only after the
 * whole file has been read; on a failure each loader reports and returns before the store is
 * touched. read_records takes the header fields first, then records for as long as a first field
 * can be read, and take_value_list spreads three-field records over three parallel arrays from
 * element 1.
 */
#include "core/files/reference_files.h"

#include <optional>
#include <vector>

#include "core/base/file_input.h"
#include "core/base/paths.h"
#include "core/files/data_import_lines.h"
#include "core/files/file_kinds.h"
#include "core/files/load_messages.h"
#include "core/files/support_fields.h"

namespace tarvik {

namespace {

// One file as read: the header's fields, empty for kinds without a header, and every record's
// fields in file order.
struct RefRecords {
    std::vector<Value> header;
    std::vector<std::vector<Value>> records;
};

// The header and the records of a file of the kind, or nothing when it
// cannot be read (`reason` then says why, its absence included), ends inside
// the header or a record, holds more than `max_records` or a field that
// cannot be taken as it stands (SupportFields; `reason` names it).
// Records count from 1, the header being the first where there is one.
// Blank lines at the end hold no record.
std::optional<RefRecords> read_records(Ui& ui, const FileInput& input, const FileKind& kind, int header_fields,
                                       int record_fields, int max_records, std::string& reason) {
    std::error_code error;
    const std::optional<std::string> text = input.read_text(ui, kind.max_bytes, error);
    if (!text) {
        reason = read_failure_text(error, kind);
        return std::nullopt;
    }
    SupportFields fields{std::string(without_trailing_blank_lines(*text))};
    int record = 0;
    RefRecords file;
    // For a dwell file, with two header fields, the first data record is therefore record 2 in any
    // fault line.
    if (header_fields > 0) ++record;
    for (int f = 1; f <= header_fields; ++f) {
        std::optional<Value> field = fields.next(record, f);
        if (!field) {
            reason = fields.fault();
            return std::nullopt;
        }
        file.header.push_back(std::move(*field));
    }
    for (;;) {
        ++record;
        std::optional<Value> first = fields.next(record, 1);
        // A record that cannot begin ends the list; whether the text simply ran out or held a
        // fault is decided after the loop.
        if (!first) break;
        // One record more than max_records refuses the file without setting reason, so the
        // caller's message names no record.
        if (static_cast<int>(file.records.size()) == max_records) return std::nullopt;
        std::vector<Value> values{std::move(*first)};
        // Once begun, a record must be whole: a missing later field is a fault, not the end of the
        // file.
        for (int f = 2; f <= record_fields; ++f) {
            std::optional<Value> field = fields.next(record, f);
            if (!field) {
                reason = fields.fault();
                return std::nullopt;
            }
            values.push_back(std::move(*field));
        }
        file.records.push_back(std::move(values));
    }
    reason = fields.fault();
    if (!reason.empty()) return std::nullopt;
    return file;
}

// Copies (name, value, error) records into parallel arrays from element 1.
template <class Names, class Numbers>
void take_value_list(const RefRecords& file, int& count, Names& names, Numbers& values, Numbers& errors) {
    // Cleared first, so no entry beyond the new count survives from an earlier file; element 0
    // stays unused.
    names = Names{};
    values = Numbers{};
    errors = Numbers{};
    count = static_cast<int>(file.records.size());
    for (int k = 1; k <= count; ++k) {
        const std::vector<Value>& record = file.records[static_cast<std::size_t>(k - 1)];
        // Fields 0 to 2 exist because every caller reads records of three fields.
        names[k] = record[0].text();
        values[k] = record[1].num();
        errors[k] = record[2].num();
    }
}

}  // namespace

bool Load_Dwell_File(DataStore& store, Ui& ui, const FileInput& input) {
    const std::string& path = input.path();
    std::string reason;
    const std::optional<RefRecords> file = read_records(ui, input, kDwellFile, 2, 2, kMaxRefRecords, reason);
    if (!file) {
        report_settings_reference_failure(ui, path, SettingsReference::DwellFile, reason);
        return false;
    }
    store.Dwe_Title = file->header[0].text();
    store.Dwe_Count = static_cast<int>(file->records.size());
    store.Dwe_Iso = {};
    store.Dwe_Time = {};
    for (int k = 1; k <= store.Dwe_Count; ++k) {
        store.Dwe_Iso[k] = file->records[static_cast<std::size_t>(k - 1)][0].text();
        store.Dwe_Time[k] = file->records[static_cast<std::size_t>(k - 1)][1].num();
    }
    store.Dwe_File_Path = path;
    return true;
}

bool Load_Std_Composition(DataStore& store, Ui& ui, const FileInput& input) {
    const std::string& path = input.path();
    std::string reason;
    const std::optional<RefRecords> file = read_records(ui, input, kCompositionFile, 3, 3, kMaxStcRecords, reason);
    if (!file) {
        report_settings_reference_failure(ui, path, SettingsReference::CompositionFile, reason);
        return false;
    }
    store.Stc_Std_Name = file->header[0].text();
    take_value_list(*file, store.Stc_Count, store.Stc_Iso, store.Stc_Conc, store.Stc_Err);
    store.Stc_File_Path = path;
    return true;
}

bool Load_Std_Measurement(DataStore& store, Ui& ui, const FileInput& input) {
    const std::string& path = input.path();
    std::string reason;
    const std::optional<RefRecords> file = read_records(ui, input, kMeasurementFile, 0, 3, kMaxRefRecords, reason);
    if (!file) {
        // The measurement and blank files report through the plain load message, the dwell and
        // composition files through the settings-reference one.
        report_load_failure(ui, path, reason);
        return false;
    }
    take_value_list(*file, store.Stm_Count, store.Stm_Iso, store.Stm_Val, store.Stm_Err);
    // Runs after take_value_list, so a zero value also replaces its error; a negative or tiny
    // non-zero cps stays as read.
    for (int k = 1; k <= store.Stm_Count; ++k) {
        // A standard without signal would divide by zero later.
        if (store.Stm_Val[k] == 0.0) store.Stm_Val[k] = store.Stm_Err[k] = 0.0001;
    }
    store.Stm_File_Path = path;
    return true;
}

bool Load_Blank_File(DataStore& store, Ui& ui, const FileInput& input) {
    const std::string& path = input.path();
    std::string reason;
    const std::optional<RefRecords> file = read_records(ui, input, kBlankFile, 0, 3, kMaxRefRecords, reason);
    if (!file) {
        report_load_failure(ui, path, reason);
        return false;
    }
    take_value_list(*file, store.Blk_Count, store.Blk_Iso, store.Blk_Val, store.Blk_Err);
    store.Blk_File_Path = path;
    return true;
}

void Name_Of_Path(DataStore& store) {
    std::string& path = store.Dlg_File;
    // An empty path stays as it is, which also keeps back() off an empty string.
    if (path.empty()) return;
    // The last character is set aside so a trailing separator is not the split point: "/a/b/"
    // becomes "b/", and "/a/x.txt" becomes "x.txt".
    path = name_after_last_separator(std::string_view(path).substr(0, path.size() - 1)) + path.back();
}

}  // namespace tarvik
