#include "core/sequence/master_table_change.h"

#include "core/files/master_file.h"

namespace tarvik {

MasterTableChange::MasterTableChange(DataStore& store)
    : store_(store),
      table_(store.Master_Table),
      num_done_(store.Num_Done),
      num_std_done_(store.Num_Std_Done),
      master_state_(store.Master_State),
      list_mode_(store.List_Mode) {}

bool MasterTableChange::save(Ui& ui) {
    store_.List_Mode = 1;
    if (Save_Master_File(store_, ui, store_.Master_File)) return true;
    store_.Master_Table = std::move(table_);
    store_.Num_Done = num_done_;
    store_.Num_Std_Done = num_std_done_;
    store_.Master_State = master_state_;
    store_.List_Mode = list_mode_;
    return false;
}

}  // namespace tarvik
