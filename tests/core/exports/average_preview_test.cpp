// The lines and window sizes of the average-concentration preview.

#include <gtest/gtest.h>

#include "core/exports/average_preview.h"

namespace tarvik {
namespace {

// The name and the mean together: up to 12 characters they leave blanks
// before the mean so that it ends in character 14; from 13 on one blank
// stays between them, and the rest of the line moves right.
TEST(AveragePreview, LinesPadTheNumbersToTheirColumns) {
    const auto n = [](double v) { return ResultCell::number(v); };
    struct Case {
        const char* name;
        ResultCell mean, sd;
        const char* line;
    };
    const Case cases[] = {
        {"Li7", n(12.34), n(0.5), " Li7      12.3  \u00B1    0.5 ppm"},
        {"Li7", ResultCell::no_column(), ResultCell::no_column(), " Li7       ---  \u00B1    --- ppm"},
        {"U238", n(0.05), ResultCell::no_value(), " U238      0.1  \u00B1     XX ppm"},
        {"Ca43", n(71500), n(123456.78), " Ca43  71500.0  \u00B1  123456.8 ppm"},
        // 12, 13 and 14 characters of name and mean, from a zircon computed
        // with the internal standard of a glass.
        {"Gd157", n(30617.1), n(21238.7), " Gd157 30617.1  \u00B1  21238.7 ppm"},
        {"Th232", n(127887.3), n(91819.0), " Th232 127887.3  \u00B1  91819.0 ppm"},
        {"Si29", n(28680591.9), n(19901522.8), " Si29 28680591.9  \u00B1  19901522.8 ppm"},
        {"Isotope_long_name", n(1), n(0), " Isotope_long_name 1.0  \u00B1    0.0 ppm"},
        {"Isotope_long_name", ResultCell::no_column(), n(0), " Isotope_long_name ---  \u00B1    0.0 ppm"},
    };
    for (const Case& c : cases) EXPECT_EQ(preview_line(c.name, c.mean, c.sd), c.line);
    EXPECT_EQ(preview_line_without_numbers("Li7"), " Li7            \u00B1        ppm");
    EXPECT_EQ(preview_line_without_numbers("Isotope_long_name"), " Isotope_long_name   \u00B1        ppm");
}

TEST(AveragePreview, WindowSizeByTheNumberOfLines) {
    struct Case {
        int lines;
        bool designed_client;
        std::optional<double> width, height;
    };
    const Case cases[] = {{0, false, 4200, 600},  {10, false, 4200, 3000}, {25, false, 4200, 6600},
                          {26, true, {}, {}},     {50, true, {}, {}},      {51, true, 11880, {}},
                          {75, true, 11880, {}}};
    for (const Case& c : cases) {
        const AverageWindowSize size = preview_window_size(c.lines);
        EXPECT_EQ(size.designed_client, c.designed_client) << c.lines;
        EXPECT_EQ(size.width, c.width) << c.lines;
        EXPECT_EQ(size.height, c.height) << c.lines;
    }
    DataStore store;
    for (auto [columns, listed] : {std::pair{0, 0}, {60, 60}, {75, 75}, {90, 75}, {100, 75}}) {
        store.Num_Iso = columns;
        EXPECT_EQ(preview_line_count(store), listed);
    }
}

}  // namespace
}  // namespace tarvik
