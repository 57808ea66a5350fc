#pragma once
// The file list of a batch, where a new master file is made and an existing
// one looked at. So far the window itself; its list and buttons come with
// the sequence subsystem.

#include "forms/form.h"

namespace tarvik {

class frm_FileList : public Form {
public:
    explicit frm_FileList(Program& program);
};

}  // namespace tarvik
