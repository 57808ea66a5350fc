/*
 * Draws the interval shading, the bound lines, the scale ticks and the grid lines of the plots,
 * and places the labels around them. Shading, bound lines and grid lines go on the plot's canvas
 * in plot units. Ticks go on the window's surface in window units, from just left of the plot to
 * past its right edge. Placement works with spans: labels shown with a caption count as taken, and
 * place_clear_of or free_places is asked for room inside a strip.
 */
#include "plots/plot_marks.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/base/number_text.h"
#include "core/plots/nice_scale.h"
#include "core/plots/plot_geometry.h"
#include "forms/canvas.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/narrow_font.h"
#include "forms/picture_box.h"

namespace tarvik {

namespace {

constexpr Rgb kBlankFill{192, 255, 255};  // &HFFFFC0

// Where the labels shown with a caption stand.
std::vector<Span> shown_spans(std::initializer_list<const Label*> labels) {
    // Hidden labels and labels with empty captions take no room, so a bound that is not yet set
    // never pushes another label aside.
    std::vector<Span> spans;
    for (const Label* label : labels) {
        if (label->visible() && !label->caption().empty())
            spans.push_back({label->left(), label->left() + label->width()});
    }
    return spans;
}

void full_height_line(Canvas& plot, double x, double height, Rgb colour) {
    plot.line(x, 0, x, height, colour);
    // Each drawing helper leaves the draw width at 1 for whatever is drawn next.
    plot.set_draw_width(1);
}

void grid_line(Canvas& plot, double width, double y) {
    plot.line(0, y, width, y, palette_colour(7));
    plot.set_draw_width(1);
}

void filled(Canvas& plot, double x1, double x2, double height, Rgb colour) {
    plot.filled_box(x1, 0, x2, height, colour);
    plot.set_draw_width(1);
}

}  // namespace

void mark_signal_interval(Canvas& plot, double width, double height, double start_x, double end_x, Rgb before_shade,
                          Rgb after_shade) {
    // Everything left of the start takes before_shade. The end shade, filled from the right edge
    // back to end_x, and the end line are drawn only for a positive end_x, so an interval without
    // an end shows only its start.
    filled(plot, 0, start_x, height, before_shade);
    full_height_line(plot, start_x, height, palette_colour(6));
    if (end_x > 0) {
        filled(plot, width, end_x, height, after_shade);
        full_height_line(plot, end_x, height, palette_colour(6));
    }
}

void mark_blank_interval(Canvas& plot, double height, double start_x, double end_x) {
    // The fill needs both bounds positive, but the start line is drawn even at x 0, along the left
    // edge.
    if (start_x > 0 && end_x > 0) filled(plot, start_x, end_x, height, kBlankFill);
    full_height_line(plot, start_x, height, palette_colour(3));
    if (end_x > 0) full_height_line(plot, end_x, height, palette_colour(3));
}

void draw_scale_tick(Form& window, const Control& picture, double y, double right_stub) {
    // The tick starts 80 units left of the plot and ends right_stub past its right edge; adding
    // picture.top() turns plot y into window y.
    window.surface().line(picture.left() - 80, picture.top() + y, picture.left() + picture.width() + right_stub,
                          picture.top() + y);
}

void mark_linear_steps(Form& window, PictureBox& plot, double mantissa, bool grid_lines) {
    const double width = plot.width(), height = plot.height();
    // One tick per step: with mantissa 5, ticks stand at 1/5, 2/5 up to 5/5 of the axis height,
    // each grid line drawn 13 units above its tick.
    for (int j = 1; j <= mantissa; ++j) {
        const double y = axis_y(j / mantissa, height);
        draw_scale_tick(window, plot, y);
        if (grid_lines) grid_line(plot.canvas(), width, y - 13);
    }
}

void mark_decades(Form& window, PictureBox& plot, const std::array<Label*, 7>& labels, int decades, double log10_top,
                  double right_stub, bool grid_lines) {
    const double width = plot.width(), height = plot.height();
    for (int i = 1; i <= decades; ++i) {
        // Log10 of 10^i is i, so decade i stands at i / log10_top of the height: with log10_top 4,
        // decade 2 sits halfway.
        const double y = axis_y(*Log10(std::pow(10.0, i)) / log10_top, height);
        draw_scale_tick(window, plot, y, right_stub);
        // Only the first seven decades have a label; further decades get a tick and a grid line
        // only.
        if (i <= static_cast<int>(labels.size())) {
            Label& label = *labels[static_cast<std::size_t>(i - 1)];
            label.set_visible(true);
            label.set_top(plot.top() + y - 100);
        }
        if (grid_lines) grid_line(plot.canvas(), width, y);
    }
}

void set_up_axis_figures(std::initializer_list<Label*> labels, double points) {
    for (Label* label : labels) {
        label->set_alignment(TextAlignment::Right);
        label->set_font_name(kNarrowFontFamily);
        label->set_font_size(points);
    }
}

void set_up_decade_labels(const std::array<Label*, 7>& labels) {
    for (Label* label : labels) {
        set_up_axis_figures({label}, 7);
        // Decade labels start hidden; mark_decades shows those it gives a tick.
        label->set_visible(false);
    }
}

void set_up_cps_top_labels(Label& top, Label& half) {
    set_up_axis_figures({&top, &half}, 6);
    // Only the cps labels may narrow their text to fit.
    for (Label* label : {&top, &half}) label->set_narrowed_to_fit(true);
}

void place_bound_labels(Label& low, Label& upp, const PictureBox& plot, int num_slices) {
    // Without slices there is no slice position to place a label at.
    if (num_slices < 1) return;
    const auto x_of = [&](const Label& label) {
        return plot.left() + plot.control_x_of(slice_x(read_number(label.caption()), plot.width(), num_slices));
    };
    // As wide as their texts: a box wider than its number would move it for nothing.
    for (Label* label : {&low, &upp})
        if (!label->caption().empty()) label->set_width(label->text_width());
    // The strip begins one low-label width left of the plot, so the low label can stand wholly
    // left of a line at the plot's edge.
    const Span strip = bound_label_strip(plot, low);
    // The low label is placed first, so the upper label is kept clear of the low label's new
    // position.
    place_in_strip(low, x_of(low) - low.width(), strip, {});
    place_in_strip(upp, x_of(upp), strip, {&low});
}

void place_between_lines(Label& label, double preferred_x, const PictureBox& plot,
                         std::initializer_list<double> lines) {
    std::vector<Span> taken;
    // Lines are zero-width spans in the plot's control units, and the label is kept within the
    // plot's width, clear of every line.
    for (double x : lines) taken.push_back({plot.control_x_of(x), plot.control_x_of(x)});
    label.set_left(place_clear_of(plot.control_x_of(preferred_x), label.width(), {0, plot.width()}, taken));
}

Span bound_label_strip(const Control& plot, const Label& lblLow) {
    return {plot.left() - lblLow.width(), plot.left() + plot.width()};
}

void place_in_strip(Label& label, double preferred_left, Span strip, std::initializer_list<const Label*> others) {
    // The label's text gap is the distance kept from the other labels.
    label.set_left(place_clear_of(preferred_left, label.width(), strip, shown_spans(others), label.text_gap()));
}

void place_result_title(Label& title, TitleEnd end, const Control& plot, std::initializer_list<const Label*> others) {
    if (!title.visible()) return;
    title.set_width(title.text_width());
    const Span strip{plot.left(), plot.left() + plot.width()};
    const std::vector<Span> free = free_places(strip, shown_spans(others), title.text_gap());
    const auto room = [](const Span& place) { return place.right - place.left; };
    // If any free place is as wide as the title, the title goes to its own end of the strip and is
    // then moved clear of the others.
    if (std::any_of(free.begin(), free.end(), [&](const Span& place) { return room(place) >= title.width(); })) {
        place_in_strip(title, end == TitleEnd::Left ? strip.left : strip.right - title.width(), strip, others);
        return;
    }
    // The numbers stand whole: the title, cut in the middle, takes the
    // widest free place, the one nearer its end of two as wide.
    const auto nearer_its_end = [&](const Span& a, const Span& b) {
        // The wider place ranks higher. Between places of equal width, a left title prefers the
        // one further left and a right title the one further right, as max_element keeps the
        // highest-ranked.
        if (room(a) != room(b)) return room(a) < room(b);
        return end == TitleEnd::Left ? a.left > b.left : a.right < b.right;
    };
    const auto widest = std::max_element(free.begin(), free.end(), nearer_its_end);
    // With no free place at all, the title gets zero width at the strip's left.
    const Span place = widest == free.end() ? Span{strip.left, strip.left} : *widest;
    title.set_left(place.left);
    // The title is cut to its place: a title 900 wide in a widest gap of 600 gets width 600.
    title.set_width(room(place));
}

}  // namespace tarvik
