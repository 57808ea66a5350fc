/*
 * Builds the average-concentration window as a grid of fixed-pitch labels in columns of 25, and
 * refills them from the store each time the window is activated. show_frm_AverConc flags the
 * results as new before showing, so the next activation records the origin of the store's results.
 * Later activations compare the current origin with the recorded one and print numbers only while
 * they match. Preview_Average_Concentrations runs the quick-results calculation first and shows
 * the window only if it succeeded. After filling, fit_lines sizes the lines and widens the window
 * when a line outgrows its designed width.
 */
#include "output/frm_aver_conc.h"

#include <algorithm>
#include <vector>

#include "core/output/quick_results.h"
#include "core/store/data_store.h"
#include "forms/caption_width.h"
#include "forms/fixed_pitch_font.h"
#include "forms/form_manager.h"

namespace tarvik {

namespace {
constexpr int kLinesPerColumn = 25;
constexpr double kFontSize = 9.75;
constexpr double kMargin = 240;  // left of the first column
constexpr double kColumnPitch = 3840, kLineWidth = 3615, kLinePitch = 240, kLineHeight = 255;
}  // namespace

frm_AverConc::frm_AverConc(Program& program) : Form(program) {
    set_caption("Preview of aver. conc. (\u00B1 1 s.d.)");
    set_client_size(kAverageWindowClientWidth, kAverageWindowClientHeight);
    const std::string family = fixed_pitch_family();
    for (int i = 1; i <= kPreviewLines; ++i) {
        // Label i goes to column (i - 1) / 25 and row (i - 1) % 25: label 26 lands in column 1,
        // row 0, at left 240 + 3840 = 4080 and top 120.
        const int column = (i - 1) / kLinesPerColumn, row = (i - 1) % kLinesPerColumn;
        Label& line = lbl.add(i, *this, "", TwipRect{kMargin + kColumnPitch * column, 120.0 + kLinePitch * row, kLineWidth, kLineHeight});
        line.set_font_name(family);
        line.set_font_size(kFontSize);
    }
    // Each group of 25 labels is handed to columns_ as one column; the inner loop reads up to
    // lbl(first + 24), so every column is taken as full.
    for (int first = 1; first <= kPreviewLines; first += kLinesPerColumn) {
        std::vector<Label*> column;
        for (int i = first; i < first + kLinesPerColumn; ++i) column.push_back(&lbl(i));
        columns_.add_column(column);
    }
}

void frm_AverConc::Form_Activate() {
    // All lines are emptied and hidden first, so no line beyond the current count keeps text from
    // an earlier, longer activation.
    lbl.for_each([](int, Label& line) {
        line.set_caption("");
        line.set_visible(false);
    });
    const DataStore& s = store();
    // The origin is captured only on the first activation after take_new_results; later
    // activations keep comparing against it, so a change of data or intervals since the
    // calculation leaves the numbers out.
    if (new_results_) numbers_for_ = preview_origin(s);
    new_results_ = false;
    const bool numbers_current = numbers_for_ == preview_origin(s);
    const int lines = preview_line_count(s);
    const AverageWindowSize size = preview_window_size(lines);
    // The designed client size is restored only when asked for, and width or height is set only
    // when preview_window_size gives one.
    if (size.designed_client) set_client_size(kAverageWindowClientWidth, kAverageWindowClientHeight);
    if (size.width) set_width(*size.width);
    if (size.height) set_height(*size.height);
    // The title bar shows the whole caption, also over one column.
    const double caption_needs = caption_width(caption());
    if (width() < caption_needs) set_width(caption_needs);
    for (int i = 1; i <= lines; ++i) {
        lbl(i).set_visible(true);
        // The store arrays are read from index 1, the same index as the label.
        lbl(i).set_caption(numbers_current ? preview_line(s.Iso_Name[i], s.Conc_Mean[i], s.Conc_SD[i])
                                           : preview_line_without_numbers(s.Iso_Name[i]));
    }
    fit_lines();
}

// The window's designed sizes hold lines of their designed width; a wider
// line widens the window to it, and the margin of the first column follows it.
void frm_AverConc::fit_lines() {
    columns_.fit();
    double right = 0, designed_right = 0;
    lbl.for_each([&](int i, Label& line) {
        if (!line.visible()) return;
        right = std::max(right, line.left() + line.width());
        // The designed right edge is where the column of the rightmost visible line ends at its
        // designed width; a line in column 2 ends at 240 + 2 * 3840 + 3615 = 11535.
        designed_right = std::max(designed_right, kMargin + kColumnPitch * ((i - 1) / kLinesPerColumn) + kLineWidth);
    });
    // The window widens only when a line runs past its designed edge and that line, plus a right
    // margin as wide as kMargin, no longer fits the client width.
    const double missing = right + kMargin - scale_width();
    if (right > designed_right && missing > 0) set_width(width() + missing);
}

void show_frm_AverConc(Program& program) {
    frm_AverConc& window = program.forms.get<frm_AverConc>();
    window.take_new_results();
    window.show();
}

bool Preview_Average_Concentrations(Program& program) {
    // A failed calculation leaves the window neither flagged nor shown.
    if (!Recompute_Quick_Results(program.store, program.ui)) return false;
    show_frm_AverConc(program);
    return true;
}

}  // namespace tarvik
