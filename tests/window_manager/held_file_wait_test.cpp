// "Append SUMMARY file" of the U-Pb Step 2 window on a real display under
// openbox while another program holds the summary file: the window keeps
// painting and stays open when the window manager asks it to close, the
// wait's window shows framed over it and its Cancel ends the append with
// the export's message and nothing written. Runs in the process that
// UnderAWindowManager starts on its display.

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/base/lock_file.h"
#include "core/exports/results_text.h"
#include "core/support/deadline.h"
#include "core/support/skip_unless_ci.h"
#include "forms/qt_ui.h"
#include "timesel/upb_window_fixture.h"
#include "window_manager/test_desktop.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;

// The window manager asks `window` to close, as its close button does.
void close_by_window_manager(const QWidget& window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11->connection();
    const auto atom = [connection](const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return found;
    };
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window.winId());
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, message.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

// What the X server shows of `widget`, which only the program's painting puts there.
// Read from the window's own X window: where a window manager still moves
// the frame, the root's coordinates of the widget may lag behind.
QImage on_screen(const QWidget& widget) {
    const QWidget& window = *widget.window();
    const QPoint at = widget.mapTo(&window, QPoint(0, 0));
    return widget.screen()->grabWindow(window.winId(), at.x(), at.y(), widget.width(), widget.height()).toImage();
}

class FramedHeldFileWait : public testing::UPbWindowTest {
protected:
    void SetUp() override {
        if (!testing::on_a_window_manager()) GTEST_SKIP() << "runs on the display that UnderAWindowManager starts";
        // What the screen shows is read back from the X server, as openbox lets it
        // show; the tests' scripted window manager and a bare display are for sizes.
        if (!testing::window_manager().starts_with("openbox")) GTEST_SKIP() << "runs under openbox";
    }
};

TEST_F(FramedHeldFileWait, TheWindowPaintsAndStaysOpenWhileTheAppendWaitsAndItsWindowCancelsIt) {
    const testing::Deadline deadline(std::chrono::seconds(120));
    if (!real_exports_here()) TARVIK_SKIP_UNLESS_CI("the real exports are not on this host");
    const fs::path data = folder_ / "data";
    frm2_UP& w = open_marked_91500_in(data);
    ASSERT_TRUE(w.cmdApp.enabled());
    // Gone, where the window manager's close reaches the window.
    const QPointer<QWidget> window = w.window_widget();
    wait_until_exposed(*window);

    const fs::path summary = data / kSummaryFile;
    const int held = ::open(lock_file_of(summary).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    // A caption that appears during the wait, over the window's plot.
    const QPointer<QLabel> caption = new QLabel(QStringLiteral("Painted during the wait"), window);
    caption->setAutoFillBackground(true);
    caption->adjustSize();
    caption->move(w.pict1.widget()->mapTo(window, QPoint(20, 20)));
    QImage before, during;
    QTimer::singleShot(300, [&] {
        before = on_screen(*caption);
        caption->show();
    });
    QTimer::singleShot(1300, [&] {
        during = on_screen(*caption);
        close_by_window_manager(*window);
    });

    // The user looks at the wait's window, presses Cancel, and then OK on the export's message.
    std::string wait_text, message_text;
    QTimer boxes;
    QObject::connect(&boxes, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        const std::string width = std::to_string(box->screen()->geometry().width());
        if (QAbstractButton* cancel = box->button(QMessageBox::Cancel); cancel && wait_text.empty()) {
            wait_text = box->text().toStdString();
            save_screen_with(*box, "held-file-wait-" + width);
            cancel->click();
        } else if (QAbstractButton* ok = box->button(QMessageBox::Ok); ok && message_text.empty()) {
            message_text = box->text().toStdString();
            save_screen_with(*box, "held-file-cancelled-" + width);
            ok->click();
        }
    });
    boxes.start(100);

    QtUi desktop;
    desktop.set_owner([&window] { return window.get(); });
    Results_Button_Click(*store, desktop, ResultsButton::Append, {w.lblOM.caption(), store->OL_Factor});
    boxes.stop();
    ::close(held);
    settle();
    ASSERT_TRUE(window && window->isVisible()) << "the window manager's close during the wait closed the window";

    EXPECT_NE(before, during) << "the caption shown during the wait was not painted";
    EXPECT_EQ(during, caption->grab().toImage()) << "the screen shows the caption otherwise than it paints";
    EXPECT_EQ(wait_text, "Another program holds the file\n" + summary.string() +
                             "\n\nThe append waits for it, at most 30 seconds.\nCancel ends the append with nothing "
                             "written.");
    EXPECT_EQ(message_text, "Error occurred while trying to save file: " + summary.string() + "\n\n" +
                                summary.string() +
                                ": another program holds the file, and the wait for it was cancelled.");
    EXPECT_FALSE(fs::exists(summary));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace tarvik
