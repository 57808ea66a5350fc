#pragma once
// What the U-Pb window's step to another file of a batch does without a
// window (Sequence_next): the mode flags, the former selection, the load of
// the row's file from the batch folder and the U-Pb checks. The window then
// shows what the outcome asks for, sets its batch panel and redraws.

#include "core/base/ui.h"
#include "core/calc/post_load_windows.h"
#include "core/store/data_store.h"

namespace tarvik {

enum class SequenceLoad {
    NoFile,           // Dlg_File empty: only the mode flags and the former selection changed
    LoadFailed,       // a name outside the batch folder, an unknown ending or a failed reader:
                      // the message is shown and the data are in the no-data state
    MissingIsotopes,  // Pb206, Pb207, Pb208 or U238 has no column: the missing-isotope window
    ChooseHgIsotope,  // more than one mercury isotope: the Hg-isotope window (Fresh_Load is 0)
    Ready,            // Hg_Choice_Done and Fresh_Load 0: the U-Pb window shows the file
};

// Method and Blank_From_Data := 1; the signal interval becomes the former
// selection; then, unless Dlg_File is empty, the file Seq_Dir & Dlg_File is
// loaded through batch_file_path and the data-file dispatch and checked.
SequenceLoad Load_Sequence_File(DataStore& store, Ui& ui, PostLoadWindows& windows);

}  // namespace tarvik
