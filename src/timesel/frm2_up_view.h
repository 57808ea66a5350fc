#pragma once
// The U-Pb statistics' view of frm2_UP: each control they name is the
// window's control of that name; the switches they read are its boxes; the
// outlier ticks go onto its ratio plot and the concordia onto pict3.

#include "core/upb/upb_view.h"

namespace tarvik {

class Control;
class frm2_UP;

class UPbWindowView final : public UPbView {
public:
    explicit UPbWindowView(frm2_UP& window) : window_(window) {}

    bool hg_correction_ticked() const override;
    void show_hg_negative() override;
    void hide_hg_negative() override;

    void set_caption(UPbControl control, const std::string& caption) override;
    void set_enabled(UPbControl control, bool enabled) override;
    void set_visible(UPbControl control, bool visible) override;
    void set_bold(UPbControl control, bool bold) override;
    void set_back_colour(UPbControl control, Rgb colour) override;
    void clear_back_colour(UPbControl control) override;

    bool series_ticked(RatioSeries series) const override;
    bool show_outliers_ticked() const override;
    void draw_outlier_tick(int slice, RatioSeries series) override;

    void draw_concordia() override;

    Control& control(UPbControl control) const;

private:
    frm2_UP& window_;
};

}  // namespace tarvik
