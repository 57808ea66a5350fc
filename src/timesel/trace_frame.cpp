/*
 * Draws the frame of the trace-element Step 2 plots: it clears the form and the signal plot,
 * places the result-axis and bound labels, and shades the signal and blank intervals. It then
 * shows the former selection, captions the bounds and counts, scales both axes, and marks linear
 * steps or decades on the signal plot. draw_trace_frame runs the unnamed-namespace helpers in that
 * order. show_interval_labels writes Sel_Count and Blank_Count into the store before
 * enable_result_buttons reads them. The result plot, its labels and the former selection are
 * touched only when Process_Data_File is 1.
 */
#include <algorithm>
#include <string>

#include "core/base/number_text.h"
#include "core/plots/axis_levels.h"
#include "core/plots/nice_scale.h"
#include "core/plots/plot_geometry.h"
#include "core/timesel/step2_leaving.h"
#include "forms/twips.h"
#include "plots/plot_marks.h"
#include "timesel/trace_plot_steps.h"
#include "timesel/trace_plots.h"
#include "timesel/frm2_time.h"

namespace tarvik {

namespace {

// An unset bound gives an empty string, so a range with only its end set reads " - 12".
std::string bound_text(const OptInt& bound) { return bound ? std::to_string(*bound) : ""; }

void place_labels_against_pictures(frm2_Time& w) {
    // The top label sits a tenth of pict2's height down and the half label 55% down, each raised
    // 100 twips; with top 1000 and height 3000 they land at 1200 and 2550.
    const double result_top = w.pict2.top() + w.pict2.height() / 10 - 100;
    w.lblMaxIIS.set_top(result_top);
    w.txtYMaxInp2.set_top(result_top);
    w.lblMaxIIS2.set_top(w.pict2.top() + 0.55 * w.pict2.height() - 100);
    // Both bound labels hang 100 twips below the bottom edge of the signal plot.
    w.lblLow.set_top(w.pict1.top() + w.pict1.height() + 100);
    w.lblUpp.set_top(w.pict1.top() + w.pict1.height() + 100);
}

// Each caption of the row before its value, the blank after the selection;
// the labels take the width of their texts. The row starts where the design
// starts it, or as much further left as keeps it clear of the right-hand
// panel of a narrow window.
void lay_out_former_row(frm2_Time& w) {
    constexpr double kAfterCaption = 60, kBetweenPairs = 240, kBeforePanel = 60;
    double width = w.lblFormer1.width() + kAfterCaption + w.lblFormer2.width();
    if (w.lblFormerBL1.visible())
        width += kBetweenPairs + w.lblFormerBL1.width() + kAfterCaption + w.lblFormerBL2.width();
    // The smaller left wins: with the panel at 5000 and a row 2000 wide, the row may start no
    // further right than 5000 - 60 - 2000 = 2940.
    w.lblFormer1.set_left(std::min(frm2_Time::kFormerRowLeft, w.pictRightSide.left() - kBeforePanel - width));
    const auto right_of = [](const Label& label) { return label.left() + label.width(); };
    w.lblFormer2.set_left(right_of(w.lblFormer1) + kAfterCaption);
    // The blank pair is placed whether shown or not; only the width sum depends on lblFormerBL1
    // being visible.
    w.lblFormerBL1.set_left(right_of(w.lblFormer2) + kBetweenPairs);
    w.lblFormerBL2.set_left(right_of(w.lblFormerBL1) + kAfterCaption);
}

void show_former_selection(frm2_Time& w, const DataStore& s) {
    const bool shown = former_selection_shown(s);
    if (shown) {
        w.lblFormer1.set_visible(true);
        w.lblFormer2.set_visible(true);
        w.lblFormer2.set_caption(bound_text(s.Former_Start) + " - " + bound_text(s.Former_End));
        // The blank labels are only ever made visible here, never hidden again.
        if (blank_marked_in_data(s)) {
            w.lblFormerBL1.set_visible(true);
            w.lblFormerBL2.set_visible(true);
            w.lblFormerBL2.set_caption(bound_text(s.Former_Blank_Start) + " - " + bound_text(s.Former_Blank_End));
        }
        lay_out_former_row(w);
    }
    // The bar covers the columns of the former lines, the end line's too.
    w.pictFormer.set_visible(true);
    // With no former selection the bar is still made visible, but with zero width; the former
    // labels keep whatever state they had.
    const double first = w.pict1.control_x_of(shown ? s.Former_X1 : 0.0);
    w.pictFormer.set_left(w.pict1.left() + first);
    w.pictFormer.set_width(shown ? w.pict1.control_x_of(s.Former_X2) + kTwipsPerPixel - first : 0.0);
}

// The signal plot shades with distinct before and after shades, while the result plot uses the
// before shade on both sides.
void mark_intervals(frm2_Time& w, const DataStore& s) {
    Canvas& signal = w.pict1.canvas();
    const double h1 = w.pict1.height();
    mark_signal_interval(signal, w.pict1.width(), h1, s.Sel_X1, s.Sel_X2, kShadeBeforeSignal, kShadeAfterSignal);
    if (blank_marked_in_data(s)) mark_blank_interval(signal, h1, s.Blk_X1, s.Blk_X2);
    if (s.Process_Data_File == 1) {
        // pict2 is cleared only here, so without a data file its old contents stay.
        w.pict2.canvas().cls();
        mark_signal_interval(w.pict2.canvas(), w.pict2.width(), w.pict2.height(), s.Sel_X1, s.Sel_X2,
                             kShadeBeforeSignal, kShadeBeforeSignal);
        show_former_selection(w, s);
    }
}

void show_interval_labels(frm2_Time& w, DataStore& s) {
    caption_bound_labels(w, s);
    place_bound_labels(w.lblLow, w.lblUpp, w.pict1, s.Num_Slices);
    if (s.Sel_Start && s.Sel_End) {
        // Bounds count inclusively: start 10 and end 40 give 31 slices.
        s.Sel_Count = *s.Sel_End - *s.Sel_Start + 1;
        w.lblMeasSel.set_caption(std::to_string(s.Sel_Count));
    }
    if (blank_marked_in_data(s) && s.Blank_Start && s.Blank_End) {
        w.lblBLKtolig.set_caption(bound_text(s.Blank_Start) + " - " + bound_text(s.Blank_End));
        s.Blank_Count = *s.Blank_End - *s.Blank_Start + 1;
        enable_result_buttons(w, s);
    }
    // When the blank does not come from the data, the buttons need only the signal bounds, which
    // enable_result_buttons checks itself.
    if (s.Blank_From_Data == 0) enable_result_buttons(w, s);
}

}  // namespace

bool horizontal_lines_on(const frm2_Time& w) { return w.cmdHorizLines.caption() == "Horiz. lines OFF"; }

void caption_bound_labels(frm2_Time& w, const DataStore& s) {
    if (s.Sel_Start.value_or(0) != 0) w.lblLow.set_caption(bound_text(s.Sel_Start));
    if (s.Sel_End.value_or(0) != 0) w.lblUpp.set_caption(bound_text(s.Sel_End));
}

void enable_result_buttons(frm2_Time& w, const DataStore& s) {
    if (!s.Sel_Start || !s.Sel_End || s.Sel_Count < 1) return;
    for (Control* button : {static_cast<Control*>(&w.cmdAppQuick), static_cast<Control*>(&w.cmdShowConc),
                            static_cast<Control*>(&w.cmdCopyRatios)}) {
        button->set_enabled(true);
    }
}

void draw_trace_frame(frm2_Time& w, DataStore& s) {
    w.pictAllIso.set_visible(true);
    place_labels_against_pictures(w);
    w.surface().cls();
    w.pict1.canvas().cls();
    // The decade labels are hidden first; only the logarithmic branch hands them back to
    // mark_decades.
    for (Label* label : w.decade_labels()) label->set_visible(false);
    w.lblRatios.set_visible(false);

    mark_intervals(w, s);
    show_interval_labels(w, s);
    place_result_title(w.lblIIS(2), TitleEnd::Right, w.pict2, {&w.lblLow, &w.lblUpp});
    // The result plot shows the blank only when it is taken from the data.
    if (s.Blank_From_Data == 1) mark_blank_interval(w.pict2.canvas(), w.pict2.height(), s.Blk_X1, s.Blk_X2);

    const AxisScale signal = scale_signal_axis(s);
    // The unrounded top is shown in general format, while the rounded top is shown as a whole
    // number.
    w.lbluppScal.set_caption(general_number_text(signal.unrounded));
    w.lblMaxCps.set_visible(true);
    w.lblMaxCps.set_caption(format_number(signal.top, "0"));

    const AxisScale result = scale_result_axis(s);
    w.Label9.set_caption(general_number_text(result.unrounded));
    if (s.Process_Data_File == 1) {
        const char* format = result_label_format(result.top, result_plot_mode(s));
        w.lblMaxIIS.set_visible(true);
        w.lblMaxIIS.set_caption(format_number(result.top, format));
        // The half-top label shows only for mantissas that labels_half_top accepts, but its
        // caption is set either way.
        w.lblMaxIIS2.set_visible(labels_half_top(result.mantissa));
        w.lblMaxIIS2.set_caption(format_number(result.top / 2, format));
    }

    if (s.Lin_Scale) {
        mark_linear_steps(w, w.pict1, signal.mantissa, horizontal_lines_on(w));
    } else {
        w.lblMaxCps.set_visible(false);
        // A top that could not be rounded gets no decade, as it gets no grid.
        const int decades = signal.mantissa == 0 ? 0 : decade_count(signal.top);
        // Log10 is dereferenced only when there are decades; 1.0 fills the place otherwise.
        mark_decades(w, w.pict1, w.decade_labels(), decades, decades > 0 ? *Log10(signal.top) : 1.0, 100,
                     horizontal_lines_on(w));
    }
}

}  // namespace tarvik
