// The results panel of the U-Pb window on real exports: every value on one
// line in its own column, none wrapped onto the row below nor run into the
// next column, with the large errors of an Element export, the count rates
// above a million of a NIST 610 glass, and the widest values at hand, which
// widen their columns: the Element's means with its blank after the signal,
// and the seven-digit count rates of a 2023 NIST 612.

#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <filesystem>
#include <string>

#include "core/support/skip_unless_ci.h"
#include "forms/window_layout_check.h"
#include "plot_press.h"
#include "upb_window_fixture.h"

namespace tarvik {
namespace {

struct RealExport {
    const char* file;
    int blank_start, blank_end, sel_start, sel_end;
    // Where the names and the data start when the file is read as a CSV
    // export under another name (the Element's ".FIN2"); 0: as it is.
    int names_line = 0, data_line = 0;
    // The columns its values widen: none, the ratios' or the count rates'.
    enum class Widens { Nothing, Ratios, Counts } widens = Widens::Nothing;
};

class ResultsPanelTest : public testing::UPbWindowTest {
protected:
    // The window shown again as the first file of a batch of three
    // standards: the batch panel beside the results.
    void show_as_first_of_a_batch(frm2_UP& w) {
        store->Seq_Run = true;
        store->Master_State = 1;
        store->Seq_Index = 1;
        store->Num_Files = 3;
        store->Num_Std = 2;
        store->Master_Name = "2021-zircons.msf";
        reactivate(w);
    }
};

class UPbResultsTable : public ResultsPanelTest, public ::testing::WithParamInterface<RealExport> {
protected:
    // The Element export marked with its blank after the signal, shown as
    // the first of a batch of three.
    frm2_UP& element_export_in_a_batch(const std::filesystem::path& path) {
        const std::string opened = (folder_ / "data" / "element_fin2_2021_91500_spot02.csv").string();
        std::filesystem::copy_file(path, opened);
        frm2_UP& w = open_upb(opened, [&] {
            store->setCSVisoLINE = 8;
            store->setCSVdatLINE = 9;
        });
        mark(w, 390, 399, 100, 389);
        show_as_first_of_a_batch(w);
        return w;
    }
};

TEST_P(UPbResultsTable, EveryValueOnOneLineInItsColumn) {
    const std::filesystem::path path = std::filesystem::path(TARVIK_REALDATA_DIR) / GetParam().file;
    if (!std::filesystem::exists(path)) TARVIK_SKIP_UNLESS_CI("no real export at " + path.string());
    const RealExport& e = GetParam();
    std::string opened = path.string();
    if (e.names_line != 0) {
        opened = (folder_ / "data" / (path.stem().string() + ".csv")).string();
        std::filesystem::copy_file(path, opened);
    }
    frm2_UP& w = open_upb(opened, [&] {
        if (e.names_line == 0) return;
        store->setCSVisoLINE = e.names_line;
        store->setCSVdatLINE = e.data_line;
    });
    mark(w, GetParam().blank_start, GetParam().blank_end, GetParam().sel_start, GetParam().sel_end);
    reactivate(w);
    ASSERT_FALSE(w.lbl6_8.caption().empty());
    const testing::LayoutFaults faults = testing::panel_faults(*w.pictResults.widget(), "pictResults");
    EXPECT_EQ(faults.count(), 0) << faults.report();
    // The columns stay in their order: the median starts after the widest mean ends.
    EXPECT_GE(w.lblMed6_8.left(), w.lbl6_8.left() + w.lbl6_8.width());
    EXPECT_GE(w.lbl235.left(), w.lbl238.left() + w.lbl238.width());
    // Widened, a column moves the next from its design place, and the panel follows them.
    if (e.widens == RealExport::Widens::Ratios) {
        EXPECT_GT(w.lblMed6_8.left(), 2100);
    }
    if (e.widens == RealExport::Widens::Counts) {
        EXPECT_GT(w.lblAver(8).left(), 5700);
    }
    // Whole without scrolling, in the fonts the checks measure in.
    if (testing::host_fonts_measure_text()) {
        EXPECT_GE(w.pictResults.width(), w.lblLR1r.left() + w.lblLR1r.text_width());
        EXPECT_GE(w.pictResults.width(), w.lblAver(8).left() + w.lblAver(8).text_width());
    }
    save_picture(w, std::string("upb-results-") + std::filesystem::path(GetParam().file).stem().string());
}

// In a batch the results panel ends at the batch panel, short of the
// widest columns: a scroll bar along its foot brings the last into sight.
TEST_F(UPbResultsTable, ColumnsTheWindowCannotHoldAreReachedByTheScrollBar) {
    const std::filesystem::path path =
        std::filesystem::path(TARVIK_REALDATA_DIR) / "element_fin2_2021_91500_spot02.FIN2";
    if (!std::filesystem::exists(path)) TARVIK_SKIP_UNLESS_CI("no real export at " + path.string());
    frm2_UP& w = element_export_in_a_batch(path);
    ASSERT_TRUE(w.pictSeq.visible());
    EXPECT_LE(w.pictResults.left() + w.pictResults.width(), w.pictSeq.left());
    ASSERT_TRUE(w.HScrollResults.visible());
    EXPECT_GT(w.lblLR1r.left() + w.lblLR1r.text_width(), w.pictResults.width());

    w.HScrollResults.set_value(w.HScrollResults.max());
    EXPECT_LE(w.lblLR1r.left() + w.lblLR1r.text_width(), w.pictResults.width());
    EXPECT_LE(w.lblAver(8).left() + w.lblAver(8).text_width(), w.pictResults.width());
    EXPECT_EQ(w.lblLR1r.left() - w.lblLR5r.left(), 0.0);  // a column stays a column
    const testing::LayoutFaults faults = testing::panel_faults(*w.pictResults.widget(), "pictResults");
    EXPECT_EQ(faults.count(), 0) << faults.report();
    save_picture(w, "upb-results-scrolled-in-a-batch");
}

// Where the bar's handle lies, in the bar's pixels.
QRect handle_of(const ScrollBar& bar) {
    const auto& b = static_cast<const QScrollBar&>(*bar.widget());
    QStyleOptionSlider option;
    option.initFrom(&b);
    option.orientation = b.orientation();
    option.state |= QStyle::State_Horizontal;
    option.minimum = b.minimum();
    option.maximum = b.maximum();
    option.sliderPosition = b.sliderPosition();
    option.sliderValue = b.value();
    option.singleStep = b.singleStep();
    option.pageStep = b.pageStep();
    option.upsideDown = b.invertedAppearance() != (b.layoutDirection() == Qt::RightToLeft);
    return b.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &b);
}

// The batch layout of the Element export: the arrow at the bar's right end
// moves the handle right and the texts left, a column's width at a time,
// until the r column stands whole; the handle starts at the left end and
// ends at the right one. A window wide enough for the panel takes the bar
// away, and the columns are back where they started.
TEST_F(UPbResultsTable, TheScrollBarsHandleAndTheTextsMoveTogether) {
    const std::filesystem::path path =
        std::filesystem::path(TARVIK_REALDATA_DIR) / "element_fin2_2021_91500_spot02.FIN2";
    if (!std::filesystem::exists(path)) TARVIK_SKIP_UNLESS_CI("no real export at " + path.string());
    // How far the columns reach, and so the bar's steps, follows the widths of their letters.
    TARVIK_SKIP_WITHOUT_HOST_FONTS();
    frm2_UP& w = element_export_in_a_batch(path);
    ScrollBar& bar = w.HScrollResults;
    ASSERT_TRUE(bar.visible());
    ASSERT_GT(bar.max(), 1);
    const int bar_pixels = bar.widget()->width();
    const QRect first = handle_of(bar);
    EXPECT_LT(first.right(), bar_pixels / 2);
    const double r_start = w.lblLR1r.left(), mean_start = w.lbl6_8.left();
    EXPECT_GT(r_start + w.lblLR1r.text_width(), w.pictResults.width());
    int handle_left = first.x();
    for (int pressed = 1; pressed <= bar.max(); ++pressed) {
        SCOPED_TRACE(pressed);
        testing::press(bar, 15.0 * (bar_pixels - 3));  // the right arrow
        EXPECT_EQ(bar.value(), pressed);
        EXPECT_GT(handle_of(bar).x(), handle_left);
        handle_left = handle_of(bar).x();
        EXPECT_EQ(w.lblLR1r.left(), r_start - 120 * pressed);
    }
    // At the right end as far from the arrow as it started from the left one.
    EXPECT_EQ(handle_of(bar).right(), bar_pixels - 1 - first.x());
    EXPECT_LE(w.lblLR1r.left() + w.lblLR1r.text_width(), w.pictResults.width());
    save_picture(w, "upb-results-scroll-bar-right");

    store->Resize_State = ResizeState::NotMaximized;  // past the window's first two size notices
    w.set_width(w.width() + 120 * bar.max() + 600);
    settle();
    EXPECT_FALSE(bar.visible());
    EXPECT_EQ(w.lblLR1r.left(), r_start);
    EXPECT_EQ(w.lbl6_8.left(), mean_start);
}

const RealExport kExports[] = {
    {"element_fin2_2021_91500_spot02.FIN2", 1, 20, 100, 380, 8, 9},
    {"agilent_cps_2015_NIST610_spot9.csv", 5, 40, 65, 130},
    {"agilent_cps_2015_91500_spot9.csv", 5, 40, 65, 130},
    {"element_fin2_2021_91500_spot02.FIN2", 390, 399, 100, 389, 8, 9, RealExport::Widens::Ratios},
    {"agilent_cps_2023_NIST612_spot2.csv", 5, 70, 85, 165, 0, 0, RealExport::Widens::Counts},
};

INSTANTIATE_TEST_SUITE_P(RealExports, UPbResultsTable, ::testing::ValuesIn(kExports),
                         [](const ::testing::TestParamInfo<RealExport>& info) {
                             std::string name = std::filesystem::path(info.param.file).stem().string();
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             if (info.param.widens == RealExport::Widens::Ratios) name += "_wide_ratios";
                             if (info.param.widens == RealExport::Widens::Counts) name += "_wide_counts";
                             return name;
                         });

// 1366 pixels, the whole width of a laptop's screen.
constexpr double kLaptopScreenWidth = 20490;

enum class ResultsLayout { Single, Batch };

// The results scroll bar on values too wide for the panel, in the window
// of one file and in the batch layout, at each desktop's size.
class UPbResultsBar : public ResultsPanelTest, public ::testing::WithParamInterface<ResultsLayout> {
protected:
    // A sector-field export of 91500 whose U238 signal clears its blank by
    // 0.9 cps only: ratios of tens of millions and more, wider than the panel
    // holds both beside the right-hand panel and beside the batch panel. The
    // 206/238 ratio falls in a straight line, so that its r is -1 over any
    // selection.
    static std::string wide_values_export() {
        std::string text =
            "D:\\Data\\sf.b\\001SMPL.d\r\nIntensity Vs Time,CPS\r\nAcquired      : 3/4/2024 10:02:11 AM\r\n"
            "Time [Sec],Hg202,Pb204,Pb206,Pb207,Pb208,Th232,U235,U238\r\n";
        for (int slice = 1; slice <= 120; ++slice) {
            const bool ablating = slice > 30;
            const int t = slice - 30;
            const double counts[] = {900,
                                     50,
                                     ablating ? 2.0e7 - 1.0e5 * t : 300,
                                     ablating ? 1.0e7 - 4.0e4 * t : 200,
                                     ablating ? 3.0e5 : 100,
                                     ablating ? 4.0e7 : 100,
                                     ablating ? 3.0e5 : 100,
                                     ablating ? 500.9 : 500};
            text += decimal(slice * 0.25);
            for (double count : counts) text += "," + decimal(count);
            text += "\r\n";
        }
        return text;
    }
    frm2_UP& wide_values_marked_by_presses() {
        frm2_UP& w = open_upb(data_file("sf_91500_spot4.csv", wide_values_export()));
        mark_by_presses(w, 3, 25, 40, 115);
        if (GetParam() == ResultsLayout::Batch) show_as_first_of_a_batch(w);
        settle();
        return w;
    }
    std::string picture(const std::string& what) const {
        return std::string("upb-wide-results-") + (GetParam() == ResultsLayout::Batch ? "batch-" : "single-") + what;
    }
};

// The handle starts at the left end while the panel shows its left part; the
// right arrow moves it right and the texts left, a step at a time, up to the
// right end, where r stands whole; the left arrow brings both back.
TEST_P(UPbResultsBar, TheHandleAndTheTextsMoveTogetherBothWays) {
    // The values are wider than the panel, by how much, in the host's fonts.
    TARVIK_SKIP_WITHOUT_HOST_FONTS();
    frm2_UP& w = wide_values_marked_by_presses();
    ASSERT_EQ(w.lblLR1r.caption(), "-1.000");
    ScrollBar& bar = w.HScrollResults;
    ASSERT_TRUE(bar.visible());
    ASSERT_GE(bar.max(), 2);
    EXPECT_EQ(bar.value(), 0);
    const int bar_pixels = bar.widget()->width();
    const QRect first = handle_of(bar);
    EXPECT_LT(first.right(), bar_pixels / 2);
    const double r_start = w.lblLR1r.left();
    EXPECT_GT(r_start + w.lblLR1r.text_width(), w.pictResults.width());
    save_picture(w, picture("left"));

    const struct {
        const char* arrow;
        double x;  // twips along the bar
        int step;
    } arrows[] = {{"right", 15.0 * (bar_pixels - 3), 1}, {"left", 15.0 * 3, -1}};
    for (const auto& arrow : arrows) {
        SCOPED_TRACE(arrow.arrow);
        for (int pressed = 1; pressed <= bar.max(); ++pressed) {
            SCOPED_TRACE(pressed);
            const int value = bar.value(), handle_left = handle_of(bar).x();
            testing::press(bar, arrow.x);
            EXPECT_EQ(bar.value(), value + arrow.step);
            EXPECT_EQ(handle_of(bar).x() > handle_left, arrow.step > 0);
            EXPECT_NE(handle_of(bar).x(), handle_left);
            EXPECT_EQ(w.lblLR1r.left(), r_start - 120 * bar.value());
        }
        if (arrow.step > 0) {
            EXPECT_EQ(handle_of(bar).right(), bar_pixels - 1 - first.x());
            EXPECT_GE(w.lblLR1r.left(), 0);
            EXPECT_LE(w.lblLR1r.left() + w.lblLR1r.text_width(), w.pictResults.width());
            save_picture(w, picture("right"));
        }
    }
    EXPECT_EQ(handle_of(bar), first);
    EXPECT_EQ(w.lblLR1r.left(), r_start);
}

// The user's first widening of a newly opened window, to a laptop screen's
// width, lays it out: the batch panel keeps to the right edge, the bar goes
// away and the columns, scrolled a step, are back in their places, r whole
// beside the batch panel.
TEST_P(UPbResultsBar, TheFirstWideningTakesTheBarAwayAndTheColumnsBack) {
    // The values are wider than the panel, by how much, in the host's fonts.
    TARVIK_SKIP_WITHOUT_HOST_FONTS();
    frm2_UP& w = wide_values_marked_by_presses();
    ScrollBar& bar = w.HScrollResults;
    ASSERT_TRUE(bar.visible());
    const double r_start = w.lblLR1r.left(), mean_start = w.lbl6_8.left();
    testing::press(bar, 15.0 * (bar.widget()->width() - 3));
    ASSERT_EQ(w.lblLR1r.left(), r_start - 120);

    w.set_width(kLaptopScreenWidth);
    settle();
    ASSERT_EQ(w.width(), kLaptopScreenWidth);
    EXPECT_EQ(w.pictRightSide.left(), kLaptopScreenWidth - 1695 - 60);
    EXPECT_FALSE(bar.visible());
    EXPECT_EQ(w.lblLR1r.left(), r_start);
    EXPECT_EQ(w.lbl6_8.left(), mean_start);
    EXPECT_EQ(w.lblLR1r.caption(), "-1.000");
    EXPECT_LE(w.lblLR1r.left() + w.lblLR1r.text_width(), w.pictResults.width());
    if (GetParam() == ResultsLayout::Batch) {
        EXPECT_EQ(w.pictSeq.left(), kLaptopScreenWidth - 3735 - 180);
        EXPECT_LE(w.pictResults.left() + w.pictResults.width(), w.pictSeq.left());
    }
    const testing::LayoutFaults faults = testing::panel_faults(*w.pictResults.widget(), "pictResults");
    EXPECT_EQ(faults.count(), 0) << faults.report();
    save_picture(w, picture("widened"));
}

INSTANTIATE_TEST_SUITE_P(Layouts, UPbResultsBar, ::testing::Values(ResultsLayout::Single, ResultsLayout::Batch),
                         [](const ::testing::TestParamInfo<ResultsLayout>& info) {
                             return std::string(info.param == ResultsLayout::Batch ? "Batch" : "Single");
                         });

// The shared 91500 export marked by presses in a batch: once the user widens
// the window to a laptop screen's width, every column stands whole beside
// the batch panel.
TEST_F(UPbResultsTable, TheSharedExportInABatchWidenedToTheScreenNeedsNoBar) {
    const std::filesystem::path path = std::filesystem::path(TARVIK_REALDATA_DIR) / "agilent_cps_2015_91500_spot9.csv";
    if (!std::filesystem::exists(path)) TARVIK_SKIP_UNLESS_CI("no real export at " + path.string());
    frm2_UP& w = open_upb(path.string());
    mark_by_presses(w, 5, 40, 65, 130);
    show_as_first_of_a_batch(w);
    w.set_width(kLaptopScreenWidth);
    settle();
    ASSERT_EQ(w.width(), kLaptopScreenWidth);
    EXPECT_EQ(w.pictSeq.left(), kLaptopScreenWidth - 3735 - 180);
    EXPECT_FALSE(w.HScrollResults.visible());
    EXPECT_LE(w.pictResults.left() + w.pictResults.width(), w.pictSeq.left());
    // The last column of each block of the table, whole inside the panel.
    const struct {
        const Label& label;
        const char* caption;
    } last_columns[] = {{w.lblLR1r, "0.615"}, {w.lblLR5r, "0.026"}, {w.lblAver(8), "n. d."}};
    for (const auto& last : last_columns) {
        EXPECT_EQ(last.label.caption(), last.caption);
        EXPECT_LE(last.label.left() + last.label.text_width(), w.pictResults.width()) << last.caption;
    }
    const testing::LayoutFaults faults = testing::panel_faults(*w.pictResults.widget(), "pictResults");
    EXPECT_EQ(faults.count(), 0) << faults.report();
    save_picture(w, "upb-results-91500-batch-widened");
}

}  // namespace
}  // namespace tarvik
