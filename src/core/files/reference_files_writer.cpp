#include "core/files/reference_files_writer.h"

#include <cmath>

#include "core/base/file_io.h"
#include "core/base/quoted_record.h"

namespace tarvik {

namespace {

// A value as the reference files keep it: three decimals, never 0, so that
// no later division by the standard's cps or the blank fails.
double rounded_reference_value(const ResultCell& cell) {
    const double value = cell.has_value() ? cell.value() : 0.0;
    // A value so large that a thousand times it leaves the range of numbers has no decimals to round.
    if (!std::isfinite(value * 1000.0)) return value;
    const double rounded = std::floor(value * 1000.0 + 0.5) / 1000.0;
    return rounded == 0.0 ? 0.001 : rounded;
}

}  // namespace

const FileKind& written_reference_kind(const DataStore& store) {
    return store.Create_STM_File == 1 ? kMeasurementFile : kBlankFile;
}

bool Save_Ref_File(DataStore& store, Ui& ui, const std::string& path, std::error_code& error) {
    error.clear();
    if (file_exists(path)) {
        const MsgAnswer answer =
            ui.message_box({"Overwrite existing file?", MsgButtons::YesNo, MsgIcon::Question, "", 2});
        if (answer != MsgAnswer::Yes) return true;
    }
    RecordWriter writer;
    for (int i = 1; i <= store.Num_Iso; ++i) {
        writer.field(store.Iso_Name[i])
            .field(rounded_reference_value(store.Acc_Mean_Cps[i]))
            .field(rounded_reference_value(store.Acc_SE_Cps[i]))
            .end_line();
    }
    return write_file_atomically(path, writer.text(), error, written_reference_kind(store).max_bytes);
}

bool Save_Ref_File(DataStore& store, Ui& ui, const std::string& path) {
    std::error_code error;
    return Save_Ref_File(store, ui, path, error);
}

}  // namespace tarvik
