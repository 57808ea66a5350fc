#pragma once
// Opening a batch: its master file made the open batch, the first row of
// a phase, and the batch start of the directory window ("Process").

#include <string>
#include <vector>

#include "core/base/ui.h"
#include "core/calc/post_load_windows.h"
#include "core/sequence/sequence_load.h"
#include "core/store/data_store.h"

namespace tarvik {

// Reads the master file and makes it the open batch: Master_File, its name
// Master_Name and its folder Seq_Dir (ending in the host separator), where
// the batch's data files are opened. A refused file changes nothing.
bool Open_Master_File(DataStore& store, Ui& ui, const std::string& path);

// The first row whose Type is "Std" (`standard`) or is not; 0 without one.
int first_row_of_kind(const DataStore& store, bool standard);

inline constexpr const char* kNoMasterFileOfFolder =
    "This folder has no master file of this session. Save one in the file list, or open it in Step 1, please.";
inline constexpr const char* kNoStandardRow = "The master file of this folder marks no file as a standard (\"Std\").";

// The master file saved or opened for the folder Seq_Dir, when Master_File is one.
bool master_file_of_folder(const DataStore& store);

// The "Status" of the listed files 1..Num_Dir_Files in the batch view
// (entry 0 unused): the type that the folder's master file gives each file,
// which "Process" follows; without a readable master file of the folder,
// "Std" for a name that holds the standards' abbreviation.
std::vector<std::string> listed_file_types(const DataStore& store, Ui& ui);

// "Process": the master file saved or opened for the folder Seq_Dir is
// read again and opened at its first standard, Seq_Run set; that file must
// hold Th232 as well. Without a Default File read in modes 1 and 3, or
// without such a file or standard: a message, NoFile.
SequenceLoad Start_Batch(DataStore& store, Ui& ui, PostLoadWindows& windows);

}  // namespace tarvik
