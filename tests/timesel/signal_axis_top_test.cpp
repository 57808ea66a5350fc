// The labels of a linear cps axis beside the signal plot of both Step 2
// windows show their whole number, in the narrow strip the design leaves
// them between the panels on the left and the ticks of the axis: the nine
// digits of a 2021 NIST 610 glass at full scale and zoomed, and the eleven
// of a signal of 10^10 cps, the widest rounded top there is, with the ten
// of its half in the U-Pb window. A larger top cannot be rounded and shows
// its own digits: the thirteen of 2.4 x 10^12 cps need narrower letters in
// the U-Pb window's wider label too. Each window is checked whole and saved
// as a picture.

#include <filesystem>
#include <string>

#include "core/support/skip_unless_ci.h"
#include "forms/window_layout_check.h"
#include "layout/step2_rules.h"
#include "plot_press.h"
#include "step2_fixture.h"
#include "upb_window_fixture.h"

namespace tarvik {
namespace {

using testing::press;

// A Step 2 road with an export of 40 slices whose U238 rises to `peak` cps
// at slice 25: the eight U-Pb columns and the two internal standards of the
// kit's glass.
template <class Road>
class AxisTop : public Road {
protected:
    std::string export_with_peak(double peak) {
        std::string text = "D:\\Data\\peak.d\r\nIntensity Vs Time,CPS\r\nAcquired : test\r\n"
                           "Time [Sec],Hg202,Pb204,Pb206,Pb207,Pb208,Th232,U235,U238,Si29,Ca43\r\n";
        for (int slice = 1; slice <= 40; ++slice) {
            const bool ablating = slice > 10;
            const double u238 = slice == 25 ? peak : ablating ? peak / 10 : 200;
            const double counts[] = {300, 20, ablating ? 5e6 : 40, ablating ? 3e5 : 20, ablating ? 2e6 : 50,
                                     ablating ? u238 / 3 : 30, u238 / 137.8, u238, ablating ? 4e6 : 900,
                                     ablating ? 2e4 : 60};
            text += Road::decimal(slice * 0.3);
            for (double count : counts) text += "," + Road::decimal(count);
            text += "\r\n";
        }
        return this->data_file("peak.csv", text);
    }
};

// The linear axis's top label and its half label with these captions,
// visible and whole; no half label where the caption is empty (the trace
// window shows none).
template <class Window>
void expect_axis_labels(const Window& w, const std::string& top, const std::string& half) {
    EXPECT_TRUE(w.lblMaxCps.visible());
    EXPECT_EQ(w.lblMaxCps.caption(), top);
    testing::expect_caption_whole(w.lblMaxCps, "the top " + top);
    EXPECT_EQ(w.lblMaxCps2.visible(), !half.empty());
    if (half.empty()) return;
    EXPECT_EQ(w.lblMaxCps2.caption(), half);
    testing::expect_caption_whole(w.lblMaxCps2, "the half top " + half);
}

using TraceAxisTop = AxisTop<testing::Step2Road>;

TEST_F(TraceAxisTop, TheNineDigitsOfANist610GlassAtFullScaleAndZoomed) {
    const std::filesystem::path path = std::filesystem::path(TARVIK_REALDATA_DIR) / "agilent_cps_2021_NIST610_a01.csv";
    if (!std::filesystem::exists(path)) TARVIK_SKIP_UNLESS_CI("no real export at " + path.string());
    start(0);
    frm2_Time& w = open_in_step2(path.string(), "Si29");
    press(w.optLi, 100);
    mark_by_presses(w, 5, 40, 100, 300);
    expect_axis_labels(w, "800000000", "");
    look_at(w, "axis-top-trace-nist610-full-scale", testing::trace_step2_rules(w));
    // 31 % of the full scale, rounded up to a step.
    w.VScroll1.set_value(70);
    expect_axis_labels(w, "300000000", "");
    look_at(w, "axis-top-trace-nist610-zoomed", testing::trace_step2_rules(w));
}

TEST_F(TraceAxisTop, TheElevenDigitsOfATopOfTenBillion) {
    start(0);
    frm2_Time& w = open_in_step2(export_with_peak(9.6e9), "Ca43");
    press(w.optLi, 100);
    expect_axis_labels(w, "10000000000", "");
    look_at(w, "axis-top-trace-ten-billion", testing::trace_step2_rules(w));
}

using UPbAxisTop = AxisTop<testing::UPbWindowTest>;

TEST_F(UPbAxisTop, TheElevenDigitsOfATopOfTenBillion) {
    frm2_UP& w = open_upb(export_with_peak(9.6e9));
    press(w.optLi, 100);
    expect_axis_labels(w, "10000000000", "5000000000");
    look_at(w, "axis-top-upb-ten-billion", testing::upb_step2_rules(w));
}

// Too large to round, the top is its own value, with no half label.
TEST_F(UPbAxisTop, TheThirteenDigitsOfATopTooLargeToRoundInNarrowerLetters) {
    frm2_UP& w = open_upb(export_with_peak(2.4e12));
    press(w.optLi, 100);
    expect_axis_labels(w, "2400000000000", "");
    look_at(w, "axis-top-upb-too-large-to-round", testing::upb_step2_rules(w));
}

}  // namespace
}  // namespace tarvik
