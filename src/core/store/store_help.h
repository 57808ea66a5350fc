#pragma once
// What the Help menu hands to the help window just before it shows it.

#include <string>

namespace tarvik {

struct HelpHandOver {
    int Help_Mode = 0;         // layout: 1 read-me text, 9 about box, 20 interval marking
    std::string Help_Text;     // the whole read-me text as read from its file
    std::string Help_Version;  // version line of the trace-element panel, shown in the about box
};

}  // namespace tarvik
