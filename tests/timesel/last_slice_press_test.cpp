// A press on the last column either plot of both Step 2 windows draws on
// (the one inside its border) reaches the file's last slice, and one on the
// first column slice 1, at every width of the window: the narrow ones give
// the plots fewer pixel columns than the files have slices. Each press
// leaves its mark on the column pressed.

#include <QWidget>
#include <cmath>
#include <filesystem>
#include <string>

#include "core/support/skip_unless_ci.h"
#include "plot_press.h"
#include "step2_fixture.h"
#include "upb_window_fixture.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;

using testing::press_column;

// Window widths in pixels, from the narrowest the layout follows.
constexpr int kWindowPixels[] = {734, 1000, 1360};

struct PlotFile {
    const char* file;        // in the start kit when `kit`, else a real export
    bool kit;
    const char* last_slice;  // the file's slice count, as the bound shows it
    const char* standard;    // first internal standard on the trace road
};

int column_of_mark(const PictureBox& plot, double x) { return static_cast<int>(std::lround(plot.pixel_x_of(x))); }

// The window `pixels` wide, then each plot pressed at its first and its
// last drawn column: the captions under the plot show 1 and the last slice.
// The end first goes back to the middle, as a start is refused right of a
// set end. The window is saved as a picture to be looked at.
template <class Window, class Settle, class Save>
void expect_plot_ends_reachable(Window& w, const DataStore& s, int pixels, const char* last_slice, Settle settle,
                                Save save) {
    SCOPED_TRACE(pixels);
    w.set_width(15.0 * pixels);
    settle();
    for (PictureBox* plot : {&w.pict1, &w.pict2}) {
        const int last_column = plot->widget()->width() - 2;
        press_column(w.pict1, last_column / 2, Qt::RightButton);
        press_column(*plot, 1);
        press_column(*plot, last_column, Qt::RightButton);
        EXPECT_EQ(w.lblLow.caption(), "1");
        EXPECT_EQ(w.lblUpp.caption(), last_slice) << last_column + 2 << " columns";
        EXPECT_EQ(column_of_mark(*plot, s.Sel_X1), 1);
        EXPECT_EQ(column_of_mark(*plot, s.Sel_X2), last_column);
    }
    save(std::string(last_slice) + "-" + std::to_string(pixels));
}

class TraceLastSlice : public testing::Step2Road, public ::testing::WithParamInterface<PlotFile> {};

TEST_P(TraceLastSlice, TheLastColumnOfEachPlotGivesTheLastSlice) {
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
    for (const int pixels : kWindowPixels) expect_plot_ends_reachable(*w, *store, pixels, c.last_slice, settle, [&](const std::string& name) {
            save_picture(*w, "last-slice-trace-" + name);
        });
}

const PlotFile kTraceFiles[] = {
    {"example-1.csv", true, "270", "Ca43"},
    {"agilent_cps_2021_NIST610_a01.csv", false, "400", "Si29"},
    {"agilent_cps_2015_glass_3spots_STD-3.csv", false, "699", "Ca43"},
};

class UPbLastSlice : public testing::UPbWindowTest, public ::testing::WithParamInterface<PlotFile> {};

TEST_P(UPbLastSlice, TheLastColumnOfEachPlotGivesTheLastSlice) {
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
    for (const int pixels : kWindowPixels) expect_plot_ends_reachable(w, *store, pixels, c.last_slice, settle, [&](const std::string& name) {
            save_picture(w, "last-slice-upb-" + name);
        });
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
