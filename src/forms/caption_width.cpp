/*
 * Estimates the width a title bar needs from the bold font's text advance and the style's
 * title-bar height.
 */
#include "forms/caption_width.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionTitleBar>

#include "forms/twips.h"

namespace tarvik {

namespace {
constexpr int kMarginPixels = 8;
constexpr int kBarItems = 4;  // the icon and the three buttons
}  // namespace

double caption_width(const std::string& caption) {
    QFont font = QApplication::font();
    font.setBold(true);
    const int text = QFontMetrics(font).horizontalAdvance(QString::fromStdString(caption));
    QStyleOptionTitleBar option;
    // The bar height stands in for the width of each bar item. Example: a 200-pixel caption with a
    // 24-pixel bar gives 200 + 4×24 + 16 = 312 pixels before conversion to twips.
    const int bar = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight, &option);
    return to_twips(text + kBarItems * bar + 2 * kMarginPixels);
}

}  // namespace tarvik
