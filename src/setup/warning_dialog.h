#pragma once
// A dialog between Step 1 and Step 2 that the user can leave only by going
// on or going back. Its close box goes back, so that closing the program's
// only window does not end the run without a word.

#include "forms/form.h"

namespace tarvik {

class WarningDialog : public Form {
protected:
    using Form::Form;

    // Back to Step 1; the dialog unloads itself afterwards.
    virtual void back() = 0;

    void Form_QueryUnload(UnloadMode mode) override {
        if (mode == UnloadMode::UserClose) back();
    }
};

}  // namespace tarvik
