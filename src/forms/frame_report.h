#pragma once
// The frame a desktop draws around a top-level window, as the desktop
// reports it, and word when that report may have changed.
//
// On X a window manager that reports frames sets them on the window some time
// after it has taken the window over, and anew when the frame changes (its
// theme, or a window manager that starts after the window was shown); until
// then the frame is not known. Qt's own answer meanwhile is read from the
// window tree while the window manager is still building its frame, which
// gives any size at all. Without a window manager a window has no frame.
// Other platforms give what Qt reports.

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

namespace tarvik {

// The frame of the native window of `window`, which exists; nothing while a
// window manager that reports frames has not reported this window's.
std::optional<QMargins> reported_frame(const QWidget& window);

// Runs `changed` whenever the desktop may have reported a new frame for
// `window`: on X, when the window manager sets the window's frame, and when
// it takes the window into a frame or gives it back to the screen.
class FrameWatch : public QAbstractNativeEventFilter {
public:
    FrameWatch(const QWidget& window, std::function<void()> changed);
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

private:
    const QWidget& window_;
    std::function<void()> changed_;
    std::uint32_t frame_atom_ = 0;
};

}  // namespace tarvik
