#include "forms/scripted_ui.h"

#include <array>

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

std::vector<std::string> ScriptedUi::message_texts() const {
    std::vector<std::string> texts;
    for (const Shown& shown : messages_) texts.push_back(shown.request.text);
    return texts;
}

}  // namespace tarvik
