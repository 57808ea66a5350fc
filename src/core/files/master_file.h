#pragma once
// The master file (.msf) of a batch: a header record whose first field holds
// the counts "nnnn/nnnn/nnnn/nnnn" and whose other fields are the column
// titles, then one record of 70 fields per data file of the batch. Texts
// are quoted, numbers bare; a value keeps its kind from reading to writing.

#include <map>
#include <optional>
#include <string>

#include "core/base/file_input.h"
#include "core/base/ui.h"
#include "core/store/data_store.h"

namespace tarvik {

inline constexpr const char* kMasterOverwriteRefused =
    "Due to the high risk of data loss it is not supported to overwrite an existing master file! Use another file "
    "name, please.";
inline constexpr const char* kMasterSaveFailed = "Error occurred while trying to save the master file, please retry.";
inline constexpr const char* kMasterChangedElsewhere =
    "another program has saved the file since it was read; it is left as it stands. Press \"Open\" or \"Table\" "
    "to read it again, then save again, please.";

// The cell texts of the file-list grid, from which a new master file is
// written (list mode 0): row 0 holds the titles, rows 1..Num_Files the
// files; columns 0..69 are the fields.
class MasterListGrid {
public:
    virtual ~MasterListGrid() = default;
    virtual std::string cell_text(int row, int column) const = 0;
};

// Reads the file record by record: a header of 70 fields whose counts are
// four whole numbers, at most 500 files, no more standards than files and
// no more done than there are, then exactly Num_Files records of 70 fields
// (anything after them is ignored), none with a damaged field (a NUL
// character, text after a closing quote) or a bare value that a rewrite
// would change (a number beyond the range of numbers, inf or nan, a text
// holding a double quote). A UTF-8 byte-order mark at the start is no part
// of the file. A file that fails is refused with the load message and a line
// naming the record at fault, and nothing changes. A successful load
// replaces the whole table (rows above Num_Files become empty), keeps the
// header record in Master_Head, empties field 0 of row 0, keeps the version
// of the file read in Master_Version and derives Master_State.
bool Load_Master_File(DataStore& store, Ui& ui, const FileInput& input);

// The type (field 2) of every file (field 0) a master file lists, read
// without a message and without touching the open batch; none when the
// file cannot be read whole. A wait for the file goes through `ui`.
std::optional<std::map<std::string, std::string>> master_file_types(const std::string& path, Ui& ui);

// Writes the whole file through a temporary file: in list mode 0 a new file
// from `grid`, every field a quoted text and the counts "nnnn/0000/nnnn/0000"
// (an existing file is refused, as is a list of more than 500 files);
// otherwise from Master_Table with all four counts, replacing only
// Master_Version, the version of the file the table was read from or last
// written as, checked just before the rename (a file another program saved
// since, or one the table was not read from, is refused with a message and
// left as it stands; without a file one is made). A failed write shows its
// message with the file and the system's reason, and leaves the old file
// whole. Neither the table nor the counts change; Master_Version becomes the
// version written (none after a new list). Returns whether the file was written.
bool Save_Master_File(DataStore& store, Ui& ui, const std::string& path, const MasterListGrid* grid = nullptr);

// The path of a batch file that the master file names: Seq_Dir followed by
// the name. A name that is not a plain file name (one holding a folder
// separator, or "." or "..") would reach outside the batch folder: it is
// refused with a message and no path is formed.
std::optional<std::string> batch_file_path(const DataStore& store, Ui& ui, const std::string& name);

}  // namespace tarvik
