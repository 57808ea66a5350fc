#pragma once
// The paste instruction window (frmPaste) that a failed paste brings up;
// implemented by the window layer.

namespace tarvik {

class PasteInstructionWindow {
public:
    virtual ~PasteInstructionWindow() = default;
    // Shows the window modeless.
    virtual void show_paste_instructions() = 0;
};

}  // namespace tarvik
