#pragma once
// A batch: the master file's table and counts, the position in it, the
// folder listing and processing order it is made from, and the drift lines.

#include <array>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/store/store_types.h"
#include "core/base/file_version.h"
#include "core/base/value.h"
#include "core/store/fixed_zeroed_array.h"
#include "core/store/lazy_array.h"

namespace tarvik {

inline constexpr int kMasterRows = 501;        // rows 0..500
inline constexpr int kMasterFields = 70;       // fields 0..69
inline constexpr int kMaxBatchRows = 500;      // data rows of a master table
inline constexpr int kMaxListedFiles = 1000;   // files of a batch folder
inline constexpr int kSequenceSlots = kMaxListedFiles + 1;  // sequence arrays 0..1000

// Numbers and marks start on zeroed pages; texts are made when first written.
template <class T>
using SequenceArray = std::conditional_t<std::is_trivially_copyable_v<T>, FixedZeroedArray<T, kSequenceSlots>,
                                         LazyArray<T, kSequenceSlots>>;

struct SequenceState {
    // Row 0 holds the titles (field 0 empty), rows 1..Num_Files the files.
    // Allocated when a batch first writes it: until then every field reads empty.
    std::vector<Value> Master_Table;
    std::array<Value, kMasterFields> Master_Head{};  // the header record last read or written
    int Num_Files = 0, Num_Done = 0, Num_Std = 0, Num_Std_Done = 0;
    // 0 before any batch; then the state its table gives (master_state), taken
    // at every read and every save's result: 1 standards remain, 2 standards
    // done, 3 drift-corrected.
    int Master_State = 0;
    int List_Mode = 0;     // 0 new list (the file-list grid), 1 master table, 2 master table to view
    std::string Master_File, Master_Name;
    // The version of the master file that the table was read from or last
    // written as; none while the table comes from no file. A save replaces
    // only that version.
    std::optional<FileVersion> Master_Version;
    std::string Seq_Dir;  // folder of the batch's data files, ending in the host separator
    int Seq_Index = 0;    // row of the file shown, 1..Num_Files

    // The chosen folder's ordinary files (1..Num_Dir_Files) and the names
    // the user deleted from the list since; kept apart from the processing
    // order so that a new ordering neither revives nor loses a file.
    SequenceArray<std::string> Seq_Dir_Files{};
    SequenceArray<bool> Seq_Dir_Deleted{};
    int Num_Dir_Files = 0;
    std::string Seq_Listed_Dir;  // the folder they were listed from
    SequenceArray<OptDouble> Seq_Serial{};  // per listed file; unset = no serial number
    SequenceArray<std::string> Seq_Files{};  // processing order, 1..Num_Files
    // The marks of a new list's rows: "Std" or empty, and the reference
    // standard's name; the file-list grid shows them.
    SequenceArray<std::string> Seq_Type{};
    SequenceArray<std::string> Seq_Std_Name{};
    SequenceArray<double> Drift_Skip{};      // a row takes part in the drift lines while below 1

    Value& master(int row, int field) {
        if (Master_Table.empty()) Master_Table.resize(kMasterRows * kMasterFields);
        return Master_Table[static_cast<std::size_t>(row) * kMasterFields + field];
    }
    const Value& master(int row, int field) const {
        static const Value empty;
        return Master_Table.empty() ? empty : Master_Table[static_cast<std::size_t>(row) * kMasterFields + field];
    }
};

// The drift correction: per row the correction factors (certified over
// measured; unset where none can be formed), the common scale of the plot
// and the lines CF = Icpt + Slope x row. A line that could not be fitted is
// unset, as is the r of constant factors; the lines outlive the drift window.
// What drift lines were fitted to: the table's file count and, per row, the
// fields the plot reads (name, type, standard, the three measured ratios).
struct DriftSource {
    int files = 0;
    std::vector<Value> fields;
    bool operator==(const DriftSource&) const = default;
};

struct DriftState {
    SequenceArray<OptDouble> Drift_68{}, Drift_75{}, Drift_76{};
    double Drift_Max = 0.0, Drift_Min = 0.0;
    double Drift_Step = 0.0;  // twips between two rows on the plot
    OptDouble Drift68_Icpt, Drift68_Slope, Drift68_R;
    OptDouble Drift75_Icpt, Drift75_Slope, Drift75_R;
    OptDouble Drift76_Icpt, Drift76_Slope, Drift76_R;
    // The table of the lines' last fit; none before a fit or after a plot
    // without one.
    std::optional<DriftSource> Drift_Source;
};

}  // namespace tarvik
