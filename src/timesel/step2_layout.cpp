#include "timesel/step2_layout.h"

#include <algorithm>

#include "core/store/data_store.h"
#include "forms/command_button.h"
#include "forms/form.h"
#include "forms/frame.h"
#include "forms/label.h"
#include "forms/picture_box.h"
#include "forms/scroll_bar.h"

namespace tarvik {

namespace {

// The design's distance of the refinement frame under the concordance frame.
constexpr double kUnderFrameAbove = 60;
// The design's distance of the top row's last option before the buttons.
constexpr double kBeforeButtons = 30;

double right_edge(const Control& control) { return control.left() + control.width(); }
double bottom_edge(const Control& control) { return control.top() + control.height(); }

// The lowest foot among the shown controls; 0 where none is shown.
double lowest_shown_foot(const std::vector<const Control*>& controls) {
    double foot = 0;
    for (const Control* control : controls)
        if (control->visible()) foot = std::max(foot, bottom_edge(*control));
    return foot;
}

// The title over the lower plot keeps its distance from the plot's top, and
// one that ends where the plot ends keeps ending there; left where it stood
// it would lie over the upper plot of a taller window.
void place_result_title(Label& title, const PictureBox& pict2, double former_top, double former_right) {
    title.set_top(pict2.top() - (former_top - title.top()));
    if (right_edge(title) == former_right) title.set_left(right_edge(pict2) - title.width());
}

void place_plots(const Step2LayoutControls& w, const Step2PlotPlaces& p) {
    const double pict2_top = w.pict2.top(), pict2_right = right_edge(w.pict2);
    w.pict1.set_width(p.width);
    w.pict2.set_width(w.pict1.width());
    w.VScroll1.set_left(p.vscroll1_left);
    w.VScroll3.set_left(p.vscroll3_left);
    w.pict1.set_height(p.height);
    w.pict2.set_top(p.pict2_top);
    w.pict2.set_height(w.pict1.height());
    if (p.ratios_label_top) w.lblRatios.set_top(*p.ratios_label_top);
    w.VScroll1.set_height(w.pict1.height());
    w.VScroll3.set_height(w.pict2.height());
    w.VScroll3.set_top(w.pict2.top());
    place_result_title(w.result_title, w.pict2, pict2_top, pict2_right);
    if (const Step2BottomBand* band = w.bottom_band; band && p.pict3_top) {
        band->pict3.set_top(*p.pict3_top);
        band->lblXY.set_top(*p.xy_label_top);
        // Laid out low, the frame would lie on the one above it.
        move_refinement_frame(*band,
                              std::max(*p.refinement_top, lowest_shown_foot(band->over_refinement) + kUnderFrameAbove));
        band->pictSeq.set_top(*p.seq_top);
    }
}

}  // namespace

void end_at_client_foot(const Form& form, Control& panel, double design_height) {
    panel.set_height(std::clamp(form.scale_height() - panel.top(), 0.0, design_height));
}

Step2TopRow::Step2TopRow(std::initializer_list<Member> members) {
    for (const Member& member : members) {
        controls_.push_back(&member.control);
        design_.push_back({member.control.left(), member.control.width(), member.name});
    }
}

void Step2TopRow::end_at(double limit) {
    const std::vector<RowPlace> places = row_ending_at(design_, limit);
    for (std::size_t k = 0; k < controls_.size(); ++k) {
        controls_[k]->set_left(places[k].left);
        controls_[k]->set_width(places[k].width);
    }
}

void move_refinement_frame(const Step2BottomBand& band, double top) {
    const double moved = top - band.FrameBzzz.top();
    band.FrameBzzz.set_top(top);
    for (Control* under : band.under_refinement) under->set_top(under->top() + moved);
}

Step2Redraw Step2_Form_Resize(const Step2LayoutControls& w, DataStore& s) {
    // Whatever the layout does, the panel's empty foot ends at the window's.
    end_at_client_foot(w.form, w.pictRightSide, kRightSideDesign.height);
    const Step2Size size{w.form.width(), w.form.height(), w.form.window_state() == WindowState::Maximized};
    if (!take_size_notification(s.Resize_State, size, s.Method, !w.form.frame_known())) return Step2Redraw::None;
    // From its first layout on the client is as large as the window leaves it.
    w.form.follow_window_size();
    const Step2Design design{w.pict1.left(), w.pict1.top(), w.pict2.left(), w.pictRightSide.width(),
                             w.bottom_band ? w.bottom_band->pictSeq.width() : 0.0};
    const Step2Places places =
        step2_places(size_for_rules(size, w.form.scale_width(), w.form.scale_height()), design, s.Method);

    w.cmdNext.set_left(places.next_left);
    w.cmdSett.set_left(places.next_left);
    w.cmdBack.set_left(places.back_left);
    w.cmdExit.set_left(places.exit_left);
    w.top_row.end_at(places.exit_left - kBeforeButtons);
    w.pictRightSide.set_left(places.right_side_left);
    if (w.bottom_band) {
        w.bottom_band->pictSeq.set_left(places.seq_left);
        w.bottom_band->pictResults.set_top(places.results_top);
    }
    // A bar whose value changes runs its change handling at once.
    w.VScroll1.set_value(1);
    if (!places.plots) return Step2Redraw::None;

    const Step2PlotPlaces& plots = *places.plots;
    place_plots(w, plots);
    Rescale_Marks(s, w.pict1.width(), plots.trace_road);
    // The ratio panel and a lower bar that zooms belong to the trace window.
    if (w.pictRatios && plots.trace_road) {
        w.pictRatios->set_left(*plots.ratio_panel_left);
        w.VScroll3.set_value(1);
    }
    return plots.trace_road ? Step2Redraw::Trace : Step2Redraw::UPb;
}

}  // namespace tarvik
