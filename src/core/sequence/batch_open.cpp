/*
 * Opens the master file of a sequence folder and starts a batch run at its first standard row.
 * Start_Batch checks in order that defaults are loaded, that the recorded master file lies in the
 * current sequence folder, that it loads, and that it lists a standard. Each failed check returns
 * before Seq_Run is set. listed_file_types gives each listed folder file a type, taken from the
 * master file when it belongs to the folder, and from the standard abbreviation otherwise.
 */
#include "core/sequence/batch_open.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "core/base/paths.h"
#include "core/calc/upb_file_check.h"
#include "core/files/master_file.h"
#include "core/sequence/folder_listing.h"

namespace tarvik {

bool Open_Master_File(DataStore& store, Ui& ui, const std::string& path) {
    if (!Load_Master_File(store, ui, path)) return false;
    // Seq_Dir ends in the platform separator, so a file name can be appended to it directly.
    store.Seq_Dir = folder_before_last_separator(path) + static_cast<char>(std::filesystem::path::preferred_separator);
    store.Master_File = path;
    store.Master_Name = name_after_last_separator(path);
    return true;
}

int first_row_of_kind(const DataStore& store, bool standard) {
    for (int row = 1; row <= store.Num_Files; ++row)
        if ((store.master(row, 2).text() == "Std") == standard) return row;
    return 0;
}

bool master_file_of_folder(const DataStore& store) {
    return !store.Master_File.empty() && same_folder(folder_before_last_separator(store.Master_File), store.Seq_Dir);
}

std::vector<std::string> listed_file_types(const DataStore& store, Ui& ui) {
    const int listed = std::clamp(store.Num_Dir_Files, 0, kMaxListedFiles);
    // Index 0 stays empty, so the types line up with the 1-based Seq_Dir_Files.
    std::vector<std::string> types(static_cast<std::size_t>(listed) + 1);
    // The master file is looked up once per listing, not once per file.
    const auto in_master = master_file_of_folder(store) ? master_file_types(store.Master_File, ui) : std::nullopt;
    for (int i = 1; i <= listed; ++i) {
        const std::string& name = store.Seq_Dir_Files[static_cast<std::size_t>(i)];
        std::string& type = types[static_cast<std::size_t>(i)];
        if (in_master) {
            // A name the master file lacks keeps an empty type.
            if (const auto row = in_master->find(name); row != in_master->end()) type = row->second;
        } else if (holds_abbreviation(name, store.setSTDabbr.text())) {
            type = "Std";
        }
    }
    return types;
}

SequenceLoad Start_Batch(DataStore& store, Ui& ui, PostLoadWindows& windows) {
    // As on every road to Step 2, its settings come from a Default File.
    if (const std::optional<std::string> message = missing_defaults_message(store)) {
        show_warning(ui, *message);
        return SequenceLoad::NoFile;
    }
    if (!master_file_of_folder(store)) {
        show_warning(ui, kNoMasterFileOfFolder);
        return SequenceLoad::NoFile;
    }
    // Reloading refreshes the master rows, Seq_Dir and Master_Name before the search for a
    // standard.
    if (!Open_Master_File(store, ui, store.Master_File)) return SequenceLoad::LoadFailed;
    const int first = first_row_of_kind(store, true);
    if (first == 0) {
        show_warning(ui, kNoStandardRow);
        return SequenceLoad::NoFile;
    }
    store.Seq_Run = true;
    store.Seq_Index = first;
    // Column 0 of the first standard row gives the file that is loaded first.
    store.Dlg_File = store.master(first, 0).text();
    return Load_Batch_File(store, ui, windows, store.Dlg_File, true);
}

}  // namespace tarvik
