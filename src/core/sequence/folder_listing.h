#pragma once
// The files of a batch folder as the file list and the directory window
// list them, and how the file list marks a listed file.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/ui.h"
#include "core/store/data_store.h"

namespace tarvik {

// The folder's ordinary files: regular files and links to them, hidden ones
// (a leading ".") left out, sorted by name without regard to case and then
// byte by byte. Names holding a double quote or a line break cannot be
// stored in a master file, and one holding a backslash would not be opened
// from it: they are left out and named in one message. A
// folder that cannot be read, or one of more than 1000 such files, is
// refused with a message: nothing.
std::optional<std::vector<std::string>> list_ordinary_files(Ui& ui, const std::string& folder);

// A new listing of `folder`: Seq_Listed_Dir, Seq_Dir_Files 1.. and
// Num_Dir_Files; the deletions of the former listing are forgotten.
void take_folder_listing(DataStore& store, const std::string& folder, const std::vector<std::string>& names);

// `abbreviation` stands in `name` at a start position 1 .. length of the
// name less its length, letters compared exactly: one that ends the name
// is not found, an empty one is found in every name that is not empty.
bool holds_abbreviation(std::string_view name, std::string_view abbreviation);

// The marks a new list gives a file: "Std" when its name holds setSTDabbr,
// and the name of the last reference standard whose abbreviation it holds.
struct ListedFileMarks {
    std::string type;
    std::string standard;
};
ListedFileMarks mark_listed_file(const DataStore& store, std::string_view name);

}  // namespace tarvik
