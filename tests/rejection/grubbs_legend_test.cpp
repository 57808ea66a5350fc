// The legend of the Grubbs test names every colour the marks paint: for
// each range of selected slices, every colour that a statistic at any level
// of the program's table gives is a colour of the legend picture.

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <set>
#include <string>

#include "core/files/stat_tables.h"
#include "core/rejection/grubbs_levels.h"
#include "core/store/data_store.h"
#include "forms/forms_fixture.h"

namespace tarvik {
namespace {

using GrubbsLegend = testing::FormsTest;

TEST_F(GrubbsLegend, EveryColourTheMarksPaintIsInTheLegendOfItsRange) {
    auto store = std::make_unique<DataStore>();
    ASSERT_TRUE(Load_Grubbs_Table(*store, ui, std::string(TARVIK_PROGRAM_DIR) + "/grubbs.dat"));
    for (const auto& legend : grubbs_legends()) {
        SCOPED_TRACE(std::string(legend.file));
        std::set<QRgb> painted;
        for (int n = legend.first_count; n <= legend.last_count; ++n) {
            for (double g = 0.0; g < 12.0; g += 0.01) {
                const std::optional<Rgb> mark = grubbs_mark_colour(*store, n, g);
                if (mark && *mark != palette_colour(15)) painted.insert(qRgb(mark->r, mark->g, mark->b));
            }
        }
        EXPECT_EQ(painted.size(), grubbs_levels().size());
        const QImage picture((std::filesystem::path(TARVIK_PROGRAM_DIR) / std::string(legend.file)).string().c_str());
        ASSERT_FALSE(picture.isNull());
        std::set<QRgb> shown;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) shown.insert(picture.pixel(x, y) | 0xff000000u);
        for (const QRgb colour : painted)
            EXPECT_TRUE(shown.count(colour)) << std::hex << colour << " is painted but not in the legend";
    }
}

}  // namespace
}  // namespace tarvik
