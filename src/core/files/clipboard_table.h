#pragma once
// A table of counts pasted from a spreadsheet instead of a data file: Tab
// between cells, a line per row (CR, LF or CR LF), headings on the first
// line, every column an isotope, at least three rows of numbers.

#include "core/files/clipboard_table_window.h"
#include "core/store/data_store.h"
#include "core/calc/post_load_windows.h"
#include "core/base/ui.h"

namespace tarvik {

// Clears the arrays, reads the clipboard's text into the measurement and
// runs the post-load processing. Data_File becomes " pasted from clipboard "
// in modes 0, 1 and 3 (Step 1 shows it in its U-Pb label itself). False
// after an empty clipboard or a table of the wrong shape: the message was
// shown (for the wrong shape with the paste instructions) and the
// measurement is in the no-data state.
bool Paste_Clipboard_Data(DataStore& store, Ui& ui, PostLoadWindows& windows, PasteInstructionWindow& instructions);

}  // namespace tarvik
