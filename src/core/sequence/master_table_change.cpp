/*
 * Notes the batch's table, its two done counts and List_Mode when constructed; save then writes
 * the master file and, if the write did not succeed, puts the noted state back.
 */
#include "core/sequence/master_table_change.h"

#include "core/files/master_file.h"
#include "core/store/master_fields.h"

namespace tarvik {

MasterTableChange::MasterTableChange(DataStore& store)
    : store_(store),
      table_(store.Master_Table),
      num_done_(store.Num_Done),
      num_std_done_(store.Num_Std_Done),
      list_mode_(store.List_Mode) {}

bool MasterTableChange::save(Ui& ui) {
    store_.List_Mode = 1;
    const bool written = Save_Master_File(store_, ui, store_.Master_File);
    if (!written) {
        // table_ is moved out here, so after a failed save this object no longer holds the noted
        // table.
        store_.Master_Table = std::move(table_);
        store_.Num_Done = num_done_;
        store_.Num_Std_Done = num_std_done_;
        store_.List_Mode = list_mode_;
    }
    // Recomputed on both paths, so Master_State follows whichever table now stands.
    store_.Master_State = master_state(store_);
    return written;
}

}  // namespace tarvik
