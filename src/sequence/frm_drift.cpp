/*
 * Draws the drift plot of the batch in the store and lets the user accept it. Command1_Click asks
 * Plot_Drift for the plot and, only when it was drawn, marks plotted_, clears both the form
 * surface and the plot box, stores the row step in the DataStore, and then draws the row axis, the
 * standards, the regression labels, the samples and the level axis in that order. The row-axis,
 * sample and level-axis drawing read Drift_Step or the store's rows, so the step must be stored
 * first. plotted_ is reset on each load, so Accept is offered only after a plot made during the
 * current visit. cmdAccept_Click writes through Accept_Drift, refreshes the batch's master table
 * through the navigator and closes the window only when the write succeeded.
 */
#include "sequence/frm_drift.h"

#include <initializer_list>
#include <string>

#include "common/navigator.h"
#include "core/sequence/drift_geometry.h"
#include "core/store/data_store.h"

namespace tarvik {

namespace {

// Fixed colours for the legend check boxes and the slope and correlation labels; palette colours
// are used where the code calls palette_colour.
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 128, 0};
constexpr Rgb kBlue{0, 0, 255};

// Per ratio (06/38, 07/35, 07/06): the colour of its standards and of its
// samples' squares; black is the box's own drawing colour.
struct RatioColours {
    std::optional<Rgb> standard;
    Rgb sample;
};
// Indexed by ratio in the order of the drift functions, 0 to kDriftRatioCount - 1. A standard
// colour of nullopt is passed straight to Canvas::line, so that ratio's standards are drawn in the
// box's fore colour, which the constructor sets to black.
const RatioColours& ratio_colours(int ratio) {
    static const RatioColours colours[kDriftRatioCount] = {
        {std::nullopt, palette_colour(7)}, {kRed, kRed}, {palette_colour(13), Rgb{255, 192, 255}}};
    return colours[ratio];
}

// A standard is drawn as a 400-twip vertical bar (plus and minus 200) crossed by a 60-twip dash.
constexpr int kStandardBar = 200;  // half the height of a standard's bar, twips
constexpr int kMark = 30;          // half the width of a dash or a square, twips
// The level label's top is set 80 twips above its tick, so the text sits level with the tick
// instead of hanging below it.
constexpr int kLevelLabelRaise = 80;
// Only 11 row-number labels (indices 0 to 10) are created, and draw_row_axis stops at the first
// number whose label index falls outside them.
constexpr int kRowNumberCount = 11;

}  // namespace

frm_drift::frm_drift(Program& program) : Form(program) {
    set_client_size(12600, 6780);
    set_font_size(8);
    pictDrift.set_back_colour({255, 255, 255});
    pictDrift.canvas().set_fore_colour({0, 0, 0});
    for (Label* title : {&lblTitle, &lblSubTitle}) title->set_font_bold(true);
    for (Label* level : level_labels) {
        level->set_alignment(TextAlignment::Right);
        level->set_visible(false);
    }
    // Each row-number label starts at a fixed top of 5550 and stays hidden; its left is set only
    // when a plot places it.
    for (int k = 0; k < kRowNumberCount; ++k) {
        Label& number = lbl.add(k, *this, "", TwipRect{0, 5550, 480, 195});
        number.set_alignment(TextAlignment::Center);
        number.set_visible(false);
    }

    chkLeg75.set_fore_colour(kRed);
    chkLeg76.set_fore_colour(palette_colour(13));
    chkLeg82.set_fore_colour(kGreen);
    chkLegUTh.set_fore_colour(kBlue);
    chkLegUTh.set_visible(false);
    lblLR75b.set_fore_colour(kRed);
    lblLR75r.set_fore_colour(kRed);
    lblLR76b.set_fore_colour(palette_colour(13));
    lblLR76r.set_fore_colour(palette_colour(13));

    // Linear is preset only for display, because the interpolation controls are all disabled.
    optLinear.set_value(true);
    // What has no action yet is there, but cannot be used.
    for (Control* idle : std::initializer_list<Control*>{&optLinear, &optLogarithmic, &cmdReject, &cmdRestore,
                                                         &cmdLeft, &cmdRight, &cmdAccept})
        idle->set_enabled(false);

    Command1.on_click = [this] { Command1_Click(); };
    cmdAccept.on_click = [this] { cmdAccept_Click(); };
    cmdClose.on_click = [this] { cmdClose_Click(); };
}

// Clearing plotted_ makes Accept wait for a new plot in each visit, even when an earlier visit had
// plotted.
void frm_drift::Form_Load() {
    plotted_ = false;
    show_master_table();
    set_caption("Drift plot of " + store().Master_Name);
}

// Accept needs both a plot from this visit and drift_accept_enabled on the current table; the
// navigator can call this again when the table changes.
void frm_drift::show_master_table() { cmdAccept.set_enabled(plotted_ && drift_accept_enabled(store())); }

void frm_drift::Command1_Click() {
    DataStore& s = store();
    const DriftPlot plot = Plot_Drift(s, ui());
    // When the plot was not drawn, everything returns here, so the earlier drawing, labels and
    // Accept state stay as they were.
    if (!plot.drawn) return;
    plotted_ = true;
    show_master_table();
    // Axis ticks are drawn on the form surface outside the box, and points and bars inside the
    // box, so both must be cleared.
    surface().cls();
    pictDrift.canvas().cls();
    s.Drift_Step = drift_step(s.Num_Files, pictDrift.width());
    draw_row_axis();
    draw_standards(plot);
    Lin_Regr_DRI(plot.fit);
    draw_samples();
    draw_level_axis();
}

void frm_drift::draw_row_axis() {
    const DataStore& s = store();
    // Row 1's x in form coordinates. Each tick sits tick.position steps further right; for
    // example, with a step of 120 twips, position 4 lands 480 twips right of row 1.
    const double left = pictDrift.left() + drift_x(1, s.Num_Files, pictDrift.width());
    const double bottom = pictDrift.top() + pictDrift.height();
    for (const DriftTick& tick : drift_row_ticks(s.Num_Files)) {
        const double x = left + tick.position * s.Drift_Step;
        surface().line(x, bottom, x, bottom + tick.length);
    }
    // Numbers of an earlier plot that this one does not reach stay.
    for (const DriftNumber& number : drift_row_numbers(s.Num_Files)) {
        // A number that needs a twelfth label ends the loop, so later numbers are never placed.
        if (number.label >= kRowNumberCount) break;
        Label& label = lbl(number.label);
        label.set_caption(std::to_string(number.row));
        // The label is centred under its row: row 1 is centred on left, and row 5 with a step of
        // 120 is centred 480 twips further right.
        label.set_left(left + (number.row - 1) * s.Drift_Step - label.width() / 2);
        label.set_visible(true);
    }
}

void frm_drift::draw_standards(const DriftPlot& plot) {
    const DataStore& s = store();
    Canvas& canvas = pictDrift.canvas();
    const double width = pictDrift.width(), height = pictDrift.height();
    for (int row : plot.standard_rows) {
        const double x = drift_x(row, s.Num_Files, width);
        for (int ratio = 0; ratio < kDriftRatioCount; ++ratio) {
            const OptDouble& factor = drift_factor(s, ratio, row);
            // A ratio without a factor for this standard row is skipped, so a row can show fewer
            // than three bars.
            if (!factor) continue;
            const double y = drift_y(s, *factor, height);
            const std::optional<Rgb> colour = ratio_colours(ratio).standard;
            canvas.line(x, y - kStandardBar, x, y + kStandardBar, colour);
            canvas.set_draw_width(2);
            canvas.line(x - kMark, y, x + kMark, y, colour);
            canvas.set_draw_width(1);
        }
    }
}

// Without a fit the six labels keep whatever text an earlier plot gave them.
void frm_drift::Lin_Regr_DRI(const DriftFit& fit) {
    if (!fit.computed) return;
    const DataStore& s = store();
    Label* const slopes[kDriftRatioCount] = {&lblLR68b, &lblLR75b, &lblLR76b};
    Label* const correlations[kDriftRatioCount] = {&lblLR68r, &lblLR75r, &lblLR76r};
    for (int ratio = 0; ratio < kDriftRatioCount; ++ratio) {
        slopes[ratio]->set_caption(drift_label_text(drift_slope(s, ratio)));
        correlations[ratio]->set_caption(drift_label_text(drift_r(s, ratio)));
    }
}

void frm_drift::draw_samples() {
    const DataStore& s = store();
    Canvas& canvas = pictDrift.canvas();
    const double width = pictDrift.width(), height = pictDrift.height();
    canvas.set_draw_width(2);
    for (int row = 1; row <= s.Num_Files; ++row) {
        // Rows whose type column reads "Std" are skipped here, because draw_standards has already
        // drawn them.
        if (s.master(row, 2).text() == "Std") continue;
        const double x = drift_x(row, s.Num_Files, width);
        for (int ratio = 0; ratio < kDriftRatioCount; ++ratio) {
            const OptDouble value = drift_line_value(s, ratio, row);
            if (!value) continue;
            const double y = drift_y(s, *value, height);
            // Each sample value becomes a filled 60 by 60 twip square in its ratio's sample
            // colour, so all three ratios of a row share one x.
            canvas.filled_box(x - kMark, y - kMark, x + kMark, y + kMark, ratio_colours(ratio).sample);
        }
    }
    // The width goes back to 1 so later lines on the box are thin again.
    canvas.set_draw_width(1);
}

void frm_drift::draw_level_axis() {
    const double left = pictDrift.left(), top = pictDrift.top();
    // Each level's tick reaches level.length twips left of the box. Only levels that carry a label
    // index show one of the nine level labels.
    for (const DriftLevel& level : drift_levels(store(), pictDrift.height())) {
        surface().line(left - level.length, top + level.y, left, top + level.y);
        if (!level.label) continue;
        Label& label = *level_labels[*level.label];
        label.set_top(top + level.y - kLevelLabelRaise);
        label.set_visible(true);
    }
}

void frm_drift::cmdAccept_Click() {
    const bool written = Accept_Drift(store(), ui());
    // The batch's windows show the table as the file now has it; the window
    // goes only once the file holds the lines.
    program().navigator.show_master_table();
    // The navigator refresh runs even when the write failed; only a successful write closes the
    // window.
    if (written) unload();
}

}  // namespace tarvik
