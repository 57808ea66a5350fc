#pragma once
// A Ui for tests: answers and dialog paths come from queues, and every
// message, dialog and opened document is kept in a transcript. Plain C++,
// so tests of the core use it without the window toolkit.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/base/ui.h"

namespace tarvik {

class ScriptedUi : public Ui {
public:
    struct Shown {
        MessageRequest request;
        MsgAnswer answer;
    };

    // Answers for the next message boxes; without one a box takes its default button.
    void queue_answer(MsgAnswer answer) { answers_.push_back(answer); }
    // Paths for the next open or save dialogs; "" is a cancel.
    void queue_path(std::string path) { paths_.push_back(std::move(path)); }

    MsgAnswer message_box(const MessageRequest& request) override;
    std::string open_file_dialog(const FileDialogRequest& request) override;
    std::string save_file_dialog(const FileDialogRequest& request) override;
    void clipboard_clear() override { clipboard_.clear(); }
    void clipboard_set_text(const std::string& text) override { clipboard_ = text; }
    std::string clipboard_text() override { return clipboard_; }
    void open_document(const std::string& path_or_url) override { opened_.push_back(path_or_url); }
    // The desktop's clock until a time is set.
    LocalTime local_time() override { return time_.value_or(read_local_clock()); }
    void set_local_time(const LocalTime& time) { time_ = time; }
    void show_busy(bool busy) override { busy_shown_.push_back(busy); }

    // A wait for a held file runs by the desktop's clock and sleeps its
    // pauses, as programs contending for a file do, until the script times
    // it: then by a clock of the script's own, which each pause moves on by
    // its length, so that no test waits for it.
    bool pause_for_held_file(const HeldFilePause& pause) override;
    void held_file_wait_over() override;
    std::chrono::steady_clock::time_point wait_clock() override;
    void time_waits_by_script() { script_clock_.emplace(); }
    // The clock that files' times are held against runs kFilesClockAhead
    // ahead of the system's, so that a file that a test has just written has
    // stood still and loads at once; a test of the stand-still wait puts it
    // on the system's clock or where it wants it. The script's clock times
    // waits alone: the files' clock runs on as the system's does.
    static constexpr std::chrono::hours kFilesClockAhead{1};
    std::chrono::nanoseconds files_clock() override;
    void set_files_clock_ahead(std::chrono::nanoseconds ahead) { files_ahead_ = ahead; }
    void files_on_system_clock() { files_ahead_ = std::chrono::nanoseconds(0); }
    // The user presses Cancel once the window of a wait has shown and the
    // wait has lasted `waited`.
    void cancel_held_file_wait_at(std::chrono::milliseconds waited) { cancel_at_ = waited; }
    // Runs at each pause of a wait with the time it has lasted, for tests
    // whose other program lets the file go meanwhile.
    std::function<void(std::chrono::milliseconds waited)> on_held_file_pause;

    // A wait for a held file as the user saw it.
    struct HeldFileWait {
        std::string file;
        HeldFileWaitFor waits_for = HeldFileWaitFor::Lock;
        std::optional<std::chrono::milliseconds> window_shown_at;  // nothing: the window never showed
        std::chrono::milliseconds ended_at{0};                     // when the wait ended
        bool cancelled = false;
    };

    // Runs as each message box is shown, for tests that look at the program's state meanwhile.
    std::function<void(const MessageRequest&)> on_message;

    const std::vector<Shown>& messages() const { return messages_; }
    // Just the texts of the messages shown, in order.
    std::vector<std::string> message_texts() const;
    const std::vector<FileDialogRequest>& dialogs() const { return dialogs_; }
    const std::vector<std::string>& opened_documents() const { return opened_; }
    // Each showing (true) and hiding (false) of the busy pointer, in order.
    const std::vector<bool>& busy_shown() const { return busy_shown_; }
    const std::vector<HeldFileWait>& held_file_waits() const { return held_file_waits_; }
    bool answers_used_up() const { return answers_.empty() && paths_.empty(); }

private:
    std::string next_path(const FileDialogRequest& request);

    std::deque<MsgAnswer> answers_;
    std::deque<std::string> paths_;
    std::vector<Shown> messages_;
    std::vector<FileDialogRequest> dialogs_;
    std::vector<std::string> opened_;
    std::string clipboard_;
    std::optional<LocalTime> time_;
    std::vector<bool> busy_shown_;
    std::optional<std::chrono::steady_clock::time_point> script_clock_;
    std::chrono::nanoseconds files_ahead_ = kFilesClockAhead;
    std::optional<std::chrono::milliseconds> cancel_at_;
    std::vector<HeldFileWait> held_file_waits_;
    std::optional<std::chrono::steady_clock::time_point> wait_started_;  // while a wait runs
};

// The answer of a box's default button.
MsgAnswer default_answer(MsgButtons buttons, int default_button);

}  // namespace tarvik
