#include "forms/fixed_pitch_font.h"

#include <QFontDatabase>

namespace tarvik {

std::string fixed_pitch_family() {
    if (QFontDatabase::hasFamily("Courier New")) return "Courier New";
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family().toStdString();
}

}  // namespace tarvik
