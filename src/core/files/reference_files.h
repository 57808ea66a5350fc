#pragma once
// The reference files of the trace-element road: dwell times (.dwe), the
// standard's composition (.stc), its measured cps (.stm, .sti) and the blank
// (.blk); quoted-field records, a line end separating fields like a comma.
//
// Each reader reads `path` into a temporary table. On success it takes the
// table over, sets the table's path field (Dwe_File_Path, Stc_File_Path,
// Stm_File_Path, Blk_File_Path) to `path` and returns true; the name shown
// in Step 1 (Dwe_File ...) is the caller's to set. On failure (file
// unreadable, ending inside the header or a record, too many records, a
// field that cannot be taken as it stands: a NUL character, text after a
// closing quote, a number beyond the range of numbers, a bare text holding
// a byte-order mark or a double quote) it shows its message, with a line
// naming the record of such a field or why the file could not be read (its
// absence, its size beyond its kind's: file_kinds.h), and the store keeps
// the table, name and path it had. A UTF-8 byte-order mark at the start is
// no part of the file.

#include <string>

#include "core/base/file_input.h"
#include "core/store/data_store.h"
#include "core/base/ui.h"

namespace tarvik {

// Title and a discarded field, then (isotope name, ms) records; at most 100.
bool Load_Dwell_File(DataStore& store, Ui& ui, const FileInput& input);

// Standard name and two discarded fields, then (name, ppm, error) records; at most 500.
bool Load_Std_Composition(DataStore& store, Ui& ui, const FileInput& input);

// (isotope name, cps, error) records, at most 100; a value of 0 (or empty)
// is stored as 0.0001 with the error 0.0001.
bool Load_Std_Measurement(DataStore& store, Ui& ui, const FileInput& input);

// (isotope name, cps, standard deviation) records, at most 100, as they are.
bool Load_Blank_File(DataStore& store, Ui& ui, const FileInput& input);

// Replaces the path in Dlg_File by its file name (the part after the last
// "\" or "/"; a separator at the very end is not looked at).
void Name_Of_Path(DataStore& store);

}  // namespace tarvik
