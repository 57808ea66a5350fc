// Presses on the plots of both Step 2 windows, checked on the pixels they
// draw. A press on the last column either plot draws on (the one inside its
// border) reaches the file's last slice, and one on the first column slice
// 1, at every width of the window: the narrow ones give the plots fewer
// pixel columns than the files have slices. Each press leaves its line on
// the column pressed, at every column, and the labels of the signal bounds
// stand at their lines.

#include <QWidget>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "core/support/skip_unless_ci.h"
#include "plot_pixels.h"
#include "plot_press.h"
#include "step2_fixture.h"
#include "upb_window_fixture.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;

using testing::top_band_of;
using testing::line_columns;
using testing::press_column;
using Columns = std::vector<int>;

// Window widths in pixels, from the narrowest the layout follows.
constexpr int kWindowPixels[] = {734, 1000, 1360};

struct PlotFile {
    const char* file;        // in the start kit when `kit`, else a real export
    bool kit;
    const char* last_slice;  // the file's slice count, as the bound shows it
    const char* standard;    // first internal standard on the trace road
};

const Rgb kSignalLine = palette_colour(6), kBlankLine = palette_colour(3);

int last_column(const PictureBox& plot) { return plot.widget()->width() - 2; }

// Where a control begins and ends in its window, in pixels.
int left_pixel(const Control& control) { return control.widget()->x(); }
int right_pixel(const Control& control) { return control.widget()->x() + control.widget()->width(); }

// The window `pixels` wide, the blank marked in the middle, then each plot
// pressed at its first and its last drawn column: the captions under the
// plot show 1 and the last slice, and both plots draw the end line on the
// last column. The end first goes back to the middle, as a start is
// refused right of a set end. The window is saved as a picture to be looked at.
template <class Window, class Settle, class Save>
void expect_plot_ends_reachable(Window& w, int pixels, const char* last_slice, Settle settle, Save save) {
    SCOPED_TRACE(pixels);
    w.set_width(15.0 * pixels);
    settle();
    const int middle = last_column(w.pict1) / 2;
    press_column(w.pict1, middle - 1, Qt::LeftButton, Qt::ShiftModifier);
    press_column(w.pict1, middle + 1, Qt::RightButton, Qt::ShiftModifier);
    for (PictureBox* pressed : {&w.pict1, &w.pict2}) {
        const int last = last_column(*pressed);
        press_column(w.pict1, middle, Qt::RightButton);
        press_column(*pressed, 1);
        press_column(*pressed, last, Qt::RightButton);
        EXPECT_EQ(w.lblLow.caption(), "1");
        EXPECT_EQ(w.lblUpp.caption(), last_slice) << last + 2 << " columns";
        settle();
        // The end line is the rightmost; the U-Pb plots may draw the start
        // of ablation over the start line, at slice 0.
        for (const PictureBox* plot : {&w.pict1, &w.pict2}) {
            const Columns lines = line_columns(top_band_of(*plot), kSignalLine);
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines.back(), last);
        }
        EXPECT_EQ(line_columns(top_band_of(w.pict1), kBlankLine), (Columns{middle - 1, middle + 1}));
    }
    save(std::string(last_slice) + "-" + std::to_string(pixels));
}

// Which columns of the upper plot a test presses: all of them, or one half
// of a maximised window's some 1900, each half a test of its own that ctest
// runs beside the other. The halves share their middle column, so that
// each line is also seen to leave the column it stood on before.
enum class Half { Whole, Right, Left };

struct ColumnSpan {
    int right, left;
};

ColumnSpan columns_pressed(Half half, int last) {
    const int middle = (last + 2) / 2;
    switch (half) {
        case Half::Right:
            return {last, middle};
        case Half::Left:
            return {middle, 2};
        case Half::Whole:
            break;
    }
    return {last, 2};
}

std::string half_name(Half half) { return half == Half::Right ? "RightHalf" : "LeftHalf"; }
void PrintTo(Half half, std::ostream* out) { *out << half_name(half); }

// The columns of the upper plot pressed from right to left, for the
// signal's start and then for the blank's: each line stands on the column
// pressed. No end is set meanwhile, so no statistics run: the unset start
// lines lie on the first column, the signal's under the blank's. Then the
// signal's end, and the bound labels at the lines: the lower ends at its
// line, the upper begins at its own.
template <class Window, class Settle>
void expect_marks_on_pressed_columns(Window& w, const DataStore& s, Settle settle, Half half = Half::Whole) {
    ASSERT_FALSE(s.Sel_Start || s.Sel_End || s.Blank_Start || s.Blank_End) << "a fresh file has no bounds";
    const int last = last_column(w.pict1);
    const ColumnSpan pressed = columns_pressed(half, last);
    SCOPED_TRACE(std::to_string(last) + " drawn columns, pressed from " + std::to_string(pressed.right) + " to " +
                 std::to_string(pressed.left));
    for (int column = pressed.right; column >= pressed.left; --column) {
        press_column(w.pict1, column);
        ASSERT_EQ(line_columns(top_band_of(w.pict1), kSignalLine), (Columns{column})) << "signal start at " << column;
    }
    for (int column = pressed.right; column >= pressed.left; --column) {
        press_column(w.pict1, column, Qt::LeftButton, Qt::ShiftModifier);
        ASSERT_EQ(line_columns(top_band_of(w.pict1), kBlankLine), (Columns{column})) << "blank start at " << column;
    }
    const int start = last / 3, end = 2 * last / 3;
    press_column(w.pict1, end, Qt::RightButton);
    press_column(w.pict1, start);
    EXPECT_EQ(line_columns(top_band_of(w.pict1), kSignalLine), (Columns{start, end}));
    // Laid out again at the same size, the lines stand at their slices, as
    // the labels do.
    const WindowState state = w.window_state();
    for (const WindowState next : {state == WindowState::Maximized ? WindowState::Normal : WindowState::Maximized, state}) {
        w.set_window_state(next);
        settle();
    }
    ASSERT_EQ(last_column(w.pict1), last);
    const Columns lines = line_columns(top_band_of(w.pict1), kSignalLine);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(right_pixel(w.lblLow), left_pixel(w.pict1) + lines[0]);
    EXPECT_EQ(left_pixel(w.lblUpp), left_pixel(w.pict1) + lines[1]);
}

// The narrowest window the layout follows, and the maximised one on a
// 1920 x 1080 desktop.
template <class Window, class Settle>
void narrowest(Window& w, Settle settle) {
    w.set_width(15.0 * 734);
    settle();
}
template <class Window, class Settle>
void maximised(Window& w, Settle settle) {
    w.set_window_state(WindowState::Maximized);
    settle();
}

class TraceLastSliceRoad : public testing::Step2Road {
protected:
    // Every isotope deselected: a press redraws the marks without the
    // curves of dozens of isotopes, a press on each column of the plot in time.
    void without_curves(frm2_Time& w) {
        ASSERT_EQ(w.cmdSel.caption(), "Deselect all");
        w.cmdSel.click();
        settle();
    }
    // The file through Step 1; nothing when a real export is not on this host.
    frm2_Time* opened(const PlotFile& c) {
        if (c.kit) return &through_step1(start(0));
        const fs::path path = fs::path(TARVIK_REALDATA_DIR) / c.file;
        if (!fs::exists(path)) return nullptr;
        start(0);
        return &open_in_step2(path.string(), c.standard);
    }
};

class TraceLastSlice : public TraceLastSliceRoad, public ::testing::WithParamInterface<PlotFile> {};

TEST_P(TraceLastSlice, TheLastColumnOfEachPlotGivesTheLastSlice) {
    const PlotFile& c = GetParam();
    frm2_Time* w = opened(c);
    if (w == nullptr) TARVIK_SKIP_UNLESS_CI(std::string("no real export ") + c.file);
    ASSERT_EQ(std::to_string(store->Num_Slices), c.last_slice);
    for (const int pixels : kWindowPixels) expect_plot_ends_reachable(*w, pixels, c.last_slice, settle, [&](const std::string& name) {
            save_picture(*w, "last-slice-trace-" + name);
        });
}

TEST_P(TraceLastSlice, EachPressInTheNarrowestWindowMarksTheColumnPressed) {
    const PlotFile& c = GetParam();
    frm2_Time* w = opened(c);
    if (w == nullptr) TARVIK_SKIP_UNLESS_CI(std::string("no real export ") + c.file);
    narrowest(*w, settle);
    without_curves(*w);
    expect_marks_on_pressed_columns(*w, *store, settle);
    save_picture(*w, std::string("marks-on-pressed-columns-trace-") + c.last_slice);
}

class TraceLastSliceMaximised : public TraceLastSliceRoad, public ::testing::WithParamInterface<Half> {};

TEST_P(TraceLastSliceMaximised, EachPressInTheMaximisedWindowMarksTheColumnPressed) {
    frm2_Time& w = through_step1(start(0));
    maximised(w, settle);
    without_curves(w);
    expect_marks_on_pressed_columns(w, *store, settle, GetParam());
    save_picture(w, "marks-on-pressed-columns-trace-maximised-" + half_name(GetParam()));
}

const PlotFile kTraceFiles[] = {
    {"example-1.csv", true, "270", "Ca43"},
    {"agilent_cps_2021_NIST610_a01.csv", false, "400", "Si29"},
    {"agilent_cps_2015_glass_3spots_STD-3.csv", false, "699", "Ca43"},
};

class UPbLastSlice : public testing::UPbWindowTest, public ::testing::WithParamInterface<PlotFile> {
protected:
    // The file through Step 1; nothing when a real export is not on this host.
    frm2_UP* opened(const PlotFile& c) {
        std::string path = (kit() / c.file).string();
        const bool sector_field = fs::path(c.file).extension() == ".FIN2";
        if (!c.kit) {
            const fs::path real = fs::path(TARVIK_REALDATA_DIR) / c.file;
            if (!fs::exists(real)) return nullptr;
            path = real.string();
            if (sector_field) {
                // Opened as a CSV export whose names and data start on lines 8 and 9.
                path = (folder_ / "data" / fs::path(c.file).replace_extension(".csv")).string();
                fs::copy_file(real, path);
            }
        }
        return &open_upb(path, [&] {
            if (!sector_field) return;
            store->setCSVisoLINE = 8;
            store->setCSVdatLINE = 9;
        });
    }
};

TEST_P(UPbLastSlice, TheLastColumnOfEachPlotGivesTheLastSlice) {
    const PlotFile& c = GetParam();
    frm2_UP* w = opened(c);
    if (w == nullptr) TARVIK_SKIP_UNLESS_CI(std::string("no real export ") + c.file);
    ASSERT_EQ(std::to_string(store->Num_Slices), c.last_slice);
    for (const int pixels : kWindowPixels) expect_plot_ends_reachable(*w, pixels, c.last_slice, settle, [&](const std::string& name) {
            save_picture(*w, "last-slice-upb-" + name);
        });
}

TEST_P(UPbLastSlice, EachPressInTheNarrowestWindowMarksTheColumnPressed) {
    const PlotFile& c = GetParam();
    frm2_UP* w = opened(c);
    if (w == nullptr) TARVIK_SKIP_UNLESS_CI(std::string("no real export ") + c.file);
    narrowest(*w, settle);
    expect_marks_on_pressed_columns(*w, *store, settle);
    save_picture(*w, std::string("marks-on-pressed-columns-upb-") + c.last_slice);
}

class UPbLastSliceMaximised : public testing::UPbWindowTest, public ::testing::WithParamInterface<Half> {};

TEST_P(UPbLastSliceMaximised, EachPressInTheMaximisedWindowMarksTheColumnPressed) {
    frm2_UP& w = open_upb(zircon());
    maximised(w, settle);
    expect_marks_on_pressed_columns(w, *store, settle, GetParam());
    save_picture(w, "marks-on-pressed-columns-upb-maximised-" + half_name(GetParam()));
}

const PlotFile kUPbFiles[] = {
    {"zircon-1065Ma.csv", true, "200", ""},
    {"agilent_cps_2015_91500_spot9.csv", false, "147", ""},
    {"element_fin2_2021_91500_spot02.FIN2", false, "400", ""},
};

std::string case_name(const ::testing::TestParamInfo<PlotFile>& info) {
    std::string name = fs::path(info.param.file).stem().string();
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Files, TraceLastSlice, ::testing::ValuesIn(kTraceFiles), case_name);
INSTANTIATE_TEST_SUITE_P(Files, UPbLastSlice, ::testing::ValuesIn(kUPbFiles), case_name);
INSTANTIATE_TEST_SUITE_P(Halves, TraceLastSliceMaximised, ::testing::Values(Half::Right, Half::Left),
                         [](const auto& info) { return half_name(info.param); });
INSTANTIATE_TEST_SUITE_P(Halves, UPbLastSliceMaximised, ::testing::Values(Half::Right, Half::Left),
                         [](const auto& info) { return half_name(info.param); });

}  // namespace
}  // namespace tarvik
