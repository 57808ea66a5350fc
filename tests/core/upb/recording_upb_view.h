#pragma once
// A U-Pb window for the statistics tests: it keeps what the statistics
// wrote into each control and answers the switches as a test sets them.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/upb/upb_view.h"

namespace tarvik::testing {

class RecordingUPbView : public UPbView {
public:
    bool hg_correction_ticked() const override { return hg_ticked; }
    void show_hg_negative() override { hg_negative_shown = true; }
    void hide_hg_negative() override { hg_negative_shown = false; }

    void set_caption(UPbControl control, const std::string& text) override { captions[control] = text; }
    void set_enabled(UPbControl control, bool on) override { enabled[control] = on; }
    void set_visible(UPbControl control, bool on) override { visible[control] = on; }
    void set_bold(UPbControl control, bool on) override { bold[control] = on; }
    void set_back_colour(UPbControl control, Rgb colour) override {
        colours[control] = colour;
        cleared_colours.erase(control);
    }
    void clear_back_colour(UPbControl control) override {
        colours.erase(control);
        cleared_colours.insert(control);
    }

    bool series_ticked(RatioSeries series) const override { return ticked_series[static_cast<int>(series)]; }
    bool show_outliers_ticked() const override { return show_outliers; }
    void draw_outlier_tick(int slice, RatioSeries series) override { ticks.emplace_back(slice, series); }
    void draw_concordia() override { ++concordia_drawings; }

    // The caption of a control, or "(unset)" when nothing wrote it.
    std::string caption(UPbControl control) const {
        const auto it = captions.find(control);
        return it == captions.end() ? "(unset)" : it->second;
    }

    bool hg_ticked = false;
    bool show_outliers = true;
    bool ticked_series[5] = {true, true, true, true, true};

    bool hg_negative_shown = false;
    std::map<UPbControl, std::string> captions;
    std::map<UPbControl, bool> enabled, visible, bold;
    std::map<UPbControl, Rgb> colours;
    std::set<UPbControl> cleared_colours;  // set back to the design background
    std::vector<std::pair<int, RatioSeries>> ticks;
    int concordia_drawings = 0;
};

}  // namespace tarvik::testing
