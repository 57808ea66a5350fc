#pragma once
// A blank made from a measured blank data file (Perkin-Elmer export, ".xl")
// instead of a blank file: line 1 ignored, line 2 the headings (the first
// column is no isotope), then every second line from line 3 on is used.

#include <string>

#include "core/base/file_input.h"
#include "core/store/data_store.h"
#include "core/base/ui.h"

namespace tarvik {

// Fills Blk_Iso (element 0: the first column), Blk_Count (commas of the
// heading line), Blk_Data and Blk_Rows, and per isotope Blk_Val (mean) and
// Blk_Err (sample standard deviation); sets Blk_File_Path to `path`. Lines
// after the last one that holds a number are footer, not data. False, with
// the blank file's message and the former blank kept, when the file cannot
// be read (larger than its kind can be included: file_kinds.h), has fewer
// than two lines, a line of more than 101 fields, a used number too large
// for a double, a mean or standard deviation too large for one, more than
// 6000 used lines or fewer than two.
bool Blank_From_Data_File(DataStore& store, Ui& ui, const FileInput& input);

}  // namespace tarvik
