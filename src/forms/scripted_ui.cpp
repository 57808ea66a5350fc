#include "forms/scripted_ui.h"

#include <array>
#include <thread>

namespace tarvik {

MsgAnswer default_answer(MsgButtons buttons, int default_button) {
    using A = MsgAnswer;
    std::array<A, 3> order{A::Ok, A::Ok, A::Ok};
    switch (buttons) {
        case MsgButtons::Ok: order = {A::Ok, A::Ok, A::Ok}; break;
        case MsgButtons::OkCancel: order = {A::Ok, A::Cancel, A::Cancel}; break;
        case MsgButtons::YesNo: order = {A::Yes, A::No, A::No}; break;
        case MsgButtons::YesNoCancel: order = {A::Yes, A::No, A::Cancel}; break;
        case MsgButtons::RetryCancel: order = {A::Retry, A::Cancel, A::Cancel}; break;
        case MsgButtons::AbortRetryIgnore: order = {A::Abort, A::Retry, A::Ignore}; break;
    }
    const int index = default_button < 1 || default_button > 3 ? 1 : default_button;
    return order[static_cast<std::size_t>(index - 1)];
}

MsgAnswer ScriptedUi::message_box(const MessageRequest& request) {
    if (on_message) on_message(request);
    MsgAnswer answer = default_answer(request.buttons, request.default_button);
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
    }
    messages_.push_back({request, answer});
    return answer;
}

std::string ScriptedUi::next_path(const FileDialogRequest& request) {
    dialogs_.push_back(request);
    if (paths_.empty()) return {};
    std::string path = paths_.front();
    paths_.pop_front();
    return path;
}

std::string ScriptedUi::open_file_dialog(const FileDialogRequest& request) { return next_path(request); }

std::string ScriptedUi::save_file_dialog(const FileDialogRequest& request) { return next_path(request); }

bool ScriptedUi::pause_for_held_file(const HeldFilePause& pause) {
    const std::chrono::steady_clock::time_point now = wait_clock();
    if (!wait_started_) {
        wait_started_ = now;
        held_file_waits_.push_back({pause.file, pause.waits_for, std::nullopt, {}, false});
    }
    HeldFileWait& wait = held_file_waits_.back();
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(now - *wait_started_);
    if (on_held_file_pause) on_held_file_pause(waited);
    if (pause.offer_cancel && !wait.window_shown_at) wait.window_shown_at = waited;
    if (wait.window_shown_at && cancel_at_ && waited >= *cancel_at_) {
        wait.cancelled = true;
        return false;
    }
    if (script_clock_) {
        *script_clock_ += pause.length;
    } else {
        std::this_thread::sleep_for(pause.length);
    }
    return true;
}

void ScriptedUi::held_file_wait_over() {
    if (!wait_started_) return;
    held_file_waits_.back().ended_at =
        std::chrono::duration_cast<std::chrono::milliseconds>(wait_clock() - *wait_started_);
    wait_started_.reset();
}

std::chrono::steady_clock::time_point ScriptedUi::wait_clock() {
    return script_clock_ ? *script_clock_ : std::chrono::steady_clock::now();
}

std::chrono::nanoseconds ScriptedUi::files_clock() { return system_files_clock() + files_ahead_; }

std::vector<std::string> ScriptedUi::message_texts() const {
    std::vector<std::string> texts;
    for (const Shown& shown : messages_) texts.push_back(shown.request.text);
    return texts;
}

}  // namespace tarvik
