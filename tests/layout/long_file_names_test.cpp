// A real export copied under a name of 120 characters and taken through the
// windows: every label that names it, in Steps 1 to 4 and the report
// preview, shows the name's start and its end around an ellipsis, whole
// within the label and clear of its neighbours, with the whole path as its
// tool tip; so do the preview's cells, whose columns keep their widths.
// Each window is checked whole and saved as a picture.

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <filesystem>
#include <string>

#include "core/support/skip_unless_ci.h"
#include "forms/grid_reading.h"
#include "forms/host_fonts.h"
#include "forms/window_layout_check.h"
#include "layout/step2_rules.h"
#include "output/frm4_output.h"
#include "output/frm5_preview.h"
#include "rejection/frm3_matrix.h"
#include "timesel/step2_fixture.h"
#include "timesel/upb_window_fixture.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;

constexpr char kLongTraceName[] =
    "agilent_cps_2015_NIST610_spot9_run_with_long_name_as_the_laboratory_keeps_it_for_the_session_of_the_19th_of_may_"
    "2015.csv";
constexpr char kLongUPbName[] =
    "agilent_cps_2015_91500_spot9_run_with_long_name_as_the_laboratory_keeps_it_for_the_session_of_the_nineteenth_of_"
    "may_.csv";
static_assert(sizeof(kLongTraceName) - 1 == 120 && sizeof(kLongUPbName) - 1 == 120);

// The real export under the long name, in the test's own folder.
std::string long_named_copy(const fs::path& data_folder, const char* export_name, const char* long_name) {
    const fs::path real = fs::path(TARVIK_REALDATA_DIR) / export_name;
    if (!fs::exists(real)) return "";
    const fs::path copy = data_folder / long_name;
    fs::copy_file(real, copy);
    return copy.string();
}

std::string shown_text(const Label& label) { return static_cast<const QLabel&>(*label.widget()).text().toStdString(); }

// The label names the file: the whole name framed by two blanks as its
// caption, the path as its tool tip, and `shown` whole within the label.
void expect_file_label(const Label& label, const std::string& name, const std::string& path, const std::string& shown,
                       const std::string& where) {
    SCOPED_TRACE(where);
    EXPECT_EQ(label.caption(), "  " + name + "  ");
    EXPECT_EQ(label.tool_tip_text(), path);
    EXPECT_EQ(shown_text(label), shown);
    testing::LayoutFaults faults;
    testing::layout_detail::label_faults(static_cast<const QLabel&>(*label.widget()), where, faults);
    EXPECT_EQ(faults.count(), 0) << faults.report();
}

class LongFileNameLayout : public testing::Step2Road {};

TEST_F(LongFileNameLayout, TheTraceRoadShowsTheStartAndTheEndOfTheName) {
    TARVIK_SKIP_WITHOUT_HOST_FONTS();
    const std::string path = long_named_copy(folder_ / "data", "agilent_cps_2015_NIST610_spot9.csv", kLongTraceName);
    if (path.empty()) TARVIK_SKIP_UNLESS_CI("no real exports at " TARVIK_REALDATA_DIR);
    frm1_Settings& step1 = start(0);
    browse(step1.cmdLoadCSV, path);
    expect_file_label(step1.lblCSV, kLongTraceName, path, "  agilent_cps_2015_…h_of_may_2015.csv  ", "Step 1");
    look_at(step1, "long-name-step1");

    frm2_Time& step2 = open_in_step2(path);
    expect_file_label(step2.lblmicsoda, kLongTraceName, path, "  agilent_cps_2015_NIS…19th_of_may_2015.csv  ",
                      "Step 2");
    mark_by_presses(step2, 5, 40, 65, 130);
    look_at(step2, "long-name-step2", testing::trace_step2_rules(step2));

    ui.queue_answer(MsgAnswer::No);  // a noisy blank is kept as the blank
    step2.cmdNext.click();
    settle();
    ASSERT_TRUE(forms.is_loaded<frm3_Matrix>());
    frm3_Matrix& step3 = forms.get<frm3_Matrix>();
    expect_file_label(step3.lblmicsoda, kLongTraceName, path, "  agilent_cps_2015…_of_may_2015.csv  ", "Step 3");
    // A blank of its font before the bold heading beside it.
    EXPECT_LE(step3.lblmicsoda.left() + step3.lblmicsoda.width() + step3.lblmicsoda.text_gap(),
              step3.lblRizsa(7).left());
    save_picture(step3, "long-name-step3");

    step3.cmdNext.click();
    settle();
    ASSERT_TRUE(forms.is_loaded<frm4_Output>());
    frm4_Output& step4 = forms.get<frm4_Output>();
    expect_file_label(
        step4.lblKiVagy, kLongTraceName, path,
        "  agilent_cps_2015_NIST610_spot9_run_with_long_name_as_…_keeps_it_for_the_session_of_the_19th_of_may_2015.csv "
        " ",
        "Step 4");
    EXPECT_LE(step4.lblKiVagy.left() + step4.lblKiVagy.width(), step4.scale_width() - step4.Label1.left());
    look_at(step4, "long-name-step4");

    step4.cmdPreview.click();
    settle();
    frm5_Preview& preview = forms.get<frm5_Preview>();
    expect_file_label(preview.lblKiVagy, kLongTraceName, path,
                      "  "
                      "agilent_cps_2015_NIST610_spot9_run_with_long_name_as_the_laboratory_keeps_it_for_the_session_of_"
                      "the_19th_of_may_2015.csv  ",
                      "the report preview");
    // The name's cells keep their columns' widths and show its start and its
    // end, whole in the tool tip; the results begin 5200 twips in, and every
    // column of them is in sight.
    const FlexGrid& grid = preview.MSHFlexGrid1;
    const auto& view = static_cast<const QTableView&>(*grid.widget());
    const int data_row = testing::row_of(grid, "Data File:");
    const int results_row = testing::row_of(grid, "Part 2 - Mean concentrations");
    EXPECT_EQ(testing::shown_text_of(grid, data_row, 1), "agilent_cps_2…_may_2015.csv");
    EXPECT_EQ(testing::shown_text_of(grid, results_row, 2), "agil….csv");
    for (const int row : {data_row, results_row})
        EXPECT_EQ(testing::tool_tip_of(grid, row, row == data_row ? 1 : 2), kLongTraceName);
    EXPECT_EQ(view.verticalHeader()->width(), 200);
    EXPECT_EQ(view.columnViewportPosition(1), 147);
    EXPECT_EQ(grid.text_matrix(results_row + 1, 2), "Median");
    EXPECT_EQ(grid.text_matrix(results_row + 1, 13), "Time slices");
    EXPECT_LE(view.columnViewportPosition(12) + view.columnWidth(12), view.viewport()->width());
    look_at(preview, "long-name-preview", {.grid_points = 7});
}

class LongFileNameUPbLayout : public testing::UPbWindowTest {};

TEST_F(LongFileNameUPbLayout, TheUPbWindowShowsTheStartAndTheEndOfTheName) {
    TARVIK_SKIP_WITHOUT_HOST_FONTS();
    const std::string path = long_named_copy(folder_ / "data", "agilent_cps_2015_91500_spot9.csv", kLongUPbName);
    if (path.empty()) TARVIK_SKIP_UNLESS_CI("no real exports at " TARVIK_REALDATA_DIR);
    frm2_UP& w = open_upb(path);
    expect_file_label(w.lblmicsoda, kLongUPbName, path, "  agilent_cps_2015_9150…ineteenth_of_may_.csv  ",
                      "U-Pb Step 2");
    mark_by_presses(w, 5, 45, 60, 140);
    look_at(w, "long-name-upb-step2", testing::upb_step2_rules(w));
}

}  // namespace
}  // namespace tarvik
