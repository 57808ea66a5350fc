#pragma once
// Writes a new standard measurement file or blank file from the results of
// Step 3: a (name, cps, error) record per data column.

#include <string>
#include <system_error>

#include "core/files/file_kinds.h"
#include "core/store/data_store.h"
#include "core/base/ui.h"

namespace tarvik {

// The kind of the file written: a Standard Measurement File where Step 3
// makes one (Create_STM_File 1), a Blank File otherwise.
const FileKind& written_reference_kind(const DataStore& store);

// Record i: Iso_Name(i), Acc_Mean_Cps(i), Acc_SE_Cps(i), each number rounded
// to three decimals with halves towards plus infinity and 0 written as
// 0.001. An existing file is replaced only after "Overwrite existing file?"
// is answered Yes; No writes nothing and is no failure. False only when the
// file could not be written (the old one then stays whole, and `error`
// holds the system's reason, or FileFault::WouldBeTooLarge for a file
// larger than its kind can be); the caller reports it.
bool Save_Ref_File(DataStore& store, Ui& ui, const std::string& path, std::error_code& error);
bool Save_Ref_File(DataStore& store, Ui& ui, const std::string& path);

}  // namespace tarvik
