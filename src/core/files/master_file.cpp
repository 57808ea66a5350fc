#include "core/files/master_file.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/base/file_io.h"
#include "core/files/load_messages.h"
#include "core/base/number_text.h"
#include "core/base/quoted_record.h"

namespace tarvik {

namespace {

// The number that the four characters from `first` (1-based) begin with.
int count_at(const std::string& counts, std::size_t first) {
    if (counts.size() < first) return 0;
    const double value = read_number(std::string_view(counts).substr(first - 1, 4));
    return static_cast<int>(round_half_even(value));
}

bool is_empty_field(const Value& field) { return field.is_empty() || (field.is_text() && field.text().empty()); }

struct MasterRead {
    int num_files = 0, num_done = 0, num_std = 0, num_std_done = 0;
    std::vector<Value> fields;  // rows 0..num_files, kMasterFields each
};

std::optional<MasterRead> read_master(const std::string& path) {
    const std::optional<std::string> text = read_file(path);
    if (!text) return std::nullopt;
    RecordReader reader(*text);
    const std::optional<Value> head = reader.next_field();
    if (!head) return std::nullopt;

    MasterRead read;
    const std::string counts = head->text();
    read.num_files = count_at(counts, 1);
    read.num_done = count_at(counts, 6);
    read.num_std = count_at(counts, 11);
    read.num_std_done = count_at(counts, 16);
    if (read.num_files < 0 || read.num_files >= kMasterRows) return std::nullopt;

    // The header is read once more as row 0; fields follow one after the
    // other, a line end separating them like a comma.
    RecordReader rows(*text);
    const std::size_t wanted = static_cast<std::size_t>(read.num_files + 1) * kMasterFields;
    read.fields.reserve(wanted);
    while (read.fields.size() < wanted) {
        std::optional<Value> field = rows.next_field();
        if (!field) return std::nullopt;
        read.fields.push_back(std::move(*field));
    }
    return read;
}

void derive_master_state(SequenceState& seq) {
    seq.Master_State = 0;
    if (seq.Num_Std_Done < seq.Num_Std) seq.Master_State = 1;
    const bool drift_factor_set = !is_empty_field(seq.master(1, 5));
    if (seq.Num_Std == seq.Num_Std_Done && !drift_factor_set) seq.Master_State = 2;
    if (drift_factor_set) seq.Master_State = 3;
}

}  // namespace

bool Load_Master_File(DataStore& store, Ui& ui, const std::string& path) {
    std::optional<MasterRead> read = read_master(path);
    if (!read) {
        report_load_failure(ui, path);
        return false;
    }
    store.Num_Files = read->num_files;
    store.Num_Done = read->num_done;
    store.Num_Std = read->num_std;
    store.Num_Std_Done = read->num_std_done;
    std::move(read->fields.begin(), read->fields.end(), store.Master_Table.begin());
    store.master(0, 0) = Value(std::string());
    derive_master_state(store);
    return true;
}

std::optional<std::string> batch_file_path(const DataStore& store, Ui& ui, const std::string& name) {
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
