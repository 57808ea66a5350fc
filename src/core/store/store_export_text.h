#pragma once
// The general text buffer and the pieces of the results texts. Every export
// and the citation copy build their text here and then hand it on, so the
// buffer holds whatever was built last.

#include <string>

namespace tarvik {

struct ExportText {
    std::string Output_Text;    // the last text built for the clipboard, a file or a list
    std::string Export_Title;   // title line of a results export
    std::string Export_Header;  // column-name line
    std::string Export_Line;    // data line

    // The Step 2 exports: the title and column heads are already in the
    // target; the next results text goes to the summary file.
    bool Head_Exists = false;
    bool Copy_Append = false;
};

}  // namespace tarvik
