#pragma once
// Back from a U-Pb dialog to Step 1 without Step 2: the refused isotopes or
// the unanswered mercury question leave Step 1 unable to go on with the data.

namespace tarvik {

class FormManager;
struct DataStore;

// Step 1 shown (created anew when it is not loaded) with Next Step closed
// until other data pass the checks; the dialog unloads itself afterwards.
void back_to_step1_refusing_data(FormManager& forms, DataStore& store);

}  // namespace tarvik
