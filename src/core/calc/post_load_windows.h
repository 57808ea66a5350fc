#pragma once
// What the processing after a data load asks of the windows. The window
// layer implements it; core callers without windows (tests, tools) pass
// NoPostLoadWindows.

namespace tarvik {

class PostLoadWindows {
public:
    virtual ~PostLoadWindows() = default;

    // Shows the Step 1 window modeless, creating it when needed, and brings it to the front.
    virtual void show_settings_window() = 0;

    // The U-Pb Step 2 window, when it is loaded (a new one starts so): clears
    // its two signal canvases, the concordia diagram, the result labels and
    // the interval labels, and disables cmdReject, cmdCopySel, cmdCopyHead,
    // cmdCopy and cmdApp until the intervals are marked again.
    virtual void reset_upb_window() = 0;

    // The U-Pb Step 2 window, when it is loaded: every new file ends an
    // outlier rejection, also one whose intervals it keeps.
    virtual void end_upb_rejection() = 0;
    // The U-Pb Step 2 window, when it is loaded: no refinement result shown
    // for a new file, "Bzzz" offered while both intervals are marked.
    virtual void clear_refinement_display() = 0;
};

class NoPostLoadWindows final : public PostLoadWindows {
public:
    void show_settings_window() override {}
    void reset_upb_window() override {}
    void end_upb_rejection() override {}
    void clear_refinement_display() override {}
};

}  // namespace tarvik
