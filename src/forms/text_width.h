#pragma once
// The width of texts in one font, for laying out many short texts quickly:
// the advances of the ASCII characters are taken once, and a text's width is
// the sum of its characters' advances. Numbers, names and file names are not
// kerned, and where a font kerns a pair it draws it narrower; the painter's
// text layout may reach a pixel further than the advances, which `pixels`
// leaves room for.

#include <QFont>
#include <QFontMetricsF>
#include <array>
#include <string>

namespace tarvik {

class TextWidth {
public:
    explicit TextWidth(const QFont& font);

    // Whole pixels a line of `text` (UTF-8) needs in the font.
    int pixels(const std::string& text) const;

private:
    QFontMetricsF metrics_;
    std::array<double, 128> ascii_{};
};

}  // namespace tarvik
