#pragma once
// The frame a desktop draws around a top-level window, as the desktop
// reports it; where the window is shown on the screen; and word when that
// report or the window's place may have changed.
//
// On X a window manager that reports frames sets them on the window some time
// after it has taken the window over, and anew when the frame changes (its
// theme, or a window manager that starts after the window was shown); until
// then the frame is not known. A report counts only while the window manager
// that gave it runs: one that has ended or been replaced leaves its last
// report on the window. Qt's own answer is read from the window tree while
// the window manager is still building its frame, which gives any size at
// all, or from such a report left behind. Without a window manager a window
// has no frame. Other platforms give what Qt reports.

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <cstdint>
#include <functional>
#include <optional>

#include "forms/window_policy.h"

class QWidget;

namespace tarvik {

// Watches the native window of `window`, which exists, and runs `changed`
// whenever the desktop may have reported a new frame for it or moved it: on
// X, when the window manager sets the window's frame, takes the window into
// a frame or gives it back to the screen, moves or sizes it, and when a
// window manager starts or gives way to another.
class FrameWatch : public QAbstractNativeEventFilter {
public:
    FrameWatch(const QWidget& window, std::function<void()> changed);
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

    // The frame as the running window manager reports it; nothing while one
    // that reports frames has not reported this window's.
    std::optional<FrameReport> frame();
    // The client's top left on the screen as the desktop holds it now;
    // nothing while the window is not shown there. On X it is asked of the
    // X server: Qt's own position may still be one the window manager has
    // passed through while framing the window.
    std::optional<Point> shown_at() const;

private:
    const QWidget& window_;
    std::function<void()> changed_;
    // The window manager that gave the window its frame report, by its check
    // window; none before a report, and after a window manager starts.
    std::uint32_t reporter_ = 0;
    // Its last report.
    std::optional<QMargins> reported_;
};

}  // namespace tarvik
