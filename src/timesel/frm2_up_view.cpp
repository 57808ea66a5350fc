#include "timesel/frm2_up_view.h"

#include "core/store/data_store.h"
#include "forms/qt_colour.h"
#include "plots/upb_ratio_plot.h"
#include "timesel/frm2_up.h"

namespace tarvik {

bool UPbWindowView::hg_correction_ticked() const { return window_.chkHgCorr.value() == 1; }

void UPbWindowView::show_hg_negative() { window_.lblHgCorrNegative.set_visible(true); }

void UPbWindowView::hide_hg_negative() { window_.lblHgCorrNegative.set_visible(false); }

void UPbWindowView::set_caption(UPbControl which, const std::string& caption) {
    Control& c = control(which);
    if (auto* label = dynamic_cast<Label*>(&c)) label->set_caption(caption);
    if (auto* button = dynamic_cast<CommandButton*>(&c)) button->set_caption(caption);
}

void UPbWindowView::set_enabled(UPbControl which, bool enabled) { control(which).set_enabled(enabled); }

void UPbWindowView::set_visible(UPbControl which, bool visible) { control(which).set_visible(visible); }

void UPbWindowView::set_bold(UPbControl which, bool bold) { control(which).set_font_bold(bold); }

void UPbWindowView::set_back_colour(UPbControl which, Rgb colour) { control(which).set_back_colour(colour); }

void UPbWindowView::clear_back_colour(UPbControl which) { control(which).set_back_colour(kButtonFace); }

bool UPbWindowView::series_ticked(RatioSeries series) const {
    return window_.ratio_boxes[static_cast<int>(series)]->value() == 1;
}

bool UPbWindowView::show_outliers_ticked() const { return window_.chkShowSD.value() == 1; }

void UPbWindowView::draw_outlier_tick(int slice, RatioSeries series) {
    draw_upb_outlier_tick(window_.pict2, window_.store().Num_Slices, slice, series);
}

void UPbWindowView::draw_concordia() { window_.draw_XY(); }

Control& UPbWindowView::control(UPbControl which) const {
    frm2_UP& w = window_;
    using C = UPbControl;
    switch (which) {
        case C::lbl6_8:
            return w.lbl6_8;
        case C::lbl7_5:
            return w.lbl7_5;
        case C::lbl8_2:
            return w.lbl8_2;
        case C::lbl38_2:
            return w.lbl38_2;
        case C::lbl7_6:
            return w.lbl7_6;
        case C::lbl8_5:
            return w.lbl8_5;
        case C::lblMed6_8:
            return w.lblMed6_8;
        case C::lblMed7_5:
            return w.lblMed7_5;
        case C::lblMed8_2:
            return w.lblMed8_2;
        case C::lblMed38_2:
            return w.lblMed38_2;
        case C::lblMed7_6:
            return w.lblMed7_6;
        case C::lblSkew1:
            return w.lblSkew1;
        case C::lblSkew2:
            return w.lblSkew2;
        case C::lblSkew3:
            return w.lblSkew3;
        case C::lblSkew4:
            return w.lblSkew4;
        case C::lblSkew5:
            return w.lblSkew5;
        case C::lbl238:
            return w.lbl238;
        case C::lbl235:
            return w.lbl235;
        case C::lbl232:
            return w.lbl232;
        case C::lbl208:
            return w.lbl208;
        case C::lbl207:
            return w.lbl207;
        case C::lbl206:
            return w.lbl206;
        case C::lbl204:
            return w.lbl204;
        case C::lblAver8:
            return w.lblAver(8);
        case C::lbl238LoD:
            return w.lbl238LoD;
        case C::lbl235LoD:
            return w.lbl235LoD;
        case C::lbl232LoD:
            return w.lbl232LoD;
        case C::lbl208LoD:
            return w.lbl208LoD;
        case C::lbl207LoD:
            return w.lbl207LoD;
        case C::lbl206LoD:
            return w.lbl206LoD;
        case C::lbl204LoD:
            return w.lbl204LoD;
        case C::lbl20xLoD:
            return w.lbl20xLoD;
        case C::lblExPo68:
            return w.lblExPo68;
        case C::lblExPo75:
            return w.lblExPo75;
        case C::lblExPo82:
            return w.lblExPo82;
        case C::lblExPo382:
            return w.lblExPo382;
        case C::lblExPo76:
            return w.lblExPo76;
        case C::lblAge06_38:
            return w.lblAge06_38;
        case C::lblAge07_35:
            return w.lblAge07_35;
        case C::lblConcord1:
            return w.lblConcord1;
        case C::cmdReject:
            return w.cmdReject;
        case C::cmdCopySel:
            return w.cmdCopySel;
        case C::cmdCopyHead:
            return w.cmdCopyHead;
        case C::cmdCopy:
            return w.cmdCopy;
        case C::cmdApp:
            return w.cmdApp;
        case C::lblLR1b:
            return w.lblLR1b;
        case C::lblLR2b:
            return w.lblLR2b;
        case C::lblLR3b:
            return w.lblLR3b;
        case C::lblLR4b:
            return w.lblLR4b;
        case C::lblLR5b:
            return w.lblLR5b;
        case C::lblLR1r:
            return w.lblLR1r;
        case C::lblLR2r:
            return w.lblLR2r;
        case C::lblLR3r:
            return w.lblLR3r;
        case C::lblLR4r:
            return w.lblLR4r;
        case C::lblLR5r:
            return w.lblLR5r;
        case C::lblTz6_8:
            return w.lblTz6_8;
        case C::lblTz7_5:
            return w.lblTz7_5;
        case C::lblTz8_2:
            return w.lblTz8_2;
        case C::lblTz38_2:
            return w.lblTz38_2;
        case C::lblTz7_6:
            return w.lblTz7_6;
        case C::lblOM:
            return w.lblOM;
        case C::lblReject:
            return w.lblReject;
        case C::lblRMS68:
            return w.lblRMS68;
        case C::lblRMS75:
            return w.lblRMS75;
        case C::lblBest68:
            return w.lblBest68;
        case C::lblBest75:
            return w.lblBest75;
        case C::lblZizzMin1:
            return w.lblZizzMin1;
        case C::lblZizzMin2:
            return w.lblZizzMin2;
        case C::lblImprove:
            return w.lblImprove;
        case C::lblExplain:
            return w.lblExplain;
        case C::lblBestLow:
            return w.lblBestLow;
        case C::lblBestUpp:
            return w.lblBestUpp;
    }
    return w.lblOM;  // every control is named above
}

}  // namespace tarvik
