#pragma once
// While a write waits for a file that another program holds, or a load for
// one that another program is writing, the windows still paint and the
// window manager still activates, sizes, maximises and restores them; their
// forms must not hear of it in the middle of the write or load, whose own
// handler is still running. While an object of this class lives,
// each form window keeps such changes to itself; once the object is
// deleted, each window that changed lays its form out once for its size and
// state at that moment, and the window active then is activated, where the
// activation moved meanwhile. A form that the handler unloads hears of its
// window's change as it goes (FormWindow::report_held_size_before_unload), so
// that what it remembers of it, as a Step 2 window whether it is maximised,
// holds for the window that the handler opens next.
//
// Deleted through deleteLater() from that handler, it goes when the
// event loop is back where that handler was called: after the handler, and
// not inside a message box that the handler shows.

#include <QObject>

namespace tarvik {

class WindowReportsHeld : public QObject {
public:
    WindowReportsHeld();
    ~WindowReportsHeld() override;
    WindowReportsHeld(const WindowReportsHeld&) = delete;
    WindowReportsHeld& operator=(const WindowReportsHeld&) = delete;

    // Whether any such object lives.
    static bool holding();
    // A window was activated while held.
    static void note_activation();
};

}  // namespace tarvik
