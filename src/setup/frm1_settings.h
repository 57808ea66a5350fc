#pragma once
// Step 1: the window every run starts in and every step returns to.

#include "forms/form.h"

namespace tarvik {

class frm1_Settings : public Form {
public:
    explicit frm1_Settings(Program& program);
};

}  // namespace tarvik
