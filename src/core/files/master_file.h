#pragma once
// The master file (.msf) of a batch: a header record whose first field holds
// the counts "nnnn/nnnn/nnnn/nnnn", then one record of 70 quoted fields per
// data file of the batch.

#include <optional>
#include <string>

#include "core/store/data_store.h"
#include "core/base/ui.h"

namespace tarvik {

// Reads the counts and rows 0..Num_Files (70 fields each) into Master_Table,
// empties field 0 of row 0 and derives Master_State; rows above Num_Files
// keep what they held. A file that cannot be read, ends before its last
// record or announces more rows than the table holds is reported and
// changes nothing.
bool Load_Master_File(DataStore& store, Ui& ui, const std::string& path);

// The path of a batch file that the master file names: Seq_Dir followed by
// the name. A name that is not a plain file name (one holding a folder
// separator, or "." or "..") would reach outside the batch folder: it is
// refused with a message and no path is formed.
std::optional<std::string> batch_file_path(const DataStore& store, Ui& ui, const std::string& name);

}  // namespace tarvik
