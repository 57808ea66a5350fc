#pragma once
// The batch panel of the U-Pb window (pictSeq, its labels and buttons): what
// the step to another file and the window's activation show for the row
// Seq_Index, by the batch's state and counts.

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
    // lblRizsa(3) and the panel's title; unset: as they are.
    std::optional<std::string> phase_title;
    // cmdSaveAnd(0) and (1): only for a file that loaded, with all four
    // interval bounds set and a row of the phase's kind.
    bool save_enabled = false;
    std::optional<bool> interpolation_visible;  // cmdInterpolation; unset: as it is
    std::optional<bool> plot_enabled;           // cmdPlot; unset: as it is
    std::string file_caption;    // lblmicsoda
    std::string master_caption;  // lblDir
    std::string position;        // lblPos
    std::string standards;       // lblStdFiNum
    std::string samples;         // lblSamFiNum
};

// `file_ready`: the row's file loaded and passed the U-Pb check.
BatchPanel batch_panel(const DataStore& store, bool file_ready);

// Once every standard is stored and the drift is not yet accepted (field 5
// of row 1 empty) the batch is in state 2.
void apply_standards_done_rule(DataStore& store);

}  // namespace tarvik
