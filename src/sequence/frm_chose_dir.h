#pragma once
// The folder window: the start-kit folder in the trace-element mode, the
// batch start in the U-Pb mode. So far the window itself; its folder lists
// and buttons come with the sequence subsystem.

#include "forms/form.h"

namespace tarvik {

class frm_ChoseDir : public Form {
public:
    explicit frm_ChoseDir(Program& program);
};

}  // namespace tarvik
