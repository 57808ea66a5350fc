#pragma once
// The way back from either Step 2 window to Step 1.

namespace tarvik {

struct Program;

// Shows Step 1 (created anew when it is not loaded) and forgets the axis
// tops of the Step 2 plots, so that the next Step 2 window scales its plots
// anew. The Step 2 window unloads itself afterwards.
void back_to_step1(Program& program);

}  // namespace tarvik
