#pragma once
// The common part of every control: geometry in twips, visibility, enabling,
// colours, font, tool tip, focus, and the mouse, key and focus events that all
// controls share. A control owns its Qt widget; the widget lives inside the
// form's client area or inside a container control.

#include <QFont>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/base/colours.h"
#include "forms/input_codes.h"
#include "forms/twips.h"

class QEvent;
class QMouseEvent;

namespace tarvik {

class Control;
class Form;
class ControlEventTap;

// Where a control is placed: a form's client area or a container control
// (frame, picture box); its position is relative to that container.
class ParentRef {
public:
    ParentRef(Form& form);
    ParentRef(Control& container);
    QWidget* widget() const { return widget_; }

private:
    QWidget* widget_;
};

class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // Geometry as last assigned, in twips; reading gives back what was written.
    TwipRect geometry() const { return geometry_; }
    void set_geometry(TwipRect geometry);
    double left() const { return geometry_.left; }
    double top() const { return geometry_.top; }
    double width() const { return geometry_.width; }
    double height() const { return geometry_.height; }
    void set_left(double twips);
    void set_top(double twips);
    void set_width(double twips);
    void set_height(double twips);

    // The control's own flags, whatever its container shows.
    bool visible() const { return visible_; }
    void set_visible(bool visible);
    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);

    Rgb fore_colour() const;
    void set_fore_colour(Rgb colour);
    Rgb back_colour() const;
    void set_back_colour(Rgb colour);

    double font_size() const { return font_.pointSizeF(); }
    void set_font_size(double points);
    bool font_bold() const { return font_.bold(); }
    void set_font_bold(bool bold);
    void set_font_name(const std::string& family);

    std::string tool_tip_text() const { return tool_tip_; }
    void set_tool_tip_text(const std::string& text);

    void set_focus();
    // Behind the other controls of its container: a box drawn around a group.
    void send_to_back();
    // Over the other controls of its container: a panel placed over others.
    void bring_to_front();

    QWidget* widget() const { return widget_; }

    std::function<void(const MouseEvent&)> on_mouse_down;
    std::function<void(const MouseEvent&)> on_mouse_up;
    std::function<void()> on_dbl_click;
    // Focus moves between controls; a message box or another program taking
    // the focus and giving it back runs neither.
    std::function<void()> on_got_focus;
    std::function<void()> on_lost_focus;
    // May set key_code to 0 to swallow the key.
    std::function<void(int& key_code, int shift)> on_key_down;
    // May set key_ascii to 0 to swallow the key.
    std::function<void(int& key_ascii)> on_key_press;

protected:
    Control(QWidget* widget, ParentRef parent, TwipRect geometry);

    // Events of child widgets that stand for this control (a grid's cells).
    void listen_to(QWidget* source);
    // Returns true to swallow the event.
    virtual bool handle_event(QWidget* source, QEvent& event);
    // A left press and release over the control: the Click of surface controls.
    virtual void clicked_by_mouse() {}
    // Surface controls (labels, frames, pictures) keep their mouse events from
    // their container, as a label on a picture box does.
    void keep_mouse_events() { keeps_mouse_events_ = true; }
    // Check boxes and option buttons take a release before their MouseUp
    // handler, which then sees the value the click gave.
    void release_after_widget() { releases_after_widget_ = true; }
    // Colours and font reach the widget here; containers override so that
    // their own colours and font do not spread to the controls inside them.
    virtual void apply_colours();
    virtual void apply_font();
    // The x of a mouse event on the control's widget, in the control's twips.
    virtual double x_in_twips(double pixel_x) const { return to_twips(pixel_x); }
    virtual void geometry_changed() {}

    std::optional<Rgb> explicit_fore() const { return fore_; }
    std::optional<Rgb> explicit_back() const { return back_; }
    const QFont& font() const { return font_; }

private:
    friend class ControlEventTap;

    MouseEvent mouse_event_from(QWidget* source, const QMouseEvent& event) const;

    QPointer<QWidget> widget_;
    std::unique_ptr<ControlEventTap> tap_;
    TwipRect geometry_;
    bool visible_ = true;
    bool enabled_ = true;
    bool left_pressed_ = false;
    bool keeps_mouse_events_ = false;
    bool releases_after_widget_ = false;
    bool releasing_ = false;
    std::optional<Rgb> fore_;
    std::optional<Rgb> back_;
    QFont font_;
    std::string tool_tip_;
};

}  // namespace tarvik
