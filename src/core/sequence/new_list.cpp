/*
 * Edits the new list held in the parallel columns Seq_Files, Seq_Type and Seq_Std_Name, each used
 * from slot 1 to Num_Files. mark_new_list derives each row's marks from its file. The grid reads
 * cells through new_list_cell. Deletions and mark changes edit the rows in place.
 * Count_Listed_Standards must pass before Save_New_List writes the list as a master file.
 */
#include "core/sequence/new_list.h"

#include <algorithm>

#include "core/base/paths.h"
#include "core/sequence/folder_listing.h"
#include "core/sequence/master_titles.h"

namespace tarvik {

namespace {

constexpr int kMasterFileLookahead = 100;  // names checked for a master file of the folder

// Row 0 and rows past Num_Files are outside the list, so the editing functions below ignore them.
bool in_list(const DataStore& store, int row) { return row >= 1 && row <= store.Num_Files; }

}  // namespace

void mark_new_list(DataStore& store) {
    store.Seq_Type.fill(std::string());
    store.Seq_Std_Name.fill(std::string());
    // Both mark columns are emptied over the whole array first, so slots above Num_Files stay
    // empty. The loop also stops at kMaxListedFiles when Num_Files is larger.
    for (int row = 1; row <= std::min(store.Num_Files, kMaxListedFiles); ++row) {
        const auto slot = static_cast<std::size_t>(row);
        ListedFileMarks marks = mark_listed_file(store, store.Seq_Files[slot]);
        store.Seq_Type[slot] = std::move(marks.type);
        store.Seq_Std_Name[slot] = std::move(marks.standard);
    }
}

void Delete_Listed_Row(DataStore& store, int row) {
    if (!in_list(store, row)) return;
    // name refers into Seq_Files, so it is used only before the shift below overwrites that slot.
    const std::string& name = store.Seq_Files[static_cast<std::size_t>(row)];
    // Every listing entry with the same name is flagged, so the next Re_Order skips it.
    for (int i = 1; i <= std::clamp(store.Num_Dir_Files, 0, kMaxListedFiles); ++i)
        if (store.Seq_Dir_Files[static_cast<std::size_t>(i)] == name)
            store.Seq_Dir_Deleted[static_cast<std::size_t>(i)] = true;
    for (SequenceArray<std::string>* column : {&store.Seq_Files, &store.Seq_Type, &store.Seq_Std_Name}) {
        const auto first = column->begin() + row;
        // Rows row+1..Num_Files move up one. For example, with Num_Files 5 and row 2, rows 3..5
        // move to 2..4 and slot 5 is then cleared.
        std::move(first + 1, column->begin() + store.Num_Files + 1, first);
        (*column)[static_cast<std::size_t>(store.Num_Files)].clear();
    }
    --store.Num_Files;
    store.List_Mode = 0;
}

bool Deselect_Listed_Standard(DataStore& store, int row) {
    // Only a row typed exactly "Std" changes; any other row returns false and keeps its marks.
    if (!in_list(store, row) || store.Seq_Type[static_cast<std::size_t>(row)] != "Std") return false;
    store.Seq_Type[static_cast<std::size_t>(row)].clear();
    store.Seq_Std_Name[static_cast<std::size_t>(row)].clear();
    return true;
}

void Choose_Listed_Standard(DataStore& store, int row, const std::string& name) {
    if (!in_list(store, row)) return;
    store.Seq_Type[static_cast<std::size_t>(row)] = "Std";
    store.Seq_Std_Name[static_cast<std::size_t>(row)] = name;
}

std::string new_list_cell(const DataStore& store, int row, int column) {
    // The column is passed as a field number, so column 0 of the title row gets the empty title.
    if (row == 0) return std::string(master_title(column));
    if (!in_list(store, row)) return {};
    const auto slot = static_cast<std::size_t>(row);
    switch (column) {
        case 0: return store.Seq_Files[slot];
        case 1: return std::to_string(row);
        case 2: return store.Seq_Type[slot];
        case 3: return store.Seq_Std_Name[slot];
        default: return {};
    }
}

std::string proposed_master_file(const std::string& folder) {
    // Trailing separators are trimmed but one character is kept. For example, "C:/data/run1/"
    // yields "run1" and thus "0-run1.msf".
    std::string_view named = folder;
    while (named.size() > 1 && (named.back() == '/' || named.back() == '\\')) named.remove_suffix(1);
    return join_path(folder, "0-" + name_after_last_separator(named) + ".msf");
}

bool listing_holds_master_file(const DataStore& store) {
    // Only the first 100 listing entries are checked, and no more than Num_Dir_Files.
    const int checked = std::clamp(store.Num_Dir_Files, 0, kMasterFileLookahead);
    for (int i = 1; i <= checked; ++i)
        if (has_ending(store.Seq_Dir_Files[static_cast<std::size_t>(i)], ".msf")) return true;
    return false;
}

bool Count_Listed_Standards(DataStore& store, Ui& ui) {
    const auto first = store.Seq_Type.begin() + 1;
    // The count covers rows 1..Num_Files, clamped to 0..kMaxListedFiles, so it cannot reach past
    // the array.
    store.Num_Std = static_cast<int>(std::count(first, first + std::clamp(store.Num_Files, 0, kMaxListedFiles), "Std"));
    if (store.Num_Std >= 2) return true;
    show_warning(ui, kTooFewStandards);
    return false;
}

bool Save_New_List(DataStore& store, Ui& ui, const std::string& path, const MasterListGrid& grid) {
    // A refused path leaves both Master_File and List_Mode untouched.
    if (!same_folder(folder_before_last_separator(path), store.Seq_Listed_Dir)) {
        show_warning(ui, "A batch opens its data files from the folder of its master file. Save the master file in "
                         "the folder of the list, please:\r" + store.Seq_Listed_Dir);
        return false;
    }
    // The list is written whatever another window left in List_Mode.
    store.List_Mode = 0;
    // List_Mode is already 0 here even if the write fails; Master_File changes only after a
    // successful write.
    if (!Save_Master_File(store, ui, path, &grid)) return false;
    store.Master_File = path;
    return true;
}

}  // namespace tarvik
