#include "forms/command_button.h"

#include <QEvent>
#include <QPushButton>
#include <QStyle>

namespace tarvik {

CommandButton::CommandButton(ParentRef parent, const std::string& caption, TwipRect geometry)
    : Control(new QPushButton(parent.widget()), parent, geometry) {
    set_caption(caption);
    QObject::connect(&button(), &QPushButton::clicked, &button(), [this] {
        if (on_click) on_click();
    });
}

QPushButton& CommandButton::button() const { return static_cast<QPushButton&>(*widget()); }

void CommandButton::set_caption(const std::string& caption) {
    caption_ = caption;
    wrap_caption();
}

void CommandButton::click() { button().click(); }

bool CommandButton::handle_event(QWidget* source, QEvent& event) {
    if (source == widget() && (event.type() == QEvent::Resize || event.type() == QEvent::FontChange)) wrap_caption();
    return Control::handle_event(source, event);
}

// Words go onto a line while they fit within the button's margins; a word
// wider than that stands on a line of its own.
void CommandButton::wrap_caption() {
    QPushButton& b = button();
    const QStyle* style = b.style();
    const int room = b.width() - style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &b) -
                     2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &b);
    const QFontMetrics metrics = b.fontMetrics();
    const QString text = QString::fromStdString(caption_);
    if (metrics.horizontalAdvance(text) <= room) {
        b.setText(text);
        return;
    }
    QString wrapped, line;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + ' ' + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > room) {
            wrapped += line + '\n';
            line = word;
        } else {
            line = longer;
        }
    }
    b.setText(wrapped + line);
}

}  // namespace tarvik
