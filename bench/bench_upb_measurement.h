/*
 * Builds a U-Pb measurement in a new DataStore, plus a UPbView whose display calls do nothing, so
 * the U-Pb calculations can run without a window. largest_upb_measurement sets the isotope
 * positions, counts, decay constants, settings, blank and selection, and only then calls
 * Reset_UPb_Results, so the reset sees the finished store. The counts come from a generator with a
 * fixed seed, so every call with the same selection gives the same numbers.
 */
#pragma once
// The largest U-Pb measurement, 6000 slices by 100 isotopes with the U-Pb
// isotopes in columns 3..10, and a U-Pb window that shows nothing.

#include <cstdint>
#include <memory>
#include <string>

#include "core/store/data_store.h"
#include "core/store/upb_results_reset.h"
#include "core/upb/upb_view.h"

namespace tarvik {

// A window that shows nothing and has every switch on.
class NoUPbWindow final : public UPbView {
public:
    bool hg_correction_ticked() const override { return true; }
    void show_hg_negative() override {}
    void hide_hg_negative() override {}
    void set_caption(UPbControl, const std::string&) override {}
    void set_enabled(UPbControl, bool) override {}
    void set_visible(UPbControl, bool) override {}
    void set_bold(UPbControl, bool) override {}
    void set_back_colour(UPbControl, Rgb) override {}
    void clear_back_colour(UPbControl) override {}
    // Every series and switch reads as ticked, so the calculations take each branch these gate.
    bool series_ticked(RatioSeries) const override { return true; }
    bool show_outliers_ticked() const override { return true; }
    void draw_outlier_tick(int, RatioSeries) override {}
    void draw_concordia() override {}
};

// The U-Pb isotopes in columns 3..10 among 100 columns; counting-like noise.
inline std::unique_ptr<DataStore> largest_upb_measurement(int sel_first, int sel_last) {
    auto store = std::make_unique<DataStore>();
    store->Method = 1;
    store->Num_Iso = kMaxIso;
    store->Num_Slices = kMaxSlices;
    store->Pos_Hg202 = store->Pos_Hgused = 3;
    store->Hgused_Mass = 202;
    store->Pos_Pb204 = 4, store->Pos_Pb206 = 5, store->Pos_Pb207 = 6, store->Pos_Pb208 = 7;
    store->Pos_Th232 = 8, store->Pos_U235 = 9, store->Pos_U238 = 10;
    // Index 0 is unused; entry i is column i's signal level, e.g. column 5 (Pb206) gets 180000,
    // and columns above 10 get 1000 times their index.
    const double level[kMaxIso + 1] = {0, 60000, 400, 1500, 350, 180000, 13000, 19000, 350000, 7000, 1000000};
    std::uint64_t state = 1065;
    for (int t = 1; t <= kMaxSlices; ++t)
        for (int i = 1; i <= kMaxIso; ++i) {
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            // The top 53 bits scaled to [0, 1), so the noise factor lies in [0.98, 1.02).
            const double noise = 1.0 + 0.04 * (static_cast<double>(state >> 11) * 0x1.0p-53 - 0.5);
            const double signal = i <= 10 ? level[i] : 1000.0 * i;
            // Slices up to 500 hold a background of 20 + i, the same as Blank_Mean below, so the
            // blank interval 1..500 has only background.
            store->Counts(t, i) = (t > 500 ? signal : 20.0 + i) * noise;
        }
    store->Lambda_238 = 1.55125e-10;
    store->Lambda_235 = 9.8485e-10;
    store->setErr = 2, store->setErr_times = 2, store->setTzero = 1, store->setOL_SD = 3;
    store->setOL_68 = store->setOL_75 = store->setOL_76 = 1;
    store->OL_Factor = 3.0;
    store->Hg2_4 = 4.3607;
    for (Value Settings::*dwell : {&Settings::dweU238, &Settings::dweU235, &Settings::dweTh232, &Settings::dwePb208,
                                   &Settings::dwePb207, &Settings::dwePb206})
        (*store).*dwell = 0.01;
    for (int i = 1; i <= kMaxIso; ++i) store->Blank_Mean[i] = 20.0 + i, store->Blank_SD[i] = 5.0;
    store->Blank_Start = 1, store->Blank_End = 500, store->Blank_Count = 500;
    // Both ends count: a selection of 1001..1300 gives 300.
    store->Sel_Start = sel_first, store->Sel_End = sel_last, store->Sel_Count = sel_last - sel_first + 1;
    store->Kept_Count = store->Sel_Count;
    Reset_UPb_Results(*store);
    return store;
}

}  // namespace tarvik
