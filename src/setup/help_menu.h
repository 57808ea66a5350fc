#pragma once
// The Help menu of the Step 1 window: the read-me window, the help documents
// in the desktop's viewer, the program's web page and the about box.

#include <string>

namespace tarvik {

struct Program;

// Runs item `index` of the Help menu: 1 read-me, 2..7 documents, 9 web page,
// 10 about box; the separator (8) and unknown items do nothing.
// `version_line` is the version line of the trace-element panel, which the
// about box shows whatever the mode.
void run_help_item(Program& program, int index, const std::string& version_line);

}  // namespace tarvik
