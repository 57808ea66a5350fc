#pragma once
// The defaults dialog of the U-Pb mode. So far the window itself; its
// controls come with the settings dialogs.

#include "forms/form.h"

namespace tarvik {

class frm_SetUP : public Form {
public:
    explicit frm_SetUP(Program& program);
};

}  // namespace tarvik
