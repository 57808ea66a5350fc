#pragma once
// A check box or option button whose caption wraps onto further lines when
// it is too wide for one and the control is tall enough for two, as the
// window designs draw them; the whole control then takes the clicks. A
// caption that fits stays as the style draws it.

#include <QCheckBox>
#include <QPaintEvent>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <type_traits>

namespace tarvik {

template <class Button>
class WrappingButton final : public Button {
public:
    using Button::Button;

protected:
    void paintEvent(QPaintEvent* event) override {
        if (!wraps()) {
            Button::paintEvent(event);
            return;
        }
        QStylePainter painter(this);
        QStyleOptionButton option;
        this->initStyleOption(&option);
        QStyleOptionButton indicator = option;
        indicator.rect = this->style()->subElementRect(kIndicator, &option, this);
        indicator.rect.moveTop((this->height() - indicator.rect.height()) / 2);
        painter.drawPrimitive(kIndicatorPrimitive, indicator);
        const QRect text = this->rect().adjusted(text_left(indicator.rect), 0, 0, 0);
        this->style()->drawItemText(&painter, text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                                    this->palette(), this->isEnabled(), this->text(), QPalette::WindowText);
    }

    bool hitButton(const QPoint& pos) const override { return wraps() ? this->rect().contains(pos) : Button::hitButton(pos); }

private:
    static constexpr bool kRadio = std::is_base_of_v<QRadioButton, Button>;
    static constexpr QStyle::SubElement kIndicator = kRadio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator;
    static constexpr QStyle::PrimitiveElement kIndicatorPrimitive =
        kRadio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox;

    int text_left(const QRect& indicator) const {
        const QStyle::PixelMetric spacing = kRadio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing;
        return indicator.right() + 1 + this->style()->pixelMetric(spacing, nullptr, this);
    }

    bool wraps() const {
        const QFontMetrics metrics = this->fontMetrics();
        return this->sizeHint().width() > this->width() && this->height() >= 2 * metrics.lineSpacing();
    }
};

}  // namespace tarvik
