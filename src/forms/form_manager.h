#pragma once
// The registry of the program's windows, owned by the application. A form is
// created on its first reference and runs its load handler there; the manager
// keeps track of which form is active, runs the activate handlers, and ends
// the program when its last loaded form is unloaded (a hidden form counts as
// loaded) or at once on Exit.

#include <QObject>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "forms/form.h"
#include "forms/program.h"
#include "forms/window_policy.h"

class QWidget;

namespace tarvik {

class FormManager : public QObject {
public:
    // The navigator opens windows of other steps for the forms; quit ends
    // the application's event loop, where tests pass a recorder.
    FormManager(DataStore& store, Ui& ui, Navigator& navigator, std::function<void()> quit);
    ~FormManager() override;

    Program& program() { return program_; }

    // The loaded form of type T; a form not loaded is created, unshown, and
    // its load handler runs before this returns.
    template <class T>
    T& get() {
        static_assert(std::is_base_of_v<Form, T>);
        if (Form* form = find(typeid(T))) return static_cast<T&>(*form);
        auto form = std::make_unique<T>(program_);
        T& created = *form;
        load(typeid(T), std::move(form));
        return created;
    }
    template <class T>
    bool is_loaded() const {
        return find(typeid(T)) != nullptr;
    }
    int loaded_count() const { return static_cast<int>(forms_.size()); }

    // The form the program last activated; none after the active one closed.
    Form* active_form() const { return active_; }
    // The window that owns message boxes and dialogs.
    QWidget* dialog_owner() const;

    // Unloads `form`, whose work a form of its kind goes on with next: that
    // one opens where this one was, at its size and state.
    void unload_to_bring_back(Form& form);

    // Exit: every window closes at once, no unload handler runs, the program ends.
    void end_program();
    bool ended() const { return ended_; }

private:
    friend class Form;
    friend class FormWindow;

    using Forms = std::map<std::type_index, std::unique_ptr<Form>>;

    Form* find(std::type_index type) const;
    // The loaded form's entry.
    Forms::iterator entry_of(const Form& form);
    bool holds(const Form& form) const;
    void load(std::type_index type, std::unique_ptr<Form> form);

    void show(Form& form);
    void hide(Form& form);
    void unload(Form& form, UnloadMode mode);
    void window_activated(Form& form);

    // Where a form opens on its first showing.
    void place_first_showing(Form& form);
    void activate(Form& form);
    void lose_active(const Form& form);
    void activate_most_recent();
    void retire(Form& form);
    void end_if_nothing_loaded();

    Program program_;
    std::function<void()> quit_;
    Forms forms_;
    // Most recently activated last.
    std::vector<Form*> activation_order_;
    Form* active_ = nullptr;
    // The frame of the active form that last went (hidden or unloaded): the
    // window that replaces it opens on its monitor.
    std::optional<Rect> gone_from_;
    // Where the forms closed to be brought back were, by kind.
    std::map<std::type_index, WindowPlacement> to_bring_back_;
    bool ended_ = false;
};

}  // namespace tarvik
