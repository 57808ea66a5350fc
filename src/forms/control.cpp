#include "forms/control.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QWidget>

#include "forms/form.h"
#include "forms/qt_colour.h"

namespace tarvik {

class ControlEventTap : public QObject {
public:
    explicit ControlEventTap(Control& control) : control_(control) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* source = qobject_cast<QWidget*>(watched);
        return source != nullptr && control_.handle_event(source, *event);
    }

private:
    Control& control_;
};

ParentRef::ParentRef(Form& form) : widget_(form.client_widget()) {}
ParentRef::ParentRef(Control& container) : widget_(container.widget()) {}

Control::Control(QWidget* widget, ParentRef parent, TwipRect geometry)
    : widget_(widget), tap_(std::make_unique<ControlEventTap>(*this)), font_(widget->font()) {
    if (widget->parentWidget() != parent.widget()) widget->setParent(parent.widget());
    listen_to(widget);
    set_geometry(geometry);
    widget->setVisible(true);
}

Control::~Control() {
    // Nothing of the widget may call back into a control being destroyed.
    tap_.reset();
    if (widget_) {
        QObject::disconnect(widget_, nullptr, nullptr, nullptr);
        delete widget_.data();
    }
}

void Control::listen_to(QWidget* source) { source->installEventFilter(tap_.get()); }

void Control::set_geometry(TwipRect geometry) {
    geometry_ = geometry;
    widget_->setGeometry(to_pixels(geometry.left), to_pixels(geometry.top), to_pixels(geometry.width),
                         to_pixels(geometry.height));
    geometry_changed();
}

void Control::set_left(double twips) { set_geometry({twips, top(), width(), height()}); }

void Control::set_top(double twips) { set_geometry({left(), twips, width(), height()}); }

void Control::set_width(double twips) { set_geometry({left(), top(), twips, height()}); }

void Control::set_height(double twips) { set_geometry({left(), top(), width(), twips}); }

void Control::set_visible(bool visible) {
    visible_ = visible;
    widget_->setVisible(visible);
}

void Control::set_enabled(bool enabled) {
    enabled_ = enabled;
    widget_->setEnabled(enabled);
}

Rgb Control::fore_colour() const { return fore_.value_or(kWindowText); }

void Control::set_fore_colour(Rgb colour) {
    fore_ = colour;
    apply_colours();
}

Rgb Control::back_colour() const { return back_.value_or(kButtonFace); }

void Control::set_back_colour(Rgb colour) {
    back_ = colour;
    apply_colours();
}

void Control::apply_colours() {
    QPalette palette = widget_->palette();
    if (fore_) {
        const QColor c = to_qcolor(*fore_);
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) palette.setColor(role, c);
    }
    if (back_) {
        const QColor c = to_qcolor(*back_);
        for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) palette.setColor(role, c);
        widget_->setAutoFillBackground(true);
    }
    widget_->setPalette(palette);
}

void Control::set_font_size(double points) {
    font_.setPointSizeF(points);
    apply_font();
}

void Control::set_font_bold(bool bold) {
    font_.setBold(bold);
    apply_font();
}

void Control::set_font_name(const std::string& family) {
    font_.setFamilies({QString::fromStdString(family)});
    apply_font();
}

void Control::apply_font() { widget_->setFont(font_); }

void Control::set_tool_tip_text(const std::string& text) {
    tool_tip_ = text;
    widget_->setToolTip(QString::fromStdString(text));
}

void Control::set_focus() { widget_->setFocus(Qt::OtherFocusReason); }

void Control::send_to_back() { widget_->lower(); }

void Control::bring_to_front() { widget_->raise(); }

namespace {

bool focus_moved_within_program(const QFocusEvent& event) {
    return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
}

}  // namespace

MouseEvent Control::mouse_event_from(QWidget* source, const QMouseEvent& event) const {
    QPointF pos = event.position();
    if (source != widget_) pos = source->mapTo(widget_, pos);
    return {mouse_button_code(event.button()), shift_state(event.modifiers()), x_in_twips(pos.x()), to_twips(pos.y())};
}

bool Control::handle_event(QWidget* source, QEvent& event) {
    const bool kept = keeps_mouse_events_ && source == widget_;
    switch (event.type()) {
        case QEvent::MouseButtonPress: {
            const auto& mouse = static_cast<const QMouseEvent&>(event);
            if (mouse.button() == Qt::LeftButton) left_pressed_ = true;
            if (on_mouse_down) on_mouse_down(mouse_event_from(source, mouse));
            return kept;
        }
        case QEvent::MouseButtonRelease: {
            if (releasing_) return false;  // the widget's own handling of the release
            const bool widget_first = releases_after_widget_ && source == widget_;
            if (widget_first) {
                releasing_ = true;
                QCoreApplication::sendEvent(source, &event);
                releasing_ = false;
            }
            const auto& mouse = static_cast<const QMouseEvent&>(event);
            const bool click = mouse.button() == Qt::LeftButton && left_pressed_ &&
                               source->rect().contains(mouse.position().toPoint());
            if (mouse.button() == Qt::LeftButton) left_pressed_ = false;
            if (on_mouse_up) on_mouse_up(mouse_event_from(source, mouse));
            if (click) clicked_by_mouse();
            return kept || widget_first;
        }
        case QEvent::MouseButtonDblClick:
            if (on_dbl_click) on_dbl_click();
            return kept;
        case QEvent::FocusIn:
            if (on_got_focus && focus_moved_within_program(static_cast<const QFocusEvent&>(event))) on_got_focus();
            return false;
        case QEvent::FocusOut:
            if (on_lost_focus && focus_moved_within_program(static_cast<const QFocusEvent&>(event))) on_lost_focus();
            return false;
        case QEvent::KeyPress: {
            const auto& key = static_cast<const QKeyEvent&>(event);
            if (on_key_down) {
                if (int code = key_code(key)) {
                    on_key_down(code, shift_state(key.modifiers()));
                    if (code == 0) return true;
                }
            }
            if (on_key_press) {
                int ascii = key_ascii(key);
                if (ascii != 0) {
                    on_key_press(ascii);
                    return ascii == 0;
                }
            }
            return false;
        }
        default: return false;
    }
}

}  // namespace tarvik
