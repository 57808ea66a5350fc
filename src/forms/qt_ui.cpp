#include "forms/qt_ui.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <vector>

#include "forms/dialog_text.h"
#include "forms/scripted_ui.h"
#include "forms/user_input_ignored.h"

namespace tarvik {

namespace {

QMessageBox::StandardButton standard_button(MsgAnswer answer) {
    switch (answer) {
        case MsgAnswer::Ok: return QMessageBox::Ok;
        case MsgAnswer::Cancel: return QMessageBox::Cancel;
        case MsgAnswer::Yes: return QMessageBox::Yes;
        case MsgAnswer::No: return QMessageBox::No;
        case MsgAnswer::Retry: return QMessageBox::Retry;
        case MsgAnswer::Abort: return QMessageBox::Abort;
        case MsgAnswer::Ignore: return QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon qt_icon(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::None: return QMessageBox::NoIcon;
        case MsgIcon::Critical: return QMessageBox::Critical;
        case MsgIcon::Question: return QMessageBox::Question;
        case MsgIcon::Exclamation: return QMessageBox::Warning;
        case MsgIcon::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// The buttons of a box from the left, as the answers they give.
std::vector<MsgAnswer> button_answers(MsgButtons buttons) {
    std::vector<MsgAnswer> answers;
    for (int position = 1; position <= 3; ++position) {
        const MsgAnswer answer = default_answer(buttons, position);
        if (answers.empty() || answers.back() != answer) answers.push_back(answer);
    }
    return answers;
}

QString title_or_program(const std::string& title) {
    return QString::fromStdString(title.empty() ? std::string(kProgramTitle) : title);
}

// A window of the program stands on the screen: the busy pointer over it
// shows a wait. At the start none does yet.
bool any_window_shown() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget* window) { return window->isVisible(); });
}

bool is_web_address(const QString& text) {
    return text.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
           text.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) ||
           text.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive);
}

}  // namespace

QWidget* QtUi::owner() const { return owner_ ? owner_() : QApplication::activeWindow(); }

MsgAnswer QtUi::message_box(const MessageRequest& request) {
    QMessageBox box(qt_icon(request.icon), title_or_program(request.title), display_text(request.text),
                    QMessageBox::NoButton, owner());
    box.setTextFormat(Qt::PlainText);
    QMessageBox::StandardButtons buttons;
    for (MsgAnswer answer : button_answers(request.buttons)) buttons |= standard_button(answer);
    box.setStandardButtons(buttons);
    box.setDefaultButton(standard_button(default_answer(request.buttons, request.default_button)));
    const int clicked = box.exec();
    for (MsgAnswer answer : button_answers(request.buttons)) {
        if (clicked == standard_button(answer)) return answer;
    }
    // Closed without a button: the box's escape answer.
    return button_answers(request.buttons).back();
}

std::string QtUi::file_dialog(const FileDialogRequest& request, bool save) {
    QFileDialog dialog(owner(), QString::fromStdString(request.title), QString::fromStdString(request.start_folder));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The program asks before it overwrites a file, so the dialog does not.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // The descriptions already show their patterns.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    const QStringList filters = name_filters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        const qsizetype chosen = request.filter_index - 1;
        dialog.selectNameFilter(filters.value(chosen >= 0 && chosen < filters.size() ? chosen : 0));
    }
    if (!request.file_name.empty()) dialog.selectFile(QString::fromStdString(request.file_name));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst().toStdString();
}

std::string QtUi::open_file_dialog(const FileDialogRequest& request) { return file_dialog(request, false); }

std::string QtUi::save_file_dialog(const FileDialogRequest& request) { return file_dialog(request, true); }

void QtUi::clipboard_clear() { QGuiApplication::clipboard()->clear(); }

void QtUi::clipboard_set_text(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

std::string QtUi::clipboard_text() { return QGuiApplication::clipboard()->text().toStdString(); }

void QtUi::open_document(const std::string& path_or_url) {
    const QString target = QString::fromStdString(path_or_url);
    QDesktopServices::openUrl(is_web_address(target) ? QUrl(target) : QUrl::fromLocalFile(target));
}

void QtUi::show_busy(bool busy) {
    if (busy) {
        if (!busy_) busy_.emplace();
    } else {
        busy_.reset();
    }
}

bool QtUi::pause_for_held_file(const HeldFilePause& pause) {
    // The handler of the write or load is still running: its windows'
    // activation, sizes and states reach the forms once it has returned.
    if (!held_reports_) held_reports_ = std::make_unique<WindowReportsHeld>();
    if ((pause.offer_cancel || (pause.waits_for == HeldFileWaitFor::StandStill && !any_window_shown())) &&
        !held_file_window_)
        held_file_window_.emplace(pause.file, pause.waits_for, owner());
    QWidget* const window = held_file_window_ ? &held_file_window_->box() : nullptr;
    // The windows paint, but a click would start a second append or close a
    // window in the middle of this one: only the wait's own window, once
    // shown, takes the user's input.
    const UserInputIgnored ignored(window);
    QEventLoop loop;
    QTimer::singleShot(pause.length, &loop, &QEventLoop::quit);
    if (window) QObject::connect(&held_file_window_->box(), &QDialog::finished, &loop, &QEventLoop::quit);
    loop.exec();
    return !(held_file_window_ && held_file_window_->cancelled());
}

void QtUi::held_file_wait_over() {
    held_file_window_.reset();
    if (held_reports_) held_reports_.release()->deleteLater();
}

}  // namespace tarvik
