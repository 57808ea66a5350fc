#pragma once
// The internal-standard settings dialog of the trace-element mode. So far
// the window and its way back: closing it returns to the window that opened
// it, as Return_Tag says. Its controls come with the settings dialogs.

#include "forms/form.h"

namespace tarvik {

class frm_SetIS : public Form {
public:
    explicit frm_SetIS(Program& program);

protected:
    void Form_Unload() override;
};

}  // namespace tarvik
