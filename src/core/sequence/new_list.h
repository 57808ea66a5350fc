#pragma once
// The new list of the file list (list mode 0): Seq_Files 1..Num_Files in
// processing order with their marks Seq_Type and Seq_Std_Name. The grid
// shows it, the user deletes rows and changes marks, and a new master file
// is written from it into the listed folder.

#include <string>

#include "core/base/ui.h"
#include "core/files/master_file.h"
#include "core/store/data_store.h"

namespace tarvik {

inline constexpr const char* kTooFewStandards = " Too few standard file, interpolation for samples is not possible.";
inline constexpr const char* kMasterFileInFolder =
    "There is a master file already in this directory! Do you want to create another?\r\r";

// Every row marked from its name: "Std" by setSTDabbr, the standard by its
// abbreviation (after an ordering).
void mark_new_list(DataStore& store);

// Deletes row `row` (1..Num_Files): later rows move up one with their
// marks, and its file stays out of every later ordering until the folder
// is listed again. List_Mode 0.
void Delete_Listed_Row(DataStore& store, int row);

// A double click on "Type": a standard row becomes a sample and loses its
// standard; an empty cell stays empty. Returns whether the row changed.
bool Deselect_Listed_Standard(DataStore& store, int row);

// The standard chooser: the row becomes a standard of that name.
void Choose_Listed_Standard(DataStore& store, int row, const std::string& name);

// A cell of the new list's grid: the titles of fields 1..63 in row 0; a
// file's name, number, type and standard in columns 0..3 of its row;
// everything else empty.
std::string new_list_cell(const DataStore& store, int row, int column);

// The folder's proposed master file: <folder>/0-<its last component>.msf.
std::string proposed_master_file(const std::string& folder);

// One of the first 100 listed names ends in ".msf" (any case): the folder
// holds a master file already.
bool listing_holds_master_file(const DataStore& store);

// Save before the dialog: Num_Std := the rows typed "Std"; fewer than two
// are refused with their message. Returns whether the dialog may open.
bool Count_Listed_Standards(DataStore& store, Ui& ui);

// Save after the dialog: a path outside the listed folder is refused (a
// batch opens its files from the master file's folder); otherwise the grid
// is written as a new master file, and only a file written becomes
// Master_File. Returns whether it was written.
bool Save_New_List(DataStore& store, Ui& ui, const std::string& path, const MasterListGrid& grid);

}  // namespace tarvik
