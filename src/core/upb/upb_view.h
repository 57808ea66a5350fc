#pragma once
// What the U-Pb statistics ask of the U-Pb Step 2 window: the captions,
// states and colours of its result controls, the ratio and outlier switches
// they read, the outlier ticks and the concordia diagram. The window maps each
// control named here to its own; tests implement it with a recording double.

#include <string>

#include "core/base/colours.h"
#include "core/calc/hg_correction_view.h"

namespace tarvik {

// The five ratio series in their block order.
enum class RatioSeries { S68, S75, S82, SUTh, S76 };
inline constexpr RatioSeries kRatioSeries[] = {RatioSeries::S68, RatioSeries::S75, RatioSeries::S82,
                                               RatioSeries::SUTh, RatioSeries::S76};

// Controls of frm2_UP that the statistics write, by their names there.
enum class UPbControl {
    // Mean ± error, median and skewness of each series.
    lbl6_8, lbl7_5, lbl8_2, lbl38_2, lbl7_6, lbl8_5,
    lblMed6_8, lblMed7_5, lblMed8_2, lblMed38_2, lblMed7_6,
    lblSkew1, lblSkew2, lblSkew3, lblSkew4, lblSkew5,
    // Average net cps and signal-to-detection-limit factor of each column.
    lbl238, lbl235, lbl232, lbl208, lbl207, lbl206, lbl204, lblAver8,
    lbl238LoD, lbl235LoD, lbl232LoD, lbl208LoD, lbl207LoD, lbl206LoD, lbl204LoD, lbl20xLoD,
    // Observed over counting-statistics error.
    lblExPo68, lblExPo75, lblExPo82, lblExPo382, lblExPo76,
    lblAge06_38, lblAge07_35, lblConcord1,
    cmdReject, cmdCopySel, cmdCopyHead, cmdCopy, cmdApp,
    // Regression: slope, r and zero-time value with its error.
    lblLR1b, lblLR2b, lblLR3b, lblLR4b, lblLR5b,
    lblLR1r, lblLR2r, lblLR3r, lblLR4r, lblLR5r,
    lblTz6_8, lblTz7_5, lblTz8_2, lblTz38_2, lblTz7_6,
    // Outlier test and rejection.
    lblOM, lblReject,
    // Selection refinement.
    lblRMS68, lblRMS75, lblBest68, lblBest75, lblZizzMin1, lblZizzMin2, lblImprove, lblExplain,
    lblBestLow, lblBestUpp,
};

class UPbView : public HgCorrectionView {
public:
    // Makes the label "negative" invisible; done before each correction.
    virtual void hide_hg_negative() = 0;

    virtual void set_caption(UPbControl control, const std::string& caption) = 0;
    virtual void set_enabled(UPbControl control, bool enabled) = 0;
    virtual void set_visible(UPbControl control, bool visible) = 0;
    virtual void set_bold(UPbControl control, bool bold) = 0;
    virtual void set_back_colour(UPbControl control, Rgb colour) = 0;
    // Back to the background the control was designed with.
    virtual void clear_back_colour(UPbControl control) = 0;

    // The ratio check box of the series (chk68 .. chk76) is ticked.
    virtual bool series_ticked(RatioSeries series) const = 0;
    // The outlier panel's "Show" box (chkShowSD) is ticked.
    virtual bool show_outliers_ticked() const = 0;
    // A tick at the top of the ratio plot above the slice, in the series' colour.
    virtual void draw_outlier_tick(int slice, RatioSeries series) = 0;

    // draw_XY: redraws the concordia diagram from the store.
    virtual void draw_concordia() = 0;
};

}  // namespace tarvik
