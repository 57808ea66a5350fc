#include "forms/form_manager.h"

#include <QApplication>
#include <algorithm>

#include "forms/form_window.h"
#include "forms/strip_painting_style.h"

namespace tarvik {

namespace {

// An unloaded form waits here until the event loop is back where it was
// unloaded, so that handlers still running on it (or showing a message box
// after unloading it) keep a live object.
class RetiredForm : public QObject {
public:
    RetiredForm(QObject* parent, std::unique_ptr<Form> form) : QObject(parent), form_(std::move(form)) {}

private:
    std::unique_ptr<Form> form_;
};

}  // namespace

FormManager::FormManager(DataStore& store, Ui& ui, Navigator& navigator, std::function<void()> quit)
    : program_{store, ui, *this, navigator}, quit_(std::move(quit)) {}

FormManager::~FormManager() {
    // The forms go without their unload handlers, as at the end of the program.
    ended_ = true;
    active_ = nullptr;
    forms_.clear();
}

QWidget* FormManager::dialog_owner() const { return active_ ? active_->window_widget() : QApplication::activeWindow(); }

Form* FormManager::find(std::type_index type) const {
    const auto it = forms_.find(type);
    return it == forms_.end() ? nullptr : it->second.get();
}

FormManager::Forms::iterator FormManager::entry_of(const Form& form) {
    return std::find_if(forms_.begin(), forms_.end(), [&](const auto& entry) { return entry.second.get() == &form; });
}

bool FormManager::holds(const Form& form) const {
    return std::any_of(forms_.begin(), forms_.end(), [&](const auto& entry) { return entry.second.get() == &form; });
}

void FormManager::load(std::type_index type, std::unique_ptr<Form> form) {
    // Set with the first form, not with the manager: a manager may be made
    // before the application, which then has no style to wrap, and Qt would
    // give the proxy a fallback style instead of the platform's own.
    use_strip_painting_style();
    Form& loaded = *form;
    forms_.emplace(type, std::move(form));
    loaded.Form_Load();
}

void FormManager::show(Form& form) {
    if (!holds(form)) return;
    if (form.window_->isVisible()) {
        form.window_->raise();
    } else {
        // Showing runs the resize handler, which may unload the form.
        if (!form.shown_once_) place_first_showing(form);
        form.shown_once_ = true;
        form.window_->show();
        if (!holds(form)) return;
    }
    form.window_->activateWindow();
    activate(form);
}

// A window opens on the screen of the window it comes from, or of the one it
// replaces where that has gone; one that goes on with the work of a window
// closed for it, where that one was.
void FormManager::place_first_showing(Form& form) {
    const auto kind = entry_of(form);
    const auto kept = to_bring_back_.find(kind->first);
    if (kept != to_bring_back_.end()) {
        const WindowPlacement before = kept->second;
        to_bring_back_.erase(kept);
        form.window_->place_where(before);
        if (before.state == WindowShowState::Maximised) form.set_window_state(WindowState::Maximized);
        return;
    }
    std::optional<Rect> origin = gone_from_;
    if (active_ && active_->window_->isVisible()) origin = active_->window_->frame_on_screen();
    form.window_->place_on_screen(origin);
}

void FormManager::unload_to_bring_back(Form& form) {
    if (!holds(form)) return;
    const auto kind = entry_of(form);
    if (form.window_->isVisible()) to_bring_back_[kind->first] = form.window_->placement();
    unload(form, UnloadMode::Code);
}

void FormManager::hide(Form& form) {
    form.window_->hide();
    lose_active(form);
}

void FormManager::unload(Form& form, UnloadMode mode) {
    if (!holds(form) || form.unloading_) return;
    form.unloading_ = true;
    // A change of size or state held back from the form during a wait, as
    // a maximise that the next Step 2 window opens with, reaches it first.
    form.window_->report_held_size_before_unload();
    form.Form_QueryUnload(mode);
    form.Form_Unload();
    retire(form);
}

void FormManager::window_activated(Form& form) {
    // A message box closing or the return from another program gives the
    // activation back to the form that had it: no handler runs then.
    if (ended_ || active_ == &form || !holds(form) || !form.window_->isVisible()) return;
    activate(form);
}

void FormManager::activate(Form& form) {
    if (active_ == &form) return;
    active_ = &form;
    std::erase(activation_order_, &form);
    activation_order_.push_back(&form);
    form.Form_Activate();
}

void FormManager::lose_active(const Form& form) {
    if (active_ != &form) return;
    active_ = nullptr;
    gone_from_ = form.window_->frame_on_screen();
    // The activation passes to the program's most recent other window, unless
    // the running handler shows one itself.
    QMetaObject::invokeMethod(
        this, [this] { activate_most_recent(); }, Qt::QueuedConnection);
}

void FormManager::activate_most_recent() {
    if (active_ || ended_) return;
    for (auto it = activation_order_.rbegin(); it != activation_order_.rend(); ++it) {
        if ((*it)->visible()) {
            show(**it);
            return;
        }
    }
}

void FormManager::retire(Form& form) {
    const auto it = entry_of(form);
    std::unique_ptr<Form> owned = std::move(it->second);
    forms_.erase(it);
    std::erase(activation_order_, &form);
    form.window_->hide();
    lose_active(form);
    auto* retired = new RetiredForm(this, std::move(owned));
    connect(retired, &QObject::destroyed, this, [this] { end_if_nothing_loaded(); });
    retired->deleteLater();
}

void FormManager::end_if_nothing_loaded() {
    if (!forms_.empty() || ended_) return;
    ended_ = true;
    quit_();
}

void FormManager::end_program() {
    if (ended_) return;
    ended_ = true;
    active_ = nullptr;
    while (!forms_.empty()) retire(*forms_.begin()->second);
    quit_();
}

}  // namespace tarvik
