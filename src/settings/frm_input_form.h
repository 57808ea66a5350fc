#pragma once
// The import-filter dialog "Customize Import". So far the window itself; its
// controls come with the settings dialogs.

#include "forms/form.h"

namespace tarvik {

class frm_InputForm : public Form {
public:
    explicit frm_InputForm(Program& program);
};

}  // namespace tarvik
