#pragma once
// State of the Step 2 windows that the loading and plotting code shares.

#include <array>

#include "core/store/store_types.h"

namespace tarvik {

// Where the size of the Step 2 windows stands: a fresh start lets two size
// notifications pass ("elso", then "masodik") before the layout runs; after
// that the layout remembers whether the window was maximised, and the next
// Step 2 window opens maximised again.
enum class ResizeState { Elso, Masodik, NotMaximized, Maximized };

struct TimeSelectionState {
    ResizeState Resize_State = ResizeState::Elso;
    bool Beam_Edit = false;  // the next plot click moves the start of ablation
    std::array<bool, kMaxShownIso + 1> Iso_Show{};
    std::array<int, 13> Ratio_Pos{};  // columns of the six preferred ratio pairs; 0 = unset

    // The intervals of the previous file, drawn as a guide.
    double Former_X1 = 0.0, Former_X2 = 0.0;
    OptInt Former_Start, Former_End, Former_Blank_Start, Former_Blank_End;
};

}  // namespace tarvik
