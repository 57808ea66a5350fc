// The start kit's synthetic zircon through the U-Pb statistics and the
// all-data results text with head: its ratios, standard errors and
// deviations as the standard-library Python computation in
// reference/zircon_export_reference.py gives them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/exports/results_text.h"
#include "core/output/report_fixture.h"
#include "core/upb/synthetic_zircon_fixture.h"
#include "core/upb/upb_chain.h"

namespace tarvik {
namespace {

#include "core/exports/reference/zircon_export_reference.inc"

using testing::SyntheticZircon;

TEST_F(SyntheticZircon, AllDataResultsTextMatchesTheIndependentValues) {
    ASSERT_EQ(store.setPasteDat.num(), 1.0);
    ASSERT_EQ(store.setAver.num(), 0.0);
    ASSERT_TRUE(Run_UPb_Chain(store, view, ui));
    ASSERT_EQ(store.Kept_Count, 141);
    Results_Button_Click(store, ui, ResultsButton::CopyWithHead, {view.caption(UPbControl::lblOM), store.OL_Factor});
    EXPECT_TRUE(ui.messages().empty());
    const std::vector<std::string> lines = testing::lines_of(ui.clipboard_text());
    ASSERT_EQ(lines.size(), 3u);
    const std::vector<std::string> fields = testing::fields_of(lines[2]);
    ASSERT_EQ(fields.size(), 63u);
    EXPECT_EQ(std::vector<std::string>(fields.begin() + 7, fields.begin() + 22), kRatioFields);
    EXPECT_EQ(fields[3], "50 to 190");
    EXPECT_EQ(fields[5], "2");
}

}  // namespace
}  // namespace tarvik
