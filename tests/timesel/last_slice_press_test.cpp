// A press on the last pixel column of either plot of both Step 2 windows
// reaches the file's last slice, and one on the first column slice 1, at
// every width of the window: narrow plots give less than two pixels a slice.

#include <QWidget>
#include <filesystem>
#include <string>

#include "core/support/skip_unless_ci.h"
#include "plot_press.h"
#include "step2_fixture.h"
#include "upb_window_fixture.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;

using testing::press;

// Window widths in pixels; the plots of the narrower ones hold fewer than
// two pixels a slice of the files below.
constexpr int kWindowPixels[] = {640, 1000, 1360};

struct PlotFile {
    const char* file;  // in the start kit when `kit`, else a real export
    bool kit;
    const char* last_slice;  // the file's slice count, as the bound shows it
    const char* standard;    // first internal standard on the trace road
};

// Presses at the first and the last pixel column of `plot` mark the
// signal's bounds: the captions under the plot show 1 and the last slice.
template <class Window>
void expect_plot_ends_reachable(Window& w, Control& plot, const char* last_slice) {
    const int columns = plot.widget()->width();
    press(w.pict1, 0);
    press(plot, 15.0 * (columns - 1), Qt::RightButton);
    EXPECT_EQ(w.lblLow.caption(), "1");
    EXPECT_EQ(w.lblUpp.caption(), last_slice) << columns << " columns";
}

// The window `pixels` wide, then both plots pressed at their ends; the end
// first goes back to the middle, as a start is refused right of a set end.
template <class Window, class Settle>
void expect_last_slice_at_width(Window& w, int pixels, const char* last_slice, Settle settle) {
    SCOPED_TRACE(pixels);
    w.set_width(15.0 * pixels);
    settle();
    for (PictureBox* plot : {&w.pict1, &w.pict2}) {
        press(w.pict1, 15.0 * (w.pict1.widget()->width() / 2), Qt::RightButton);
        expect_plot_ends_reachable(w, *plot, last_slice);
    }
}

class TraceLastSlice : public testing::Step2Road, public ::testing::WithParamInterface<PlotFile> {};

TEST_P(TraceLastSlice, TheLastPixelOfEachPlotGivesTheLastSlice) {
    const PlotFile& c = GetParam();
    frm2_Time* w = nullptr;
    if (c.kit) {
        w = &through_step1(start(0));
    } else {
        const fs::path path = fs::path(TARVIK_REALDATA_DIR) / c.file;
        if (!fs::exists(path)) TARVIK_SKIP_UNLESS_CI("no real export at " + path.string());
        start(0);
        w = &open_in_step2(path.string(), c.standard);
    }
    ASSERT_EQ(std::to_string(store->Num_Slices), c.last_slice);
    for (const int pixels : kWindowPixels) expect_last_slice_at_width(*w, pixels, c.last_slice, settle);
}

const PlotFile kTraceFiles[] = {
    {"example-1.csv", true, "270", "Ca43"},
    {"agilent_cps_2021_NIST610_a01.csv", false, "400", "Si29"},
    {"agilent_cps_2015_glass_3spots_STD-3.csv", false, "699", "Ca43"},
};

class UPbLastSlice : public testing::UPbWindowTest, public ::testing::WithParamInterface<PlotFile> {};

TEST_P(UPbLastSlice, TheLastPixelOfEachPlotGivesTheLastSlice) {
    const PlotFile& c = GetParam();
    std::string path = (kit() / c.file).string();
    const bool sector_field = fs::path(c.file).extension() == ".FIN2";
    if (!c.kit) {
        const fs::path real = fs::path(TARVIK_REALDATA_DIR) / c.file;
        if (!fs::exists(real)) TARVIK_SKIP_UNLESS_CI("no real export at " + real.string());
        path = real.string();
        if (sector_field) {
            // Opened as a CSV export whose names and data start on lines 8 and 9.
            path = (folder_ / "data" / fs::path(c.file).replace_extension(".csv")).string();
            fs::copy_file(real, path);
        }
    }
    frm2_UP& w = open_upb(path, [&] {
        if (!sector_field) return;
        store->setCSVisoLINE = 8;
        store->setCSVdatLINE = 9;
    });
    ASSERT_EQ(std::to_string(store->Num_Slices), c.last_slice);
    for (const int pixels : kWindowPixels) expect_last_slice_at_width(w, pixels, c.last_slice, settle);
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

}  // namespace
}  // namespace tarvik
