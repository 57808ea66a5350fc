#pragma once
// A window of the program. A form is created by its first reference through
// the FormManager, which runs its load handler; it is shown modeless, hidden,
// and unloaded, after which a new reference creates a fresh one.
//
// Handlers, overridden by the windows:
// - Form_Load: once, when the form is created, before it is shown.
// - Form_Activate: when the form is shown and whenever the user moves to it
//   from another window of the program; not when a message box closes, and
//   not when the user comes back from another program.
// - Form_Resize: on the first showing and on every later change of size or
//   state, also one that the frame the desktop reports makes (a restored
//   window's frame comes after its size); a form never shown gets none.
// - Form_QueryUnload, Form_Unload: when the form is unloaded, by the program
//   or by the window's close box; not when the program ends by Exit.
// - Form_DblClick: a double click on the window's own surface.
//
// Geometry is in twips: width and height of the whole window, borders and
// caption included as far as the desktop has reported them. A width or
// height asked for is the whole window's: once the desktop reports its
// frame, and whenever the frame changes, the client area is what the asked
// size leaves inside it. The client area below the menu bar is the
// coordinate space of the form's controls and of its surface canvas.

#include <memory>
#include <optional>
#include <string>

#include "forms/canvas.h"
#include "forms/program.h"

class QMenuBar;
class QWidget;

namespace tarvik {

class FormWindow;
class CanvasWidget;

enum class WindowState { Normal, Minimized, Maximized };
enum class MousePointer { Default, Hourglass };
enum class UnloadMode { UserClose, Code };

class Form {
public:
    explicit Form(Program& program);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Shows the form modeless and activates it; a shown form comes to the front.
    void show();
    void hide();
    // Unload Me: runs the unload handlers and closes the window. The object
    // stays valid until the running handlers have returned.
    void unload();
    bool visible() const;

    std::string caption() const;
    void set_caption(const std::string& caption);

    double left() const;
    double top() const;
    // A minimised window reports the small size of its icon.
    double width() const;
    double height() const;
    void set_left(double twips);
    void set_top(double twips);
    void set_width(double twips);
    void set_height(double twips);
    double scale_width() const;
    double scale_height() const;
    void set_client_size(double width, double height);
    // Whether the desktop has reported the frame it draws around the window,
    // none at all without a window manager. Until it has, and on a headless
    // platform, the window is counted in the usual frame that a form's
    // design counts, and its client is what that frame leaves.
    bool frame_known() const;
    // The client area takes the window's size, however small, where the form
    // lays its controls out to that size: no scroll bars keep the former one.
    void follow_window_size();
    WindowState window_state() const;
    void set_window_state(WindowState state);

    MousePointer mouse_pointer() const { return mouse_pointer_; }
    void set_mouse_pointer(MousePointer pointer);

    // The font size of the controls that have set no font of their own.
    void set_font_size(double points);

    // The window surface behind the controls.
    Canvas& surface() { return surface_; }
    // The whole window as it shows now.
    bool save_png(const std::string& path) const;

    QWidget* window_widget() const;
    QWidget* client_widget() const;
    QMenuBar& menu_bar();

protected:
    Program& program() const { return program_; }
    DataStore& store() const { return program_.store; }
    Ui& ui() const { return program_.ui; }
    FormManager& forms() const { return program_.forms; }

    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Resize() {}
    virtual void Form_QueryUnload(UnloadMode) {}
    virtual void Form_Unload() {}
    virtual void Form_DblClick() {}

private:
    friend class FormManager;
    friend class FormWindow;

    struct SizeState {
        double width, height;
        WindowState state;
        friend bool operator==(const SizeState&, const SizeState&) = default;
    };
    void size_changed();

    Program& program_;
    std::unique_ptr<FormWindow> window_;
    Canvas surface_;
    MousePointer mouse_pointer_ = MousePointer::Default;
    bool unloading_ = false;
    bool shown_once_ = false;
    // As the resize handler last saw it.
    std::optional<SizeState> last_size_;
};

}  // namespace tarvik
