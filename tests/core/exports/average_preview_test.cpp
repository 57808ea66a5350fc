// The lines and window sizes of the average-concentration preview.

#include <gtest/gtest.h>

#include "core/exports/average_preview.h"

namespace tarvik {
namespace {

TEST(AveragePreview, LinesPadTheNumbersToTheirColumns) {
    const auto n = [](double v) { return ResultCell::number(v); };
    EXPECT_EQ(preview_line("Li7", n(12.34), n(0.5)), " Li7      12.3  \u00B1    0.5 ppm");
    EXPECT_EQ(preview_line("Li7", ResultCell::no_column(), ResultCell::no_column()), " Li7       ---  \u00B1    --- ppm");
    EXPECT_EQ(preview_line("U238", n(0.05), ResultCell::no_value()), " U238      0.1  \u00B1     XX ppm");
    // Longer texts push the rest of the line to the right.
    EXPECT_EQ(preview_line("Ca43", n(71500), n(123456.78)), " Ca43  71500.0  \u00B1  123456.8 ppm");
    EXPECT_EQ(preview_line("Isotope_long_name", n(1), n(0)), " Isotope_long_name1.0  \u00B1    0.0 ppm");
    EXPECT_EQ(preview_line_without_numbers("Li7"), " Li7            \u00B1        ppm");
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
