#include "forms/frame.h"

#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QWidget>

#include "forms/qt_colour.h"

namespace tarvik {

namespace {

// Draws the border below the middle of the caption line and fills the back colour.
class FrameWidget : public QWidget {
public:
    explicit FrameWidget(QWidget* parent) : QWidget(parent) {}

    void set_border_top(int y) {
        border_top_ = y;
        update();
    }
    void set_background(QColor colour) {
        background_ = colour;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (background_.isValid()) painter.fillRect(rect(), background_);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(QRect(0, border_top_, width() - 1, height() - 1 - border_top_));
    }

private:
    int border_top_ = 0;
    QColor background_;
};

constexpr int kCaptionIndent = 6;

}  // namespace

Frame::Frame(ParentRef parent, const std::string& caption, TwipRect geometry)
    : Control(new FrameWidget(parent.widget()), parent, geometry), title_(new QLabel(widget())) {
    title_->setTextFormat(Qt::PlainText);
    keep_mouse_events();
    title_->setAutoFillBackground(true);
    title_->setAttribute(Qt::WA_TransparentForMouseEvents);
    set_caption(caption);
}

std::string Frame::caption() const { return title().text().toStdString(); }

void Frame::set_caption(const std::string& caption) {
    title().setText(QString::fromStdString(caption));
    title().setVisible(!caption.empty());
    apply_font();
}

void Frame::apply_font() {
    title().setFont(font());
    title().adjustSize();
    title().move(kCaptionIndent, 0);
    static_cast<FrameWidget&>(*widget()).set_border_top(title().text().isEmpty() ? 0 : title().height() / 2);
}

void Frame::apply_colours() {
    QPalette palette = title().palette();
    if (explicit_fore()) palette.setColor(QPalette::WindowText, to_qcolor(*explicit_fore()));
    if (explicit_back()) {
        palette.setColor(QPalette::Window, to_qcolor(*explicit_back()));
        static_cast<FrameWidget&>(*widget()).set_background(to_qcolor(*explicit_back()));
    }
    title().setPalette(palette);
}

void Frame::clicked_by_mouse() {
    if (on_click) on_click();
}

}  // namespace tarvik
