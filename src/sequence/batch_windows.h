#pragma once
// The windows that follow a batch file's load from the file list or the
// directory window.

#include "core/sequence/sequence_load.h"

namespace tarvik {

class Form;
struct Program;

// A file that loaded goes on to the missing-isotope window, the Hg-isotope
// choice or the U-Pb window, and `caller` closes. Without a file, or after
// a failed load (its message shown), `caller` stays open and nothing else
// is shown: the slots of a former file must not reach the U-Pb window.
void go_on_with_batch_file(Program& program, Form& caller, SequenceLoad outcome);

}  // namespace tarvik
