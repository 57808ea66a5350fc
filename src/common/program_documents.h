#pragma once
// The documents of the program folder, opened with the desktop's viewer from
// the Help menus of every step.

#include <string_view>

namespace tarvik {

struct DataStore;
class Ui;

// Opens a document of the program folder with the desktop's viewer. A
// missing document or viewer is not reported.
void open_program_document(const DataStore& store, Ui& ui, std::string_view file_name);

// The Help menus of both Step 2 windows: every entry opens the introduction.
void open_introduction(const DataStore& store, Ui& ui);

}  // namespace tarvik
