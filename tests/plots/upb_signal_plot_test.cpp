// The U-Pb signal plot: its axis tops, grid and ticks, labels, curves and
// interval marks, drawn into a window with the controls it writes.

#include "plots/upb_signal_plot.h"

#include <cmath>
#include <vector>

#include "core/plots/plot_geometry.h"
#include "forms/control_array.h"
#include "forms/forms_fixture.h"
#include "forms/label.h"
#include "forms/option_button.h"
#include "forms/picture_box.h"
#include "timesel/plot_pixels.h"

namespace tarvik {
namespace {

// A test window holding the controls the signal plot writes, at fixed twip positions, so that its
// placements and captions can be checked.
struct SignalWindow : Form {
    explicit SignalWindow(Program& p) : Form(p) {
        set_client_size(12000, 5000);
        const char* captions[] = {"10", "100", "1000", "10k", "100k", "1M", "10M"};
        // The decade labels stack upward 300 twips apart: k = 0 ("10") has its top at 3000 and k =
        // 6 ("10M") at 1200.
        for (int k = 0; k < 7; ++k) decades.add(k, *this, captions[k], TwipRect{2520, 3000 - 300.0 * k, 500, 240});
    }

    UPbSignalControls controls() {
        // Bundles the form, the picture, the labels, the seven decade labels and the linear option
        // in the order UPbSignalControls takes them.
        return {*this, pict1, lblBeam_St, lblMeasSel, lblLow, lblUpp, lblMaxCps, lblMaxCps2, decade_labels(), optLi};
    }
    std::array<Label*, 7> decade_labels() {
        std::array<Label*, 7> labels{};
        for (int k = 0; k < 7; ++k) labels[static_cast<std::size_t>(k)] = &decades(k);
        return labels;
    }

    OptionButton optLi{*this, "Lin", {8400, 45, 750, 270}};
    OptionButton optLo{*this, "Log", {9180, 45, 750, 270}};
    PictureBox pict1{*this, {3120, 720, 7935, 3255}};
    // The signal label is a child of pict1, so its position is in the picture's own coordinates.
    Label lblBeam_St{pict1, " signal ON:  12 ", {0, 0, 1800, 225}};
    Label lblMeasSel{*this, "", {11300, 700, 600, 225}};
    Label lblLow{*this, "", {2640, 4075, 480, 225}};
    Label lblUpp{*this, "", {10575, 4075, 480, 225}};
    Label lblMaxCps{*this, "", {2420, 945, 600, 240}};
    Label lblMaxCps2{*this, "", {2420, 2220, 600, 240}};
    ControlArray<Label> decades;  // 10 .. 10M
};

class UPbSignalPlot : public testing::FormsTest {
protected:
    // Column numbers start at 1 and follow the order of the positions set in the constructor.
    enum Column { kHg202 = 1, kPb204, kPb206, kPb207, kPb208, kTh232, kU235, kU238 };

    // Ten slices, every slot filled; U238 peaks at `largest`.
    UPbSignalPlot() {
        DataStore& s = *store;
        s.Method = 1;
        s.Num_Iso = 8;
        s.Num_Slices = 10;
        // Hg is in use at mass 202 by default; the colour test sets the mass to 0 to turn its
        // curve into zeros.
        s.Pos_Hgused = kHg202;
        s.Hgused_Mass = 202;
        s.Pos_Pb204 = kPb204, s.Pos_Pb206 = kPb206, s.Pos_Pb207 = kPb207, s.Pos_Pb208 = kPb208;
        s.Pos_Th232 = kTh232, s.Pos_U235 = kU235, s.Pos_U238 = kU238;
        s.Blank_From_Data = 1;
        set_largest(54321);
        w.show();
        // The constructor shows the window and chooses the linear axis, the starting point for
        // every test.
        w.optLi.set_value(true);
    }

    void set_largest(double largest) {
        // 0.5 + i·t runs from 1.5 to 80.5, so only the U238 value at slice 5 reaches the top; with
        // a largest of 1 every count becomes 1.
        for (int t = 1; t <= 10; ++t)
            for (int i = 1; i <= 8; ++i) store->Counts(t, i) = std::min(largest, 0.5 + i * t);
        store->Counts(5, kU238) = largest;
    }

    void draw() { draw_upb_signal_plot(w.controls(), *store); }

    std::vector<DrawCommand> grid_lines() const {
        std::vector<DrawCommand> lines;
        for (const DrawCommand& c : w.pict1.canvas().commands())
            if (c.kind == DrawCommand::Kind::Line && c.colour == palette_colour(7)) lines.push_back(c);
        return lines;
    }
    // The ticks on the window surface, as heights in pict1.
    std::vector<double> ticks() const {
        std::vector<double> heights;
        // Ticks are drawn on the window surface, so their heights are shifted into pict1's
        // coordinates here.
        for (const DrawCommand& c : w.surface().commands()) heights.push_back(c.y1 - w.pict1.top());
        return heights;
    }
    std::vector<bool> decades_shown() const {
        std::vector<bool> shown;
        for (const Label* l : w.decade_labels()) shown.push_back(l->visible());
        return shown;
    }
    std::vector<const DrawCommand*> curves() const {
        std::vector<const DrawCommand*> found;
        for (const DrawCommand& c : w.pict1.canvas().commands())
            if (c.kind == DrawCommand::Kind::Polyline) found.push_back(&c);
        return found;
    }

    SignalWindow& w = forms.get<SignalWindow>();
    double h = w.pict1.height();
};

TEST_F(UPbSignalPlot, LinearAxisRoundsItsTopWithAGridLineAndTickPairPerStep) {
    draw();
    // 54321 is rounded up to 60000 in 6 steps of 10000, and the requested top is cleared.
    EXPECT_EQ(store->YMax_Pict1, 60000);
    EXPECT_EQ(store->Grid_Step1, 6);
    EXPECT_FALSE(store->YMax_Inp1);
    const auto grid = grid_lines();
    ASSERT_EQ(grid.size(), 6u);
    std::vector<double> expected_ticks;
    for (int k = 1; k <= 6; ++k) {
        // Grid line k lies k/6 of the way up a scale 0.9h tall, 13 twips above the matching tick.
        EXPECT_DOUBLE_EQ(grid[k - 1].y1, h - 13 - 0.9 * h * k / 6);
        EXPECT_EQ(grid[k - 1].x2, w.pict1.width());
        expected_ticks.push_back(h - 0.9 * h * k / 6);
    }
    const auto heights = ticks();
    ASSERT_EQ(heights.size(), 6u);
    for (std::size_t k = 0; k < 6; ++k) EXPECT_NEAR(heights[k], expected_ticks[k], 1e-9);
    const DrawCommand& tick = w.surface().commands().front();
    // A linear tick runs from 80 twips left of the picture to 100 twips past its right edge.
    EXPECT_EQ(tick.x1, w.pict1.left() - 80);
    EXPECT_EQ(tick.x2, w.pict1.left() + w.pict1.width() + 100);
    EXPECT_TRUE(w.lblMaxCps.visible());
    EXPECT_EQ(w.lblMaxCps.caption(), "60000");
    EXPECT_TRUE(w.lblMaxCps2.visible());
    EXPECT_EQ(w.lblMaxCps2.caption(), "30000");
    // Half the scale is 0.45h above the bottom, that is 0.55h from the top, and the 30000 label
    // sits 100 twips above that height.
    EXPECT_EQ(w.lblMaxCps2.top(), w.pict1.top() + 0.55 * h - 100);
    EXPECT_EQ(decades_shown(), std::vector<bool>(7, false));
    EXPECT_FALSE(w.lblBeam_St.visible());
}

TEST_F(UPbSignalPlot, LogarithmicAxisKeepsItsTopAndMarksItsDecadesOnly) {
    w.lblMaxCps2.set_caption("kept");
    w.optLo.set_value(true);
    draw();
    // The logarithmic top stays unrounded, there is no grid, and the half label keeps its old
    // caption.
    EXPECT_EQ(store->YMax_Pict1, 54321);
    EXPECT_TRUE(grid_lines().empty());
    EXPECT_FALSE(w.lblMaxCps.visible());
    EXPECT_EQ(w.lblMaxCps2.caption(), "kept");
    // log10(54321) is about 4.73, so only the decades 10 to 10^4 fall under the top: four ticks
    // and the first four labels.
    EXPECT_EQ(decades_shown(), (std::vector<bool>{true, true, true, true, false, false, false}));
    const auto heights = ticks();
    ASSERT_EQ(heights.size(), 4u);
    // Tick k lies k/log10(top) of the way up the 0.9h scale; each decade label sits 100 twips
    // above its tick, and a logarithmic tick reaches 300 twips past the picture.
    for (int k = 1; k <= 4; ++k) EXPECT_NEAR(heights[k - 1], h - 0.9 * h * k / std::log10(54321.0), 1e-9);
    EXPECT_NEAR(w.decades(3).top(), w.pict1.top() + heights[3] - 100, 1e-9);
    EXPECT_EQ(w.surface().commands().front().x2, w.pict1.left() + w.pict1.width() + 300);

    // 10^9: nine decades, seven labels.
    set_largest(1e9);
    draw();
    // 1e9 gives nine decades, but only seven labels exist, so every label is shown.
    EXPECT_EQ(ticks().size(), 9u);
    EXPECT_EQ(decades_shown(), std::vector<bool>(7, true));
}

TEST_F(UPbSignalPlot, TopsOfOneOrLessAndTopsThatCannotBeRounded) {
    set_largest(1);
    store->Counts(3, kPb206) = -5;
    draw();
    // With every count 1 and one negative, the linear top becomes 1.2 with a single grid line and
    // a caption of 1.
    EXPECT_EQ(store->YMax_Pict1, 1.2);
    EXPECT_EQ(grid_lines().size(), 1u);
    EXPECT_EQ(w.lblMaxCps.caption(), "1");
    EXPECT_FALSE(w.lblMaxCps2.visible());

    // Logarithmic: mapped with a top of 10, no decade.
    w.optLo.set_value(true);
    draw();
    EXPECT_EQ(store->YMax_Pict1, 1);
    // Logarithmic with a top of 1: no decade tick, and even the −5 count maps to a finite height.
    EXPECT_TRUE(ticks().empty());
    for (const DrawCommand* curve : curves())
        for (const TwipPoint& p : curve->polyline.points()) EXPECT_TRUE(std::isfinite(p.y));

    // A linear top of 10^10 or more is drawn unrounded, without grid or half label.
    w.optLi.set_value(true);
    store->YMax_Inp1 = 2e10;
    draw();
    EXPECT_EQ(store->YMax_Pict1, 2e10);
    EXPECT_EQ(w.lblMaxCps.caption(), "20000000000");
    EXPECT_TRUE(grid_lines().empty());
    EXPECT_FALSE(w.lblMaxCps2.visible());
}

TEST_F(UPbSignalPlot, ARequestedTopServesOneDrawing) {
    struct Case {
        double requested, top;
        std::size_t grid;
        bool half;
    };
    // A request is rounded up and used once: 450 becomes 500 in five steps with no half label,
    // exactly 500 becomes 600 in six steps, and 0 falls back to the data's 60000.
    for (const Case& c : {Case{450, 500, 5, false}, Case{500, 600, 6, true}, Case{0, 60000, 6, true}}) {
        store->YMax_Inp1 = c.requested;
        draw();
        EXPECT_EQ(store->YMax_Pict1, c.top) << c.requested;
        EXPECT_EQ(grid_lines().size(), c.grid) << c.requested;
        EXPECT_EQ(w.lblMaxCps2.visible(), c.half) << c.requested;
        EXPECT_FALSE(store->YMax_Inp1) << c.requested;
    }
}

TEST_F(UPbSignalPlot, EightCurvesOfRawCountsInFixedColours) {
    store->Pos_Th232 = 0;    // absent: a run of zeros
    store->Hgused_Mass = 0;  // no Hg in use: zeros too
    draw();
    const auto drawn = curves();
    ASSERT_EQ(drawn.size(), 8u);
    // Curves follow column order, so curve 0 is the Hg column and curve 5 is Th232; both are runs
    // of zeros drawn at the bottom, y = h.
    const int colours[] = {0, 5, 6, 12, 13, 9, 2, 10};
    for (std::size_t k = 0; k < 8; ++k) {
        EXPECT_EQ(drawn[k]->colour, palette_colour(colours[k])) << k;
        EXPECT_EQ(drawn[k]->width, 1);
        EXPECT_EQ(drawn[k]->polyline.points().size(), 10u);
    }
    for (std::size_t k : {0u, 5u})
        for (const TwipPoint& p : drawn[k]->polyline.points()) EXPECT_EQ(p.y, h) << k;
    const TwipPoint peak = drawn[7]->polyline.points()[4];
    EXPECT_DOUBLE_EQ(peak.x, slice_x(5, w.pict1.width(), 10));
    // The U238 peak of 54321 under a top of 60000 stands 0.9·54321/60000 ≈ 0.81 of h above the
    // bottom.
    EXPECT_DOUBLE_EQ(peak.y, h - 0.9 * h * 54321 / 60000);
}

TEST_F(UPbSignalPlot, IntervalsAreFramedOnceTheLoadHasBeenDrawn) {
    store->Sel_X1 = 2 * w.pict1.width() / 10, store->Sel_X2 = 8 * w.pict1.width() / 10;
    store->Blk_X1 = 200, store->Blk_X2 = 800;
    store->Sel_Start = 2, store->Sel_End = 8, store->Sel_Count = 7;
    w.lblLow.set_caption("2");
    w.lblUpp.set_caption("8");
    store->Fresh_Load = 1;
    // A line put in before a fresh-load drawing stays first in the list, which shows the picture
    // was not cleared.
    w.pict1.canvas().line(0, 0, 10, 10, palette_colour(1));
    draw();
    // Not cleared, not framed.
    EXPECT_EQ(w.pict1.canvas().commands().front().colour, palette_colour(1));
    for (const DrawCommand& c : w.pict1.canvas().commands()) EXPECT_NE(c.kind, DrawCommand::Kind::FilledBox);
    // The count label shows Sel_Count, and the lower bound label sits 100 twips below the picture,
    // even on the fresh-load drawing.
    EXPECT_EQ(w.lblMeasSel.caption(), "7");
    EXPECT_EQ(w.lblLow.top(), w.pict1.top() + h + 100);

    store->Fresh_Load = 0;
    draw();
    // The bound labels at the columns of the lines of slices 2 and 8, in
    // pixels of the window.
    const std::vector<int> lines = testing::line_columns(testing::top_band_of(w.pict1), palette_colour(6));
    ASSERT_EQ(lines.size(), 2u);
    // The lower label ends on the pixel just left of slice 2's line; the upper label begins on
    // slice 8's line.
    EXPECT_EQ(w.lblLow.widget()->geometry().right() + 1, w.pict1.widget()->x() + lines[0]);
    EXPECT_EQ(w.lblUpp.widget()->x(), w.pict1.widget()->x() + lines[1]);
    std::vector<Rgb> fills;
    for (const DrawCommand& c : w.pict1.canvas().commands())
        if (c.kind == DrawCommand::Kind::FilledBox) fills.push_back(c.colour);
    const Rgb pale_yellow{255, 255, 225}, pale_cyan{192, 255, 255};
    EXPECT_EQ(fills, (std::vector<Rgb>{pale_yellow, pale_yellow, pale_cyan}));

    // The blank from a blank file: no cyan.
    store->Blank_From_Data = 0;
    draw();
    fills.clear();
    for (const DrawCommand& c : w.pict1.canvas().commands())
        if (c.kind == DrawCommand::Kind::FilledBox) fills.push_back(c.colour);
    EXPECT_EQ(fills, (std::vector<Rgb>{pale_yellow, pale_yellow}));
}

}  // namespace
}  // namespace tarvik
