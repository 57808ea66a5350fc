#pragma once
// Flags of the set-up road, the hand-over of a plot click, and constants set at start.

#include <optional>
#include <string>

namespace tarvik {

struct FlowFlags {
    bool Sel_Ready = false;       // Step 1 entered again with the loaded data kept
    bool Hg_Choice_Done = false;  // the mercury-isotope question is settled
    bool UPb_Check_Passed = false;  // the data in the store have the isotopes the U-Pb road needs
    bool Defaults_Read = false;     // a Default File has been read: the U-Pb and DROM settings hold values
    std::optional<bool> Seq_Run;  // sequential (master-file) processing; unset at start
    std::string Return_Tag;       // "back to start" or "back to time"
    bool Save_Request = false;    // a Save As of a settings dialog waits for its take of the values
};

struct ClickRecord {
    double Mouse_X = 0.0;  // twips, in the plot's own coordinates
    int Mouse_Button = 0;  // 1 left, 2 right
    int Mouse_Shift = 0;   // 0 none, 1 Shift
};

struct DecayConstants {
    double Lambda_238 = 0.0;  // per year
    double Lambda_235 = 0.0;
};

}  // namespace tarvik
