#pragma once
// The help documents and the read-me text of the program folder, and the
// program's web page. Plain C++: the build tool that writes the documents
// takes their names from here as well.

#include <array>
#include <string_view>

namespace tarvik {

struct HelpDocument {
    int help_item;               // item of the Step 1 Help menu; 0 when another window opens it
    std::string_view file_name;  // in the program folder
    std::string_view title;
};

// What both Step 2 windows' Help menus open, whichever entry is chosen.
inline constexpr std::string_view kIntroductionFileName = "Intro-to-Tarvik-H.pdf";

inline constexpr std::array<HelpDocument, 7> kHelpDocuments{{
    {2, "tvk-steps.pdf", "Flow chart: the steps and roads of an analysis"},
    {3, kIntroductionFileName, "Introduction to TARVIK"},
    {4, "tvk-files.pdf", "Format of the files"},
    {5, "Example-files-for-Tarvik.pdf", "Explanation to the example files"},
    {6, "tvk-equ-01.pdf", "Equations"},
    {7, "tvk-out.pdf", "Exported results"},
    {0, "tvk-grubbs.pdf", "The Grubbs test of the rejection matrix"},  // Step 3's Help menu
}};

inline constexpr std::string_view kReadMeFileName = "tvk-read-me.riz";

// Placeholder until the project has its own web page.
inline constexpr std::string_view kHomepage = "https://tarvik.example.org";

}  // namespace tarvik
