#pragma once
// Next Step of both Step 2 windows: the marked intervals checked, the blank
// computed from its interval, a noisy blank (only one just computed from
// this file's data) offered for a blank file, the selection kept as the
// guide of the next file, and Step 3 opened.

namespace tarvik {

class Form;
class PictureBox;
struct Program;

// `window` is the Step 2 window with its signal plot `pict1` and its lower
// plot `pict2`; it is unloaded when the road leaves it.
void Step2_Next(Program& program, Form& window, PictureBox& pict1, PictureBox& pict2);

}  // namespace tarvik
