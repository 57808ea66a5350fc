#pragma once
// Marks that the Step 2 plots share: the shaded signal interval, the blank
// interval, the ticks of a scale beside its picture and the labels of the
// signal bounds under it. Every line and box is followed by a line width of
// 1 on its picture, so the marks are one pixel wide.

#include <array>
#include <initializer_list>

#include "core/base/colours.h"
#include "core/plots/label_strip.h"

namespace tarvik {

class Canvas;
class Control;
class Form;
class Label;
class PictureBox;

inline constexpr Rgb kShadeBeforeSignal{255, 255, 225};  // &HE1FFFF
inline constexpr Rgb kShadeAfterSignal{255, 255, 228};   // &HE4FFFF, the signal plot of the trace window

// Shading left of the signal interval's start and right of its end, and a
// line in colour 6 at each bound: the start line always (on the left edge
// while unset, x 0), the end only when it is set.
void mark_signal_interval(Canvas& plot, double width, double height, double start_x, double end_x, Rgb before_shade,
                          Rgb after_shade);

// Pale cyan between the blank bounds when both are set, then a line in
// colour 3 at the start (also while unset) and at the end when it is set.
// Drawn after the signal interval, the fill covers it.
void mark_blank_interval(Canvas& plot, double height, double start_x, double end_x);

// A tick of a plot's scale at height y of the picture: a line on the
// window's surface behind the picture, from 80 twips left of it to
// `right_stub` twips right of it, in the window's fore colour. Only the two
// stubs beside the picture show.
void draw_scale_tick(Form& window, const Control& picture, double y, double right_stub = 100);

// The scale of a linear signal axis with `mantissa` steps up to its top: a
// tick per step and, when asked for, a grid line in colour 7 13 twips above
// the curves' mapping of the step.
void mark_linear_steps(Form& window, PictureBox& plot, double mantissa, bool grid_lines);

// The scale of a logarithmic signal axis whose top is 10^log10_top: a tick
// at each decade 10^1 .. 10^decades, the decade label 10 .. 10M beside the
// first seven, and when asked for a grid line in colour 7 at each.
void mark_decades(Form& window, PictureBox& plot, const std::array<Label*, 7>& labels, int decades, double log10_top,
                  double right_stub, bool grid_lines);

// Labels of an axis's values: small narrow figures of `points` size, right
// aligned against the axis.
void set_up_axis_figures(std::initializer_list<Label*> labels, double points);

// The decade labels as a window builds them: figures of 7 points, hidden
// until a logarithmic axis shows them.
void set_up_decade_labels(const std::array<Label*, 7>& labels);

// The labels of a linear cps axis's top and half top as a window builds
// them: figures of 6 points, in the narrow strip the design leaves them
// beside the axis. A top too wide for it, up to the eleven digits of
// 10^10 cps, stands whole in narrower letters.
void set_up_cps_top_labels(Label& top, Label& half);

// The labels of the signal bounds under a plot, each at the column where
// the plot draws the slice its caption holds (0 when none): `low` ends at
// the start line, `upp` begins at the end line, unless that would take it
// past the plot's end or onto `low`; it then takes the nearest free place
// of the strip under the plot.
void place_bound_labels(Label& low, Label& upp, const PictureBox& plot, int num_slices);

// A label inside a plot, whole, at the place nearest to the column of
// `preferred_x` that none of the plot's vertical lines at `lines` crosses
// (all in the plot's twips); a line may touch its ends, where its
// caption's blanks keep the text off the line.
void place_between_lines(Label& label, double preferred_x, const PictureBox& plot, std::initializer_list<double> lines);

// The strip under the signal plot that the labels of the signal bounds
// share with their neighbours: from a bound label's width left of the plot
// to the plot's right edge, where the zoom bar and the right-hand panel begin.
Span bound_label_strip(const Control& plot, const Label& lblLow);

// Moves `label` to the free place of `strip` nearest to `preferred_left`,
// a blank of its font clear of those of `others` that are shown with a caption.
void place_in_strip(Label& label, double preferred_left, Span strip, std::initializer_list<const Label*> others);

// The result plot's title, as wide as its text, over the left or the right
// end of its plot, or else at the free place nearest to that end; where no
// free place holds it whole, it gives way to the labels: cut in the middle
// in the widest free place. The title's label elides in the middle.
enum class TitleEnd { Left, Right };
void place_result_title(Label& title, TitleEnd end, const Control& plot, std::initializer_list<const Label*> others);

}  // namespace tarvik
