/*
 * Builds a DataStore in mode 1 with ten isotope columns mapped to their Pos_ fields, equal dwell
 * times, fixed decay constants and filler counts on 40 slices. A test then overwrites columns with
 * its own net signals and marks a selection. Helpers pass the blank and selection marks on to the
 * shared testing functions. net_ratio reads a slice's quotient for any ratio series through its
 * SeriesInfo member pointers. expect_no_nan_or_infinity walks the statistics fields of RatioStats.
 */
#pragma once
// A small U-Pb measurement whose net signals a test writes slice by slice:
// the blank means are 0 (so the counts are the net signals), the blank
// spreads 2 cps, the blank slices 1..2.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/store/data_store.h"
#include "core/store/upb_results_reset.h"
#include "core/support/calc_fixture.h"
#include "core/upb/ratio_series.h"
#include "core/upb/recording_upb_view.h"
#include "forms/scripted_ui.h"

namespace tarvik::testing {

class UPbStatsTest : public ::testing::Test {
protected:
    // Columns are 1-based, matching the loops from 1 to kColumns; kSi29 is 1, so kU238 is 10 and
    // kColumns, an alias of the last column, is 10.
    enum Column { kSi29 = 1, kZr91, kHg202, kPb204, kPb206, kPb207, kPb208, kTh232, kU235, kU238, kColumns = kU238 };
    // Slices 1 and 2 are the blank, so written net signals start at slice 3 and never overwrite
    // it.
    static constexpr int kFirstSignal = 3;
    static constexpr double kBlankSpread = 2.0;

    void SetUp() override {
        store.Method = 1;
        store.Num_Iso = kColumns;
        store.Num_Slices = 40;
        // Hg202 is both the Hg isotope and the one used for correction, with the mass set to
        // match.
        store.Pos_Hg202 = store.Pos_Hgused = kHg202;
        store.Hgused_Mass = 202;
        store.Pos_Pb204 = kPb204;
        store.Pos_Pb206 = kPb206;
        store.Pos_Pb207 = kPb207;
        store.Pos_Pb208 = kPb208;
        store.Pos_Th232 = kTh232;
        store.Pos_U235 = kU235;
        store.Pos_U238 = kU238;
        store.Lambda_238 = 1.55125e-10;
        store.Lambda_235 = 9.8485e-10;
        // These error settings differ from the start kit's, which the zircon tests assert as 2 and
        // 2.
        store.setErr = 0;
        store.setErr_times = 1;
        // The same dwell time of 0.01 for the six measured isotopes, written through member
        // pointers into Settings.
        for (Value Settings::*dwell : {&Settings::dweU238, &Settings::dweU235, &Settings::dweTh232,
                                       &Settings::dwePb208, &Settings::dwePb207, &Settings::dwePb206})
            store.*dwell = 0.01;
        for (int i = 1; i <= kColumns; ++i) {
            store.Blank_Mean[i] = 0.0;
            store.Blank_SD[i] = kBlankSpread;
        }
        // Filler counts between 1000 and 1084 that vary by slice and column: (t*31 + i*17) % 13
        // lies in 0..12 and is scaled by 7; t=1, i=1 gives 48 % 13 = 9, so 1063.
        for (int t = 1; t <= store.Num_Slices; ++t)
            for (int i = 1; i <= kColumns; ++i) store.Counts(t, i) = 1000.0 + 7.0 * ((t * 31 + i * 17) % 13);
        // The blank sits on slices 1-2, just before kFirstSignal.
        set_blank(1, 2);
        // Runs after all the writes above, so each test starts from reset results.
        Reset_UPb_Results(store);
    }

    void set_blank(int first, int last) { testing::set_blank(store, first, last); }
    void set_selection(int first, int last) { testing::set_selection(store, first, last); }

    // Net signals of one column from slice kFirstSignal on.
    void set_column(int column, const std::vector<double>& nets) {
        // Writes nets[k] into slice kFirstSignal + k; with 40 slices, at most 38 values stay
        // within Num_Slices.
        for (std::size_t k = 0; k < nets.size(); ++k) store.Counts(kFirstSignal + static_cast<int>(k), column) = nets[k];
    }
    // The selection kFirstSignal .. kFirstSignal + count - 1.
    void select(int count) { set_selection(kFirstSignal, kFirstSignal + count - 1); }

    // The numerator and denominator columns come from the series' SeriesInfo member pointers into
    // the store. Because the blank means are 0, this raw quotient is the net ratio.
    double net_ratio(int t, RatioSeries series) const {
        const SeriesInfo& info = series_info(series);
        return store.Counts(t, store.*info.numerator) / store.Counts(t, store.*info.denominator);
    }

    // Every statistic is unset or finite. (No caption can read "nan" or
    // "inf": the formatters show "---" for such values, see result_text_test.)
    void expect_no_nan_or_infinity() const {
        for (OptDouble RatioStats::*field :
             {&RatioStats::Mean_68, &RatioStats::Mean_75, &RatioStats::Mean_82, &RatioStats::Mean_UTh,
              &RatioStats::Mean_76, &RatioStats::Mean_85, &RatioStats::SD_68, &RatioStats::SD_75,
              &RatioStats::SD_82, &RatioStats::SD_UTh, &RatioStats::SD_76, &RatioStats::SD_85,
              &RatioStats::Err_68, &RatioStats::Err_75, &RatioStats::Err_82, &RatioStats::Err_UTh,
              &RatioStats::Err_76, &RatioStats::Err_85, &RatioStats::Median_68, &RatioStats::Median_75,
              &RatioStats::Median_82, &RatioStats::Median_UTh, &RatioStats::Median_76, &RatioStats::Max_68,
              &RatioStats::Max_75, &RatioStats::Max_76, &RatioStats::Min_68, &RatioStats::Min_75,
              &RatioStats::Min_76, &RatioStats::Skew_68, &RatioStats::Resid_SD_68, &RatioStats::Resid_SD_75,
              &RatioStats::Resid_SD_82, &RatioStats::Resid_SD_UTh, &RatioStats::Resid_SD_76,
              &RatioStats::Tz_Err_68, &RatioStats::Tz_Err_75, &RatioStats::Tz_Err_82, &RatioStats::Tz_Err_UTh,
              &RatioStats::Tz_Err_76, &RatioStats::Age_68, &RatioStats::Age_75}) {
            const OptDouble& value = store.*field;
            // An unset value passes; a set one must be neither NaN nor infinite.
            EXPECT_TRUE(!value || std::isfinite(*value));
        }
    }

    // store_ is declared before store, so it is initialised first and the reference binds to a
    // live object.
    std::unique_ptr<DataStore> store_ = new_store();
    DataStore& store = *store_;
    RecordingUPbView view;
    ScriptedUi ui;
};

}  // namespace tarvik::testing
