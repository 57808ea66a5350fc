#pragma once
// What the core asks of the desktop: message boxes, file dialogs, the
// clipboard, the desktop's default viewer, the busy pointer, the clocks and
// the wait for a file that another program holds or is writing.
// Plain C++ so that the calculations and readers stay free of the window
// toolkit; the window layer supplies a Qt implementation and a scripted one
// for tests.

#include <chrono>
#include <string>

#include "core/base/local_time.h"
#include "core/base/stamp_clocks.h"

namespace tarvik {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgAnswer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

struct MessageRequest {
    std::string text;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    std::string title;       // empty shows the program's name
    int default_button = 1;  // 1..3, counted from the left
};

// What a wait for a file waits for: another program's lock on it, the
// file to stand still, or the tick of its file system's times to pass
// before a write-back compares its bytes (file_version.h).
enum class HeldFileWaitFor { Lock, StandStill, Tick };

// One pause of a write that waits for a file that another program holds,
// or of a load that waits for a file that another program is writing to
// stand still.
struct HeldFilePause {
    std::string file;                  // the file waited for
    std::chrono::milliseconds length;  // until the next try
    bool offer_cancel = false;         // the wait has lasted a few seconds
    HeldFileWaitFor waits_for = HeldFileWaitFor::Lock;
};

struct FileDialogRequest {
    std::string title;
    std::string filter;        // "description|pattern|description|pattern"
    int filter_index = 1;      // 1-based pair preselected
    std::string start_folder;
    std::string file_name;     // proposed name
};

class Ui {
public:
    virtual ~Ui() = default;

    virtual MsgAnswer message_box(const MessageRequest& request) = 0;
    // Both return the chosen path, or the empty text when cancelled.
    virtual std::string open_file_dialog(const FileDialogRequest& request) = 0;
    virtual std::string save_file_dialog(const FileDialogRequest& request) = 0;

    virtual void clipboard_clear() = 0;
    virtual void clipboard_set_text(const std::string& text) = 0;
    virtual std::string clipboard_text() = 0;

    // A document path or a web address, opened with the desktop's viewer.
    virtual void open_document(const std::string& path_or_url) = 0;

    // The clock that dates reports and exports; tests set their own.
    virtual LocalTime local_time() { return read_local_clock(); }

    // The busy pointer over the whole program while `busy`.
    virtual void show_busy(bool busy) = 0;

    // Lets a pause of a wait for a held file pass with the windows painted
    // but deaf to the user, so that no second load or append starts and no
    // window closes meanwhile; where `offer_cancel`, a small
    // application-modal window names the file and offers Cancel, the one
    // thing the user may press. False once the user has cancelled.
    virtual bool pause_for_held_file(const HeldFilePause& pause) = 0;
    // The wait for a held file has ended: its window, if shown, goes.
    virtual void held_file_wait_over() = 0;
    // The clock that times such a wait; the scripted one moves on with its pauses.
    virtual std::chrono::steady_clock::time_point wait_clock() { return std::chrono::steady_clock::now(); }
    // The clock that files' times are held against, from the epoch: the
    // system's; the scripted one may run ahead of it.
    virtual std::chrono::nanoseconds files_clock() { return system_files_clock(); }

    // What the program has learnt of the clocks that stamp its files.
    StampClocks& stamp_clocks() { return stamp_clocks_; }

private:
    StampClocks stamp_clocks_;
};

// The program's title, shown where a message box has none of its own.
inline constexpr const char* kProgramTitle = "TARVIK";

// The common case: a message with an OK button and an exclamation icon.
inline void show_warning(Ui& ui, const std::string& text, const std::string& title = {}) {
    ui.message_box({text, MsgButtons::Ok, MsgIcon::Exclamation, title, 1});
}

}  // namespace tarvik
