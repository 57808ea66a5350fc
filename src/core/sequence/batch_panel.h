#pragma once
// The batch panel of the U-Pb window (pictSeq, its labels and buttons) as
// the master table gives it: the batch's state, its counts, the row held and
// every control that depends on them. The window shows it after each read
// of the master file, each save's result and each step to another file,
// whatever it showed before.

#include <optional>
#include <string>

#include "core/store/data_store.h"

namespace tarvik {

inline constexpr int kSequencePanelWidth = 3735;      // pictSeq, twips
inline constexpr int kInterpolationButtonWidth = 7215;  // cmdInterpolation, twips
inline constexpr const char* kInterpolationCaption =
    "All standard measurement have been processed, you can perform the interpolation between the standard "
    "measurements now";

struct BatchPanel {
    int state = 0;  // master_state of the table
    // lblRizsa(3) and the panel's title; unset (state 0, no phase): as they are.
    std::optional<std::string> phase_title;
    // cmdSaveAnd(0) and (1): only for a file that loaded, with all four
    // interval bounds set and a row of the table of the phase's kind.
    bool save_enabled = false;
    bool interpolation_visible = false;  // cmdInterpolation: state 2
    bool plot_enabled = false;           // cmdPlot: state 3
    std::string file_caption;    // lblmicsoda
    std::string master_caption;  // lblDir
    std::string position;        // lblPos
    std::string standards;       // lblStdFiNum
    std::string samples;         // lblSamFiNum
};

// `file_ready`: the row's file loaded and passed the U-Pb check.
BatchPanel batch_panel(const DataStore& store, bool file_ready);

}  // namespace tarvik
