#include "forms/text_width.h"

#include <QString>
#include <cmath>

namespace tarvik {

namespace {
// The painter's layout of a line may end this far beyond the advances.
constexpr double kLayoutSlack = 1.5;
}  // namespace

TextWidth::TextWidth(const QFont& font) : metrics_(font) {
    for (int c = 32; c < 127; ++c) ascii_[static_cast<std::size_t>(c)] = metrics_.horizontalAdvance(QChar(c));
}

int TextWidth::pixels(const std::string& text) const {
    double width = 0.0;
    bool ascii = true;
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code >= 128) {
            ascii = false;
            break;
        }
        width += ascii_[code];
    }
    if (!ascii) {
        width = 0.0;
        for (const QChar c : QString::fromStdString(text)) width += metrics_.horizontalAdvance(c);
    }
    return text.empty() ? 0 : static_cast<int>(std::ceil(width + kLayoutSlack));
}

}  // namespace tarvik
