#include "timesel/ratio_panel.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "core/base/ui.h"
#include "core/plots/result_ratios.h"
#include "core/store/data_store.h"
#include "core/timesel/ratio_pairs.h"
#include "forms/qt_colour.h"
#include "timesel/frm2_time.h"

namespace tarvik {

namespace {

constexpr const char* kViewCaption = "Modify ratios";
constexpr const char* kEditCaption = "Plot ratios";
constexpr double kEditLeft = 2460;         // beside the isotope list
constexpr double kBesideResultPlot = 240;  // the view mode's gap right of the result plot
// The explanation as designed beside the panel in edit mode: a gap right of
// it, a little lower than its top and the result plot's.
constexpr double kExplanationGap = 105;
constexpr double kExplanationDrop = 60;

double view_left(const frm2_Time& w) { return w.pict2.left() + w.pict2.width() + kBesideResultPlot; }
bool editing(const frm2_Time& w) { return w.cmdAcceptRatios.caption() == kEditCaption; }

class Panels {
public:
    Panels(frm2_Time& window, Program& program) : w_(window), s_(program.store), ui_(program.ui) {}

    void chkIs_MouseUp(int Index) {
        // A release that names a pair member is no choice of what is shown:
        // the isotope's box stays ticked.
        const bool picking = result_plot_mode(s_) == ResultPlotMode::PairRatios && label_marked();
        if (picking) w_.chkIs(Index).set_value(1);
        take_shown_isotopes();
        bars_to_full_scale();
        s_.Rescale_Pict1 = true;
        s_.Rescale_Pict2 = true;
        if (picking) {
            for (int j = 0; j < kRatioMembers; ++j) {
                if (w_.lblRatio(j).border()) w_.lblRatio(j).set_caption(w_.chkIs(Index).caption());
            }
        }
        w_.draw_all();
    }

    // Ticking from code raises no release, so no pair label changes.
    void cmdSel_Click() {
        const bool deselect = w_.cmdSel.caption() == "Deselect all";
        for (int i = 1; i <= boxes(); ++i) w_.chkIs(i).set_value(deselect ? 0 : 1);
        w_.cmdSel.set_caption(deselect ? "Select all" : "Deselect all");
        take_shown_isotopes();
        bars_to_full_scale();
        s_.Rescale_Pict1 = true;
        s_.Rescale_Pict2 = true;
        w_.draw_all();
    }

    // Before the signal interval is marked the box shows its state and nothing is stored.
    void chkR_Click(int pair) {
        if (!s_.Sel_Start || !s_.Sel_End) return;
        s_.setRatioShow[static_cast<std::size_t>(pair)] = w_.pair_boxes()[static_cast<std::size_t>(pair - 1)]->value();
        bars_to_full_scale();
        s_.Rescale_Pict2 = true;
        w_.draw_all();
    }

    void lblRatio_Click(int Index) {
        if (!editing(w_)) return;
        unmark_labels();
        w_.lblRatio(Index).set_border(true);
    }

    void cmdAcceptRatios_Click() {
        if (editing(w_)) {
            take_pairs();
        } else {
            w_.cmdAcceptRatios.set_caption(kEditCaption);
            place_ratio_panel(w_);
            w_.lblExplanation.set_visible(true);
            w_.pictRatios.set_back_colour(kButtonFace);
            // Beside the isotope list the panel lies over the plots, which redraw at each pick.
            w_.pictRatios.bring_to_front();
            w_.lblExplanation.bring_to_front();
        }
    }

    // The result plot shows concentrations again, titled so.
    void cmdClose_Click() {
        s_.setRatio_ppmIS = 1;
        w_.lblIIS(2).set_caption("Concentration [ppm]");
        place_plot_ratios_button(w_);
        w_.cmdRatios.set_visible(true);
        w_.cmdAcceptRatios.set_caption(kViewCaption);
        w_.pictRatios.set_visible(false);
        w_.lblExplanation.set_visible(false);
        s_.Rescale_Pict2 = true;
        w_.draw_all();
    }

    // Undoes "Delete Ratio Plot": the pair ratios in the result plot, the panel in view mode.
    void cmdRatios_Click() {
        s_.setRatio_ppmIS = 2;
        w_.lblIIS(2).set_caption("Ratio of signals (cps/cps)");
        show_view_mode();
        w_.pictRatios.set_visible(true);
        w_.cmdRatios.set_visible(false);
        s_.Rescale_Pict2 = true;
        w_.draw_all();
    }

private:
    int boxes() const { return std::min(s_.Num_Iso, kMaxShownIso); }
    bool label_marked() const {
        for (int j = 0; j < kRatioMembers; ++j)
            if (w_.lblRatio(j).border()) return true;
        return false;
    }

    // Every box is read, not only the one released: a box toggled from the
    // keyboard takes effect here.
    void take_shown_isotopes() {
        for (int i = 1; i <= boxes(); ++i) s_.Iso_Show[static_cast<std::size_t>(i)] = w_.chkIs(i).value() == 1;
    }

    // Their own redraws are held back: every handler here redraws at its end.
    void bars_to_full_scale() {
        frm2_Time::DrawingHeld held(w_);
        w_.VScroll1.set_value(1);
        w_.VScroll3.set_value(1);
    }

    void unmark_labels() {
        for (int j = 0; j < kRatioMembers; ++j) w_.lblRatio(j).set_border(false);
    }

    void take_pairs() {
        std::array<std::string, kRatioMembers> labels;
        for (int j = 0; j < kRatioMembers; ++j) labels[static_cast<std::size_t>(j)] = w_.lblRatio(j).caption();
        if (Take_Ratio_Pairs(s_, labels) == 0) {
            show_warning(ui_, "There is no isotope pairs selected, thus drawing is not possible.");
            return;
        }
        show_view_mode();
        w_.draw_all();
    }

    void show_view_mode() {
        w_.cmdAcceptRatios.set_caption(kViewCaption);
        place_ratio_panel(w_);
        w_.lblExplanation.set_visible(false);
        unmark_labels();
        w_.pictRatios.set_back_colour(palette_colour(15));
    }

    frm2_Time& w_;
    DataStore& s_;
    Ui& ui_;
};

}  // namespace

void place_ratio_panel(frm2_Time& window) {
    PictureBox& panel = window.pictRatios;
    panel.set_left(editing(window) ? kEditLeft : view_left(window));
    window.lblExplanation.set_left(panel.left() + panel.width() + kExplanationGap);
    // Over the result plot, clear of the bounds' labels above it, where the
    // layout has moved the plot lower than the panel's top.
    window.lblExplanation.set_top(std::max(panel.top(), window.pict2.top()) + kExplanationDrop);
}

void place_plot_ratios_button(frm2_Time& window) {
    window.cmdRatios.set_left(view_left(window));
    window.cmdRatios.set_top(window.pictRatios.top());
}

void connect_isotope_and_ratio_panels(frm2_Time& window, Program& program) {
    auto panels = std::make_shared<Panels>(window, program);
    for (int k = 1; k <= kMaxShownIso; ++k) {
        window.chkIs(k).on_mouse_up = [panels, k](const MouseEvent&) { panels->chkIs_MouseUp(k); };
    }
    window.cmdSel.on_click = [panels] { panels->cmdSel_Click(); };
    const auto boxes = window.pair_boxes();
    for (int pair = 1; pair <= 6; ++pair) {
        boxes[static_cast<std::size_t>(pair - 1)]->on_click = [panels, pair] { panels->chkR_Click(pair); };
    }
    window.lblRatio.on(&Label::on_click, [panels](int index) { panels->lblRatio_Click(index); });
    window.cmdAcceptRatios.on_click = [panels] { panels->cmdAcceptRatios_Click(); };
    window.cmdClose.on_click = [panels] { panels->cmdClose_Click(); };
    window.cmdRatios.on_click = [panels] { panels->cmdRatios_Click(); };

    window.lblExplanation.set_fore_colour({0, 0, 192});
    window.lblExplanation.set_back_colour({192, 255, 255});
    window.lblExplanation.set_alignment(TextAlignment::Center);
    window.lblExplanation.set_visible(false);
}

}  // namespace tarvik
