// The start kit's synthetic example from Step 1 to the Step 4 report: the
// means of section 2 meet the truth the example was made from, and with the
// Min/Max test every mean is the mean over the slices left.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../../tools/example_data.h"
#include "core/base/number_text.h"
#include "core/output/report_fixture.h"
#include "output/frm4_output.h"
#include "output/frm5_preview.h"
#include "rejection/start_kit_road_fixture.h"

namespace tarvik {
namespace {

class Step4StartKit : public testing::StartKitRoad {
protected:
    // Steps 1 to 3 with the README's intervals; `min_max` ticks the test in Step 3.
    frm4_Output& to_step4(bool min_max) {
        through_steps_1_and_2();
        store->setRejMinMax = 0;
        frm3_Matrix& m = step3();
        if (min_max) m.chkMinMax.set_value(1);
        m.cmdNext.click();
        settle();
        EXPECT_TRUE(ui.messages().empty());
        return forms.get<frm4_Output>();
    }

    // Section 2's line of every isotope, from the report on the clipboard.
    std::vector<std::vector<std::string>> section2(frm4_Output& w) {
        w.cmdCopyAll.click();
        const std::vector<std::string> lines = testing::lines_of(ui.clipboard_text());
        const auto part2 = std::find_if(lines.begin(), lines.end(),
                                        [](const std::string& l) { return l.starts_with("Part 2 - "); });
        EXPECT_NE(part2, lines.end());
        std::vector<std::vector<std::string>> rows;
        for (int i = 1; i <= store->Num_Iso; ++i) rows.push_back(testing::fields_of(*(part2 + 2 + i)));
        return rows;
    }
};

TEST_F(Step4StartKit, WithoutRejectionTheMeansMeetTheTruthWithinThreeStandardErrors) {
    frm4_Output& w = to_step4(false);
    const auto rows = section2(w);
    ASSERT_EQ(rows.size(), example::kIsotopes.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const example::Isotope& truth = example::kIsotopes[k];
        SCOPED_TRACE(std::string(truth.name));
        ASSERT_EQ(rows[k][0], truth.name);
        const double mean = read_number(rows[k][3]), se = read_number(rows[k][5]);
        EXPECT_NEAR(mean, truth.sample_ppm, std::max(3 * se, 0.005));
        EXPECT_EQ(rows[k][13], "161");
    }
    w.cmdPreview.click();
    settle();
    save_picture(forms.get<frm5_Preview>(), "step4-preview-start-kit");
}

TEST_F(Step4StartKit, WithMinMaxEveryMeanIsTheMeanOverTheSlicesLeft) {
    frm4_Output& w = to_step4(true);
    ASSERT_GT(store->Rej_Count, 0);
    const auto rows = section2(w);
    const DataStore& s = *store;
    for (int i = 1; i <= s.Num_Iso; ++i) {
        SCOPED_TRACE(s.Iso_Name[i]);
        const int is = s.Iso_IS[i];
        const double factor = (*s.Iso_Stc_Conc[i] / *s.Iso_Stm_Val[i]) * s.Iso_IS_Conc[i] * *s.Iso_Stm_Val[is] /
                              *s.Iso_Stc_Conc[is];
        double sum = 0;
        int left = 0;
        for (int t = 100; t <= 260; ++t) {
            if (s.Rej_Matrix(t, i) == 1) continue;
            ++left;
            const double x = s.Counts(t, i) - *s.Blank_Mean[i], y = s.Counts(t, is) - *s.Blank_Mean[is];
            if (y > 0) sum += x / y;
        }
        const double mean = factor * sum / left;
        const std::vector<std::string>& row = rows[static_cast<std::size_t>(i - 1)];
        EXPECT_NEAR(read_number(row[3]), mean, 0.005 + 1e-12 * mean);
        EXPECT_EQ(row[13], std::to_string(left));
    }
    EXPECT_NE(ui.clipboard_text().find("Rejection:\tMin & Max    \r"), std::string::npos);
}

}  // namespace
}  // namespace tarvik
