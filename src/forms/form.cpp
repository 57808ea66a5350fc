#include "forms/form.h"

#include <QPixmap>

#include "forms/canvas_widget.h"
#include "forms/form_manager.h"
#include "forms/form_window.h"
#include "forms/twips.h"

namespace tarvik {

namespace {
// What a minimised window reports as its size, in pixels.
constexpr int kIconWidth = 160;
constexpr int kIconHeight = 28;
}  // namespace

Form::Form(Program& program)
    : program_(program), window_(std::make_unique<FormWindow>(*this)), surface_(window_->client()) {}

Form::~Form() { window_->detach(); }

void Form::show() { forms().show(*this); }

void Form::hide() { forms().hide(*this); }

void Form::unload() { forms().unload(*this, UnloadMode::Code); }

bool Form::visible() const { return window_->isVisible(); }

std::string Form::caption() const { return window_->windowTitle().toStdString(); }

void Form::set_caption(const std::string& caption) { window_->setWindowTitle(QString::fromStdString(caption)); }

double Form::left() const { return to_twips(window_->outer_frame().x()); }

double Form::top() const { return to_twips(window_->outer_frame().y()); }

double Form::width() const {
    if (window_state() == WindowState::Minimized) return to_twips(kIconWidth);
    return to_twips(window_->outer_frame().width());
}

double Form::height() const {
    if (window_state() == WindowState::Minimized) return to_twips(kIconHeight);
    return to_twips(window_->outer_frame().height());
}

void Form::set_left(double twips) { window_->move_frame({to_pixels(twips), window_->outer_frame().y()}); }

void Form::set_top(double twips) { window_->move_frame({window_->outer_frame().x(), to_pixels(twips)}); }

void Form::set_width(double twips) { window_->ask_outer_width(to_pixels(twips)); }

void Form::set_height(double twips) { window_->ask_outer_height(to_pixels(twips)); }

double Form::scale_width() const { return to_twips(window_->client().width()); }

double Form::scale_height() const { return to_twips(window_->client().height()); }

void Form::set_client_size(double width, double height) {
    window_->ask_inner_size({to_pixels(width), to_pixels(height) + window_->menu_bar_height()});
}

bool Form::frame_known() const { return window_->frame_known(); }

void Form::follow_window_size() { window_->follow_window_size(); }

WindowState Form::window_state() const {
    const Qt::WindowStates state = window_->windowState();
    if (state & Qt::WindowMinimized) return WindowState::Minimized;
    if (state & Qt::WindowMaximized) return WindowState::Maximized;
    return WindowState::Normal;
}

void Form::set_window_state(WindowState state) {
    switch (state) {
        case WindowState::Normal: window_->setWindowState(Qt::WindowNoState); break;
        case WindowState::Minimized: window_->setWindowState(Qt::WindowMinimized); break;
        case WindowState::Maximized: window_->setWindowState(Qt::WindowMaximized); break;
    }
}

void Form::set_mouse_pointer(MousePointer pointer) {
    mouse_pointer_ = pointer;
    if (pointer == MousePointer::Hourglass)
        window_->setCursor(Qt::WaitCursor);
    else
        window_->unsetCursor();
}

bool Form::save_png(const std::string& path) const { return window_->grab().save(QString::fromStdString(path), "PNG"); }

QWidget* Form::window_widget() const { return window_.get(); }

void Form::set_font_size(double points) {
    QFont font = window_->client().font();
    font.setPointSizeF(points);
    window_->client().setFont(font);
}

QWidget* Form::client_widget() const { return &window_->client(); }

QMenuBar& Form::menu_bar() { return window_->menu_bar(); }

void Form::size_changed() {
    if (!shown_once_) return;
    const SizeState now{width(), height(), window_state()};
    if (last_size_ == now) return;
    last_size_ = now;
    Form_Resize();
}

}  // namespace tarvik
