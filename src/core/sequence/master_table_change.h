#pragma once
// A change of the batch's table that stands only once the master file holds
// it: where the save is refused or fails, the table and its counts are given
// back as the file has them, so that nothing counts as done that the file
// does not hold. Either way the batch's state is the one the table gives.

#include <vector>

#include "core/base/ui.h"
#include "core/store/data_store.h"

namespace tarvik {

class MasterTableChange {
public:
    // Notes the table as it stands before the change.
    explicit MasterTableChange(DataStore& store);

    // Rewrites the master file from the changed table (List_Mode 1). Where
    // the writer refuses or fails (it says why), the table, the counts and
    // the list mode are as they were. Returns whether the file holds the change.
    bool save(Ui& ui);

private:
    DataStore& store_;
    std::vector<Value> table_;
    int num_done_, num_std_done_, list_mode_;
};

}  // namespace tarvik
