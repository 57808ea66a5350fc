/*
 * Reads, writes and queries the batch master file. It is a header record whose first field packs
 * four counts, then one 70-field record per file, at most 500 of them. read_master checks the
 * whole text before the store is touched. Load_Master_File then fills Master_Table and Master_Head
 * and keeps the file's version. Save_Master_File writes either the grid of a new list, which may
 * not replace a file, or the stored table, which replaces only the version it was read as.
 * batch_file_path turns the names in the records into paths in Seq_Dir.
 */
#include "core/files/master_file.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "core/base/file_faults.h"
#include "core/base/file_input.h"
#include "core/base/file_io.h"
#include "core/base/file_version.h"
#include "core/base/number_text.h"
#include "core/base/quoted_record.h"
#include "core/files/file_kinds.h"
#include "core/files/load_messages.h"
#include "core/store/master_fields.h"

namespace tarvik {

namespace {

using Record = std::vector<Value>;

struct MasterRead {
    std::array<int, 4> counts{};  // Num_Files, Num_Done, Num_Std, Num_Std_Done
    // records[0] is the header and records[1..Num_Files] are the files.
    std::vector<Record> records;  // 0..Num_Files
};

// A refused file: the line of the message that names the record at fault.
struct Refusal {
    std::string reason;
};

std::string record_name(int record) {
    return "Record " + std::to_string(record) + " (line " + std::to_string(record + 1) + ")";
}

// A record is written back value by value in the kind it was read with:
// a bare value the writer would change is refused.
std::optional<Refusal> unkept_field(const RecordReader& reader, int record) {
    // The fault is that of the record the reader returned last, so this must run right after
    // next_record.
    const std::optional<RecordReader::FieldFault>& fault = reader.record_fault();
    if (!fault) return std::nullopt;
    return Refusal{record_name(record) + ", field " + std::to_string(fault->field) + ": " + fault->reason + "."};
}

// The four counts of "nnnn/nnnn/nnnn/nnnn": characters 1-4, 6-9, 11-14 and
// 16-19, each a whole number, blanks around it allowed.
std::optional<std::array<int, 4>> read_counts(const std::string& text) {
    // "0012/0003/0002/0001" is exactly 19 characters; slashes must sit at positions 4, 9 and 14,
    // and anything after character 19 is ignored.
    if (text.size() < 19) return std::nullopt;
    std::array<int, 4> counts{};
    for (std::size_t k = 0; k < counts.size(); ++k) {
        const std::size_t first = 5 * k;
        if (k > 0 && text[first - 1] != '/') return std::nullopt;
        std::string_view group = std::string_view(text).substr(first, 4);
        while (!group.empty() && group.front() == ' ') group.remove_prefix(1);
        while (!group.empty() && group.back() == ' ') group.remove_suffix(1);
        // Only digits pass, so no count is negative and four digits always fit an int.
        if (group.empty() || group.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
        counts[k] = static_cast<int>(read_number(group));
    }
    return counts;
}

std::variant<MasterRead, Refusal> read_master(const std::string& text) {
    RecordReader reader(text);
    MasterRead read;
    std::optional<Record> header = reader.next_record();
    if (!header) return Refusal{"The file is empty."};
    const std::string head = record_name(0) + ", the header,";
    if (header->size() != kMasterFields)
        return Refusal{head + " holds " + std::to_string(header->size()) + " fields instead of 70."};
    if (std::optional<Refusal> refusal = unkept_field(reader, 0)) return *refusal;
    // A header whose first field is not text gets no counts and is refused below.
    const std::optional<std::array<int, 4>> counts = (*header)[0].is_text() ? read_counts((*header)[0].text())
                                                                             : std::nullopt;
    if (!counts)
        return Refusal{head + " does not begin with four whole-number counts: \"" + (*header)[0].text() + "\"."};
    read.counts = *counts;
    const int files = read.counts[0], standards = read.counts[2];
    if (files > kMaxBatchRows)
        return Refusal{head + " announces " + std::to_string(files) + " files; a master file holds at most 500."};
    // Standards may not outnumber files, and neither done count may exceed its total;
    // "0003/0004/..." is refused this way.
    if (standards > files)
        return Refusal{head + " announces " + std::to_string(standards) + " standards among " +
                       std::to_string(files) + " files."};
    if (read.counts[1] > files || read.counts[3] > standards)
        return Refusal{head + " counts more files or standards done than the batch holds: \"" +
                       (*header)[0].text() + "\"."};

    read.records.reserve(static_cast<std::size_t>(files) + 1);
    read.records.push_back(std::move(*header));
    // Only the announced number of records is read; anything after them stays unread.
    for (int record = 1; record <= files; ++record) {
        std::optional<Record> fields = reader.next_record();
        if (!fields) return Refusal{"The file ends before " + record_name(record) + "."};
        if (fields->size() != kMasterFields)
            return Refusal{record_name(record) + " holds " + std::to_string(fields->size()) +
                           " fields instead of 70."};
        if (std::optional<Refusal> refusal = unkept_field(reader, record)) return *refusal;
        read.records.push_back(std::move(*fields));
    }
    return read;
}

std::string count_text(int count) { return format_number(count, "0000"); }

// A new list starts with nothing stored: 0000 for both done counts.
std::string counts_text(const SequenceState& seq, bool new_list) {
    const std::string done = new_list ? "0000" : count_text(seq.Num_Done);
    const std::string std_done = new_list ? "0000" : count_text(seq.Num_Std_Done);
    return count_text(seq.Num_Files) + "/" + done + "/" + count_text(seq.Num_Std) + "/" + std_done;
}

}  // namespace

bool Load_Master_File(DataStore& store, Ui& ui, const FileInput& input) {
    const std::string& path = input.path();
    std::error_code error;
    std::optional<FileVersion> version;
    const std::optional<std::string> text = input.read_text(ui, kMasterFile.max_bytes, error, &version);
    if (!text) {
        report_load_failure(ui, path, read_failure_text(error, kMasterFile));
        return false;
    }
    // Nothing is stored until the whole file has been accepted, so a refused file leaves the store
    // as it was.
    std::variant<MasterRead, Refusal> outcome = read_master(*text);
    if (const Refusal* refusal = std::get_if<Refusal>(&outcome)) {
        report_load_failure(ui, path, refusal->reason);
        return false;
    }
    MasterRead& read = std::get<MasterRead>(outcome);
    store.Num_Files = read.counts[0];
    store.Num_Done = read.counts[1];
    store.Num_Std = read.counts[2];
    store.Num_Std_Done = read.counts[3];
    // The table is refilled with empty values, so rows past the new file count hold nothing from
    // the previous list.
    store.Master_Table.assign(kMasterRows * kMasterFields, Value());
    // The header is copied before the loop moves every record, records[0] included, into the
    // table.
    std::copy(read.records[0].begin(), read.records[0].end(), store.Master_Head.begin());
    for (std::size_t row = 0; row < read.records.size(); ++row)
        std::move(read.records[row].begin(), read.records[row].end(),
                  store.Master_Table.begin() + static_cast<std::ptrdiff_t>(row * kMasterFields));
    // The packed counts now live in the four Num_ fields, so their text is cleared from the
    // table's header cell.
    store.master(0, 0) = Value(std::string());
    store.Master_Version = version;
    // Computed only after the counts and the table have been filled.
    store.Master_State = master_state(store);
    return true;
}

std::optional<std::map<std::string, std::string>> master_file_types(const std::string& path, Ui& ui) {
    std::error_code error;
    // Any read failure or refusal gives nullopt without a load message of its own.
    const std::optional<std::string> text = read_text_file(path, &ui, error, kMasterFile.max_bytes);
    if (!text) return std::nullopt;
    const std::variant<MasterRead, Refusal> outcome = read_master(*text);
    const MasterRead* read = std::get_if<MasterRead>(&outcome);
    if (read == nullptr) return std::nullopt;
    std::map<std::string, std::string> types;
    for (std::size_t row = 1; row < read->records.size(); ++row)
        types[read->records[row][0].text()] = read->records[row][2].text();
    return types;
}

bool Save_Master_File(DataStore& store, Ui& ui, const std::string& path, const MasterListGrid* grid) {
    // List_Mode 0 is a new list, written from the grid; any other mode writes the stored table
    // back.
    const bool new_list = store.List_Mode == 0;
    if (new_list && file_exists(path)) {
        show_warning(ui, kMasterOverwriteRefused);
        return false;
    }
    if (new_list && store.Num_Files > kMaxBatchRows) {
        show_warning(ui, "The list holds " + std::to_string(store.Num_Files) +
                             " files; a master file holds at most 500. Split the batch, please.");
        return false;
    }
    // Every save needs a count within the table, and a new list also needs its grid.
    if (store.Num_Files < 0 || store.Num_Files > kMaxBatchRows || (new_list && grid == nullptr)) {
        show_warning(ui, kMasterSaveFailed);
        return false;
    }

    std::array<Value, kMasterFields> header{};
    RecordWriter writer;
    for (int row = 0; row <= store.Num_Files; ++row) {
        for (int field = 0; field < kMasterFields; ++field) {
            // Cell (0,0) is always rebuilt from the current counts; a new list writes 0000 for
            // both done counts.
            Value value = row == 0 && field == 0 ? Value(counts_text(store, new_list))
                          : new_list             ? Value(grid->cell_text(row, field))
                                                 : store.master(row, field);
            writer.field(value);
            // The header is only gathered here and reaches Master_Head once the write has
            // succeeded.
            if (row == 0) header[static_cast<std::size_t>(field)] = std::move(value);
        }
        writer.end_line();
    }
    // A new list never replaces a file; the table replaces only the version
    // of the file it was read from or last written as, so that nothing
    // another program saved since is lost.
    std::error_code error;
    const std::optional<FileVersion> written =
        write_back_file(path, writer.text(), new_list ? std::nullopt : store.Master_Version, error,
                        kMasterFile.max_bytes, &ui);
    if (!written) {
        // The file can appear between the existence check above and the write, which again means a
        // refused overwrite.
        if (new_list && error == std::errc::file_exists)
            show_warning(ui, kMasterOverwriteRefused);
        else if (error == std::errc::file_exists || error == FileFault::ChangedSinceRead)
            show_warning(ui, std::string(kMasterSaveFailed) + "\r\r" + path + ": " + kMasterChangedElsewhere);
        else
            show_warning(ui, with_write_failure(kMasterSaveFailed, path, error, kMasterFile));
        return false;
    }
    // Only a successful write changes Master_Head and the version the next save checks against.
    store.Master_Head = std::move(header);
    // A new list is no table: the batch reads its file before it stores a row.
    store.Master_Version = new_list ? std::nullopt : written;
    return true;
}

std::optional<std::string> batch_file_path(const DataStore& store, Ui& ui, const std::string& name) {
    // "run01.csv" gives Seq_Dir + "run01.csv". A name holding a slash or a backslash, such as
    // "../x.csv", is refused, and so are "." and "..".
    const bool plain = name.find_first_of("/\\") == std::string::npos && name != "." && name != "..";
    if (!plain) {
        show_warning(ui,
                     "The master file names the data file \"" + name +
                         "\", which is not a plain file name.\r\rOnly data files in the folder of the master file "
                         "can be opened.",
                     kProgramTitle);
        return std::nullopt;
    }
    return store.Seq_Dir + name;
}

}  // namespace tarvik
