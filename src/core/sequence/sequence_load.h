#pragma once
// The road from a file of a batch to the U-Pb window, shared by the U-Pb
// window's step to another file (Sequence_next), the file list's double
// click and the batch start: the mode flags, the load of the file from the
// batch folder and the U-Pb checks. The window then shows what the outcome
// asks for, sets its batch panel and redraws.

#include <string>

#include "core/base/ui.h"
#include "core/calc/post_load_windows.h"
#include "core/store/data_store.h"

namespace tarvik {

enum class SequenceLoad {
    NoFile,           // Dlg_File empty: only the mode flags and the former selection changed
    LoadFailed,       // a name outside the batch folder, an unknown ending or a failed reader:
                      // the message is shown and the data are in the no-data state
    MissingIsotopes,  // Pb206, Pb207, Pb208 or U238 (or a required Th232) has no column:
                      // the missing-isotope window
    ChooseHgIsotope,  // more than one mercury isotope: the Hg-isotope window (Fresh_Load is 0)
    Ready,            // Hg_Choice_Done and Fresh_Load 0: the U-Pb window shows the file
};

// Method and Blank_From_Data := 1; the file Seq_Dir & `name` is loaded
// through batch_file_path and the data-file dispatch and checked. The batch
// start needs Th232 as well.
SequenceLoad Load_Batch_File(DataStore& store, Ui& ui, PostLoadWindows& windows, const std::string& name,
                             bool needs_th232 = false);

// On the way to the U-Pb window (Step 1's OK, a batch step): Method and
// Blank_From_Data := 1, and the signal interval becomes the former
// selection, which the Step 2 plots draw as a guide.
void Enter_UPb_Window(DataStore& store);

// Sequence_next up to the window: Enter_UPb_Window, then unless Dlg_File
// is empty Load_Batch_File of Dlg_File.
SequenceLoad Load_Sequence_File(DataStore& store, Ui& ui, PostLoadWindows& windows);

}  // namespace tarvik
