// The layout tests measure captions in the fonts the host gives for the
// families the program asks for. scripts/install-deps installs DejaVu for
// them; a host that resolves them to another font measures other text
// widths, so there the layout checks do not mean what they mean in CI.

#include <QApplication>
#include <QFontInfo>
#include <string>

#include "core/support/skip_unless_ci.h"
#include "forms/narrow_font.h"
#include "forms_fixture.h"

namespace tarvik {
namespace {

using HostFonts = testing::FormsTest;

TEST_F(HostFonts, FamiliesTheProgramAsksForAreTheInstalledDejaVu) {
    QFont monospace;
    monospace.setFamilies({"Monospace"});
    QFont narrow;
    narrow.setFamilies({kNarrowFontFamily});
    const std::pair<QFont, const char*> cases[] = {
        {QApplication::font(), "DejaVu Sans"},  // every control's font
        {monospace, "DejaVu Sans Mono"},
        {narrow, kNarrowFontFamily},
    };
    for (const auto& [font, expected] : cases) {
        const std::string family = QFontInfo(font).family().toStdString();
        if (family != expected)
            TARVIK_SKIP_UNLESS_CI(font.family().toStdString() + " is " + family + " here, not " + expected);
    }
}

}  // namespace
}  // namespace tarvik
