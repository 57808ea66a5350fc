#pragma once
// The mouse on the plots of both Step 2 windows: a press is stored in the
// click register and marked, its release sets the zoom bars back to full
// scale; a click on the start-of-ablation label arms its edit.

#include <functional>

namespace tarvik {

class Label;
class ScrollBar;
class Ui;
struct DataStore;
struct MouseEvent;

inline constexpr const char* kSelectIsotopesFirst = "Select first one ore more isotopes!";
inline constexpr const char* kBeamEditPrompt = " You can modify 'signal ON' now by a mouse click.  ";

// pict1_MouseDown and pict2_MouseDown, after pict1's own step: a pending
// refinement result is dropped; before anything was drawn the press only
// shows a message; otherwise it is stored and `mark` runs. A press on
// pict2 is stored as it comes: the marking reads it against pict1.
void press_on_plot(DataStore& store, Ui& ui, const MouseEvent& press, const std::function<void()>& mark);

// pict1_MouseUp and pict2_MouseUp: both bars to 1 on the trace road, the
// upper one on the U-Pb road; a bar that moves redraws through its handler.
void release_on_plot(const DataStore& store, ScrollBar& VScroll1, ScrollBar& VScroll3);

// lblBeam_St_Click: the prompt, and the next press sets the start of
// ablation (on the U-Pb road; the trace road ignores the edit).
void arm_beam_edit(DataStore& store, Label& lblBeam_St);

}  // namespace tarvik
