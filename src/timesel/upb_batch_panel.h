#pragma once
// The batch panel of the U-Pb window for the row Seq_Index of the master
// table, for a file that is loaded: the save and copy buttons, the phase
// captions, the counters and the master file's name, shown. The activation
// sets it up in a batch, and so does each step to another file of the batch,
// which keeps the window open.

namespace tarvik {

class frm2_UP;
struct DataStore;

void show_batch_panel(frm2_UP& window, const DataStore& store);

}  // namespace tarvik
