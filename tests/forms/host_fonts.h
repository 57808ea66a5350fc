#pragma once
// The layout checks measure captions in the fonts the host gives for the
// families the program asks for. The tests give them DejaVu alone, through a
// fontconfig file of the build (forms_fixture.h), whatever else the host has;
// scripts/install-deps installs DejaVu. A host without it measures other
// text widths, so there a check that measures text does not mean what it
// means in CI: it skips, and fails where TARVIK_CI is set.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <optional>
#include <string>
#include <utility>

#include "core/support/skip_unless_ci.h"
#include "forms/narrow_font.h"

namespace tarvik::testing {

// Why the host's fonts are not those the checks measure in; nothing when
// they are. Needs the application.
inline std::optional<std::string> host_font_difference() {
    static const std::optional<std::string> difference = []() -> std::optional<std::string> {
        QFont monospace;
        monospace.setFamilies({"Monospace"});
        QFont narrow;
        narrow.setFamilies({kNarrowFontFamily});
        const std::pair<QFont, const char*> families[] = {
            {QApplication::font(), "DejaVu Sans"},  // every control's font
            {monospace, "DejaVu Sans Mono"},
            {narrow, kNarrowFontFamily},
        };
        for (const auto& [font, expected] : families) {
            const std::string family = QFontInfo(font).family().toStdString();
            if (family != expected) return font.family().toStdString() + " is " + family + " here, not " + expected;
        }
        return std::nullopt;
    }();
    return difference;
}

// For a check that measures text: true where the host has the fonts; else
// false, the running test marked skipped (failed under TARVIK_CI) unless it
// already is, each time it runs (also under --gtest_repeat).
inline bool host_fonts_measure_text() {
    const std::optional<std::string> difference = host_font_difference();
    if (!difference) return true;
    if (!::testing::Test::IsSkipped() && !::testing::Test::HasFailure())
        [&difference] { TARVIK_SKIP_UNLESS_CI(*difference); }();
    return false;
}

}  // namespace tarvik::testing

// Leaves a test whose checks measure text where the host lacks the fonts.
#define TARVIK_SKIP_WITHOUT_HOST_FONTS()                           \
    do {                                                           \
        if (!::tarvik::testing::host_fonts_measure_text()) return; \
    } while (0)
