#pragma once
// The width of texts in one font, the one measure of the window layer (grid
// cells, labels, the gaps between them), quick for laying out many short
// texts: the advances of the ASCII characters are taken once, and a text's
// width is the sum of its characters' advances. Numbers, names and file names are not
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
    // The advance of a blank, the gap kept between neighbouring texts.
    double blank() const { return ascii_[' ']; }

private:
    QFontMetricsF metrics_;
    std::array<double, 128> ascii_{};
};

}  // namespace tarvik
