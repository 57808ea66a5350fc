// "Append SUMMARY file" of the U-Pb Step 2 window on a real display under
// openbox while another program holds the summary file: the window keeps
// painting and stays open when the window manager asks it to close, the
// wait's window shows framed over it and its Cancel ends the append with
// the export's message and nothing written; the window manager activates
// another window and the window again, sizes it and maximises it, and the
// window is laid out once the append has written, for its size then; a
// window activated during the wait is the program's active one after it.
// Browse... of the same window on an export that another program is still
// writing: a maximise given during the load's wait opens the next window
// maximised. Runs in the process that UnderAWindowManager starts on its
// display.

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
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "common/upb_data_road.h"
#include "core/base/file_io.h"
#include "core/base/lock_file.h"
#include "core/exports/results_text.h"
#include "core/support/deadline.h"
#include "core/support/skip_unless_ci.h"
#include "core/support/writer_process.h"
#include "forms/qt_ui.h"
#include "forms/twips.h"
#include "setup/frm_help1.h"
#include "timesel/upb_window_fixture.h"
#include "window_manager/server_windows.h"
#include "window_manager/test_desktop.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;

xcb_connection_t* x_connection() { return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection(); }

xcb_atom_t atom(const char* name) {
    xcb_connection_t* connection = x_connection();
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return found;
}

// What a pager or a task bar asks of the window manager for `window`, from
// an X connection of its own: a message of `type` to the root window, its
// source a pager (2), which openbox obeys as it obeys the user.
void ask_window_manager(const QWidget& window, const char* type, std::array<std::uint32_t, 5> data) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    ASSERT_EQ(xcb_connection_has_error(connection), 0) << "no connection to the display";
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window.winId());
    message.type = atom(type);
    std::copy(data.begin(), data.end(), message.data.data32);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    // The server has taken the request before the connection ends.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    xcb_disconnect(connection);
}

constexpr std::uint32_t kFromAPager = 2;

void activate_by_window_manager(const QWidget& window) {
    ask_window_manager(window, "_NET_ACTIVE_WINDOW", {kFromAPager, XCB_CURRENT_TIME, 0, 0, 0});
}

// The client made `width` x `height` pixels, as the user's drag of the window's corner does.
void size_by_window_manager(const QWidget& window, int width, int height) {
    constexpr std::uint32_t kWidthAndHeight = (1u << 10) | (1u << 11);
    ask_window_manager(window, "_NET_MOVERESIZE_WINDOW",
                       {kWidthAndHeight | (kFromAPager << 12), 0, 0, static_cast<std::uint32_t>(width),
                        static_cast<std::uint32_t>(height)});
}

void maximise_by_window_manager(const QWidget& window) {
    constexpr std::uint32_t kAdd = 1;
    ask_window_manager(
        window, "_NET_WM_STATE",
        {kAdd, atom("_NET_WM_STATE_MAXIMIZED_VERT"), atom("_NET_WM_STATE_MAXIMIZED_HORZ"), kFromAPager, 0});
}

// The window manager asks `window` to close, as its close button does.
void close_by_window_manager(const QWidget& window) {
    xcb_connection_t* connection = x_connection();
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window.winId());
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, message.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    // The server has sent the message back before anything the test does next.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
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

    // The help window shown, then Step 2 on the real 91500 export in
    // `data`, marked, in front of it and active.
    frm2_UP& open_in_front_of_the_help_window(const fs::path& data) {
        frm2_UP& w = open_marked_91500_in(data);
        frmHelp1& help = forms.get<frmHelp1>();
        help.show();
        settle();
        w.show();
        settle();
        wait_until_exposed(*w.window_widget());
        wait_until_exposed(*help.window_widget());
        // The window manager activates the help window as it shows it, and
        // Step 2 after, each in its own time: until Step 2 is the active one.
        testing::wait_until([&] { return QApplication::activeWindow() == w.window_widget(); });
        return w;
    }

    // "Append SUMMARY file" of `w` through the desktop while another program
    // holds the summary by `held`: from `from` on, it lets the file go once
    // `ready` holds, or after 20 s; `at_release` sees the program just before.
    void append_while_held(frm2_UP& w, int held, std::chrono::milliseconds from, const std::function<bool()>& ready,
                           const std::function<void()>& at_release) {
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        QTimer done;
        QObject::connect(&done, &QTimer::timeout, [&] {
            if (!ready() && std::chrono::steady_clock::now() < give_up) return;
            done.stop();
            at_release();
            ::close(held);
        });
        QTimer::singleShot(from, &done, [&done] { done.start(100); });
        QtUi desktop;
        QWidget* window = w.window_widget();
        desktop.set_owner([window] { return window; });
        Results_Button_Click(*store, desktop, ResultsButton::Append, {w.lblOM.caption(), store->OL_Factor});
    }

    // Another program holds `file`, as its lock file tells, until the
    // descriptor returned is closed; -1 where it could not take it.
    static int hold(const fs::path& file) {
        const int held = ::open(lock_file_of(file).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (held >= 0 && ::flock(held, LOCK_EX) == 0) return held;
        if (held >= 0) ::close(held);
        return -1;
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
    const int held = hold(summary);
    ASSERT_GE(held, 0);

    // A caption that appears during the wait, over the window's plot.
    const QPointer<QLabel> caption = new QLabel(QStringLiteral("Painted during the wait"), window);
    caption->setAutoFillBackground(true);
    caption->adjustSize();
    caption->move(w.pict1.widget()->mapTo(window, QPoint(20, 20)));
    // The screen is read once it shows the caption as the caption paints
    // itself, or after 10 s; the window manager then asks the window to close.
    QImage before, during;
    bool close_asked = false;
    std::chrono::steady_clock::time_point give_up;
    QTimer painted;
    QObject::connect(&painted, &QTimer::timeout, [&] {
        const QImage now = on_screen(*caption);
        if (now != caption->grab().toImage() && std::chrono::steady_clock::now() < give_up) return;
        painted.stop();
        during = now;
        close_by_window_manager(*window);
        close_asked = true;
    });
    QTimer::singleShot(300, [&] {
        before = on_screen(*caption);
        caption->show();
        give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        painted.start(100);
    });

    // Once the window manager has asked the window to close, the user looks
    // at the wait's window, presses Cancel, and then OK on the export's message.
    std::string wait_text, message_text;
    QTimer boxes;
    QObject::connect(&boxes, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !close_asked) return;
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

// The help window open beside Step 2; during the wait the window manager
// activates the help window and Step 2 again, makes Step 2 wider and then
// maximises it. Step 2 hears of none of it while its append runs: the
// append keeps its state and the window its layout. Once the append has
// written, the window is laid out for the maximised size it has then.
TEST_F(FramedHeldFileWait, ActivationAndSizesGivenDuringTheWaitReachTheWindowOnceTheAppendHasWritten) {
    const testing::Deadline deadline(std::chrono::seconds(120));
    if (!real_exports_here()) TARVIK_SKIP_UNLESS_CI("the real exports are not on this host");
    const fs::path data = folder_ / "data";
    frm2_UP& w = open_in_front_of_the_help_window(data);
    frmHelp1& help = forms.get<frmHelp1>();
    QWidget& window = *w.window_widget();
    const double exit_left = w.cmdExit.left();
    const double plot_width = w.pict1.width();

    const fs::path summary = data / kSummaryFile;
    const int held = hold(summary);
    ASSERT_GE(held, 0);

    QTimer::singleShot(200, [&] { activate_by_window_manager(*help.window_widget()); });
    QTimer::singleShot(500, [&] { activate_by_window_manager(window); });
    QTimer::singleShot(800, [&] { size_by_window_manager(window, window.width() + 150, window.height()); });
    QTimer::singleShot(1100, [&] { maximise_by_window_manager(window); });
    // Once the window manager has done all that, in its own time, the other
    // program lets the file go.
    bool kept_its_state = false, maximised_during = false;
    double exit_left_during = 0, plot_width_during = 0;
    append_while_held(
        w, held, std::chrono::milliseconds(1400),
        [&] {
            maximised_during = w.window_state() == WindowState::Maximized;
            return maximised_during && QApplication::activeWindow() == &window;
        },
        [&] {
            kept_its_state = store->Copy_Append;
            exit_left_during = w.cmdExit.left();
            plot_width_during = w.pict1.width();
        });
    EXPECT_TRUE(maximised_during) << "the window manager had not maximised the window during the wait";
    EXPECT_TRUE(kept_its_state) << "the window's activation ran in the middle of its append";
    EXPECT_EQ(exit_left_during, exit_left) << "the window was laid out in the middle of its append";
    EXPECT_EQ(plot_width_during, plot_width) << "the window was laid out in the middle of its append";

    settle();
    // Laid out for the whole screen: its width, the frame drawn beside the
    // client at most the design's 60 twips. The sizes held during the wait
    // and the frame's report come one after the other: until the last.
    const auto frame_width = [&] { return std::min(w.width(), w.scale_width() + 60); };
    testing::wait_until([&] {
        return w.window_state() == WindowState::Maximized &&
               to_pixels(frame_width()) == window.screen()->geometry().width() &&
               w.cmdExit.left() == frame_width() - 3030 && w.pict1.width() == frame_width() - 3120 - 1935;
    });
    ASSERT_EQ(w.window_state(), WindowState::Maximized);
    const double width = frame_width();
    EXPECT_EQ(w.cmdExit.left(), width - 3030);
    EXPECT_EQ(w.pict1.width(), width - 3120 - 1935);
    EXPECT_EQ(to_pixels(width), window.screen()->geometry().width());

    std::ifstream file(summary, std::ios::binary);
    const std::string written{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const std::string title = store->Export_Title.empty() ? "" : store->Export_Title + "\r\n";
    EXPECT_EQ(written, title + store->Export_Header + "\r\n" + store->Export_Line + "\r\n")
        << "the append wrote other than its title, its heading and its line once";
}

// Step 2 active beside the help window; during the append's wait the window
// manager activates the help window, where the user goes on. The program
// hears of it once the append has written: the help window is then its
// active one.
TEST_F(FramedHeldFileWait, AWindowActivatedDuringTheWaitIsTheActiveOneOnceTheAppendHasWritten) {
    const testing::Deadline deadline(std::chrono::seconds(120));
    if (!real_exports_here()) TARVIK_SKIP_UNLESS_CI("the real exports are not on this host");
    const fs::path data = folder_ / "data";
    frm2_UP& w = open_in_front_of_the_help_window(data);
    const frmHelp1& help = forms.get<frmHelp1>();
    ASSERT_EQ(forms.active_form(), &w);

    const fs::path summary = data / kSummaryFile;
    const int held = hold(summary);
    ASSERT_GE(held, 0);
    QTimer::singleShot(200, [&] { activate_by_window_manager(*help.window_widget()); });
    // Once the window manager has activated the help window, the other program lets the file go.
    bool help_active_during = false;
    const Form* active_during = nullptr;
    append_while_held(
        w, held, std::chrono::milliseconds(300),
        [&] { return help_active_during = QApplication::activeWindow() == help.window_widget(); },
        [&] { active_during = forms.active_form(); });
    ASSERT_TRUE(help_active_during) << "the window manager had not activated the help window during the wait";
    EXPECT_EQ(active_during, &w) << "the help window's activation ran in the middle of the append";
    settle();
    EXPECT_EQ(forms.active_form(), &help) << "the activation held during the wait never reached the help window";
}

// The desktop, but for its open dialog, in which the user chooses `path`.
class DesktopChoosing : public QtUi {
public:
    explicit DesktopChoosing(std::string path) : path_(std::move(path)) {}
    std::string open_file_dialog(const FileDialogRequest&) override { return path_; }

private:
    std::string path_;
};

// Browse... in U-Pb Step 2 chooses the kit's zircon export while another
// program rewrites it, a piece of 4 KiB every 300 ms; the load waits until
// it has stood still, by the desktop's clock, which is the system's. During
// the wait the window manager maximises the window, as its maximise box
// does. The next Step 2, on the export the load took, opens maximised over
// the screen's free area.
TEST_F(FramedHeldFileWait, AWindowMaximisedWhileItsNewFileIsWaitedForOpensTheNextOneMaximised) {
    const testing::Deadline deadline(std::chrono::seconds(120));
    frm2_UP& w = open_upb(zircon());
    QWidget& window = *w.window_widget();
    wait_until_exposed(window);
    ASSERT_NE(w.window_state(), WindowState::Maximized);
    const std::string content = read_file(zircon()).value_or("");
    const std::string chosen = data_file("being-written.csv", content);

    testing::WriterProcess writing(chosen, [&content](testing::PieceWriter& writer) {
        return writer.write(content, 0, content.size(), std::chrono::milliseconds(300));
    });
    QTimer::singleShot(300, [&window] { maximise_by_window_manager(window); });
    bool maximised_during = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] { maximised_during |= w.window_state() == WindowState::Maximized; });
    watch.start(50);

    DesktopChoosing desktop(chosen);
    desktop.set_owner([&window] { return &window; });
    Program on_the_desktop{*store, desktop, forms, windows};
    Browse_Data_File(on_the_desktop, w);
    watch.stop();
    EXPECT_TRUE(writing.finished_well());
    ASSERT_TRUE(maximised_during) << "the window manager had not maximised the window during the wait";
    settle();
    ASSERT_TRUE(forms.is_loaded<frm2_UP>());
    frm2_UP& next = forms.get<frm2_UP>();
    ASSERT_NE(&next, &w) << "Step 2 was not opened anew";
    ASSERT_EQ(next.lblmicsoda.caption(), "  being-written.csv  ");
    // Maximised, and as wide as the free area once the frame's report has
    // come, which may come later.
    const int free_width = next.window_widget()->screen()->availableGeometry().width();
    testing::wait_until(
        [&] { return next.window_state() == WindowState::Maximized && to_pixels(next.width()) == free_width; });
    EXPECT_EQ(store->Resize_State, ResizeState::Maximized);
    ASSERT_EQ(next.window_state(), WindowState::Maximized)
        << "the next Step 2 opened at " << to_pixels(next.width()) << " x " << to_pixels(next.height());
    EXPECT_EQ(to_pixels(next.width()), free_width);
    const std::string screen = std::to_string(next.window_widget()->screen()->geometry().width());
    save_screen_with(*next.window_widget(), "upb-step2-after-a-maximise-during-the-wait-" + screen);
}

}  // namespace
}  // namespace tarvik
