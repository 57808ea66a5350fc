/*
 * Brings a batch file into the store and classifies the result for the U-Pb window.
 * Load_Sequence_File runs Enter_UPb_Window and then Load_Batch_File. Load_Batch_File resolves the
 * path, loads the file, checks the isotopes and reports a SequenceLoad.
 */
#include "core/sequence/sequence_load.h"

#include <optional>

#include "core/calc/upb_file_check.h"
#include "core/files/data_import.h"
#include "core/files/master_file.h"
#include "core/timesel/step2_leaving.h"

namespace tarvik {

SequenceLoad Load_Batch_File(DataStore& store, Ui& ui, PostLoadWindows& windows, const std::string& name,
                             bool needs_th232) {
    store.Method = 1;
    store.Blank_From_Data = 1;
    // A file that cannot be loaded must not leave the previous file's data
    // behind: a save would store them in this row.
    const std::optional<std::string> path = batch_file_path(store, ui, name);
    if (!path) {
        Clear_Loaded_Data(store);
        return SequenceLoad::LoadFailed;
    }
    if (!Load_Data_File(store, ui, windows, *path)) return SequenceLoad::LoadFailed;
    // Set again after the load, so the checks below see it at 1 whatever the load left.
    store.Blank_From_Data = 1;

    const UPbFileCheck check = Check_UPb_Data(store);
    // A missing Th232 column fails the check only when needs_th232 is set, and then reports
    // MissingIsotopes like the other isotopes.
    if (needs_th232 && store.Pos_Th232 == 0) store.UPb_Check_Passed = false;
    if (!store.UPb_Check_Passed) return SequenceLoad::MissingIsotopes;
    // Fresh_Load is cleared only once the check passes; a MissingIsotopes return leaves it as the
    // load set it.
    store.Fresh_Load = 0;
    return check == UPbFileCheck::ChooseHgIsotope ? SequenceLoad::ChooseHgIsotope : SequenceLoad::Ready;
}

void Enter_UPb_Window(DataStore& store) {
    store.Method = 1;
    store.Blank_From_Data = 1;
    Store_Former_Signal(store);
}

SequenceLoad Load_Sequence_File(DataStore& store, Ui& ui, PostLoadWindows& windows) {
    Enter_UPb_Window(store);
    if (store.Dlg_File.empty()) return SequenceLoad::NoFile;
    return Load_Batch_File(store, ui, windows, store.Dlg_File);
}

}  // namespace tarvik
