#pragma once
// The batch panel of the U-Pb window for the row Seq_Index of the master
// table: the save and copy buttons, the phase captions, the counters and the
// master file's name, shown. The activation sets it up in a batch, and so
// does each step to another file of the batch, which keeps the window open;
// a file that did not load (`file_ready` false) leaves both save buttons
// disabled.

namespace tarvik {

class frm2_UP;
struct DataStore;

void show_batch_panel(frm2_UP& window, const DataStore& store, bool file_ready = true);

}  // namespace tarvik
