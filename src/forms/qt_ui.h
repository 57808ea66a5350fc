#pragma once
// The desktop services of the program through Qt: message boxes, open and
// save dialogs, the clipboard, the desktop's viewer for documents and web
// addresses, the busy pointer and the wait for a file that another program
// holds.

#include <functional>
#include <memory>
#include <optional>

#include "core/base/ui.h"
#include "forms/busy_pointer.h"
#include "forms/held_file_window.h"
#include "forms/window_reports_held.h"

class QWidget;

namespace tarvik {

class QtUi : public Ui {
public:
    // The window that owns message boxes and dialogs: the program's active one.
    void set_owner(std::function<QWidget*()> owner) { owner_ = std::move(owner); }

    MsgAnswer message_box(const MessageRequest& request) override;
    std::string open_file_dialog(const FileDialogRequest& request) override;
    std::string save_file_dialog(const FileDialogRequest& request) override;
    void clipboard_clear() override;
    void clipboard_set_text(const std::string& text) override;
    std::string clipboard_text() override;
    void open_document(const std::string& path_or_url) override;
    void show_busy(bool busy) override;
    bool pause_for_held_file(const HeldFilePause& pause) override;
    void held_file_wait_over() override;

private:
    QWidget* owner() const;
    std::string file_dialog(const FileDialogRequest& request, bool save);

    std::function<QWidget*()> owner_;
    std::optional<BusyPointer> busy_;
    std::optional<HeldFileWindow> held_file_window_;
    // From the first pause of a wait until the handler that waits has returned.
    std::unique_ptr<WindowReportsHeld> held_reports_;
};

}  // namespace tarvik
