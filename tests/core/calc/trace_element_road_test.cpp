// The trace-element road from the blank to the concentrations, through
// reference matching, on measurements made up from known compositions.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "../../../tools/example_data.h"
#include "core/support/calc_fixture.h"
#include "core/calc/blank_stats.h"
#include "core/calc/concentrations.h"
#include "core/files/data_import.h"
#include "core/files/reference_files.h"
#include "core/calc/reference_matching.h"
#include "core/calc/selection_stats.h"
#include "core/files/settings_file.h"
#include "forms/scripted_ui.h"

namespace tarvik {
namespace {

using testing::accept_all;
using testing::new_store;
using testing::set_blank;
using testing::set_selection;
namespace example = tarvik::example;

struct Element {
    const char* column;  // data heading
    const char* record;  // name in the composition file
    double ppm;          // certified concentration
    double cps_per_ppm;  // sensitivity of the instrument
    double blank_cps;
};

// A few elements of NIST SRM 610 with round certified values.
const Element kGlass[] = {
    {"Ca43", "Ca43", 82000.0, 0.05, 300.0}, {"Sr88", "Sr88", 516.0, 900.0, 2.0},
    {"Ba137", "Ba137", 452.0, 120.0, 0.5},  {"La139", "La139", 440.0, 1100.0, 0.0},
    {"208Pb", "Pb208", 426.0, 500.0, 40.0}, {"U238", "U238", 461.5, 1300.0, 0.1},
};
constexpr int kSlices = 90;

// Blank on slices 1..20, ablation from slice 31 on with a yield that drifts
// the same way for every element.
std::unique_ptr<DataStore> glass_measurement() {
    auto store = new_store();
    store->Method = 0;
    store->Num_Iso = static_cast<int>(std::size(kGlass));
    store->Num_Slices = kSlices;
    for (int i = 1; i <= store->Num_Iso; ++i) {
        const Element& e = kGlass[i - 1];
        store->Iso_Name[i] = e.column;
        store->Iso_Norm[i] = e.record;
        store->Dwell[i] = 0.01;
        for (int t = 1; t <= kSlices; ++t) {
            const double yield = t >= 31 ? 1.0 + 0.3 * std::sin(t / 7.0) : 0.0;
            store->Counts(t, i) = e.blank_cps + e.cps_per_ppm * e.ppm * yield;
        }
        store->Stc_Iso[i] = e.record;
        store->Stc_Conc[i] = e.ppm;
        store->Stc_Err[i] = e.ppm / 50.0;
    }
    store->Stc_Count = store->Num_Iso;
    store->Blank_From_Data = 1;
    store->setISnum = 1;
    store->setPeriod = 0;
    set_blank(*store, 1, 20);
    set_selection(*store, 35, 85);
    accept_all(*store);
    return store;
}

// The chain of the result buttons of Step 2.
void run_results_chain(DataStore& store, Ui& ui) {
    ASSERT_TRUE(Calc_Blank(store, ui));
    ASSERT_TRUE(Calc_Aver_Conc(store, ui));
    ASSERT_TRUE(Calc_Concentrations(store, ui));
}

TEST(TraceElementRoad, StandardProcessedAsUnknownGivesItsComposition) {
    auto store = glass_measurement();
    ScriptedUi ui;

    // The glass measured as the standard: a standard measurement file is made.
    store->Create_STM_File = 1;
    EXPECT_EQ(Match_Ref_Files(*store, ui), WindowAfterMatching::NoWindow);  // no .stm yet
    run_results_chain(*store, ui);
    store->Stm_Count = store->Num_Iso;
    for (int i = 1; i <= store->Num_Iso; ++i) {
        // As the file keeps them: three decimals.
        store->Stm_Iso[i] = store->Iso_Name[i];
        store->Stm_Val[i] = std::floor(store->Acc_Mean_Cps[i].value() * 1000.0 + 0.5) / 1000.0;
        store->Stm_Err[i] = std::floor(store->Acc_SE_Cps[i].value() * 1000.0 + 0.5) / 1000.0;
    }

    // The same glass processed as the unknown with the same internal standard.
    store->Create_STM_File = 0;
    store->Process_Data_File = 1;
    store->IS_Index1 = 1, store->IS_Name1 = "Ca43", store->IS_Conc1 = 82000.0, store->IS_Err1 = 1000.0;
    ASSERT_EQ(Match_Ref_Files(*store, ui), WindowAfterMatching::TimeSelection);
    run_results_chain(*store, ui);
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(store->Num_Iso_Calc, store->Num_Iso);
    for (int i = 1; i <= store->Num_Iso; ++i) {
        SCOPED_TRACE(store->Iso_Name[i]);
        EXPECT_NEAR(store->Conc_Mean[i].value(), kGlass[i - 1].ppm, kGlass[i - 1].ppm * 1e-6);
        EXPECT_NEAR(store->Conc_Slice(60, i).value(), kGlass[i - 1].ppm, kGlass[i - 1].ppm * 1e-6);
        EXPECT_EQ(store->Conc_R2_IS[i], ResultCell::number(1.0));
    }
}

// The start kit as the program starts from it: its settings, reference files
// and synthetic example, processed with the intervals the README states.
TEST(TraceElementRoad, StartKitExampleGivesItsTruthWithinTheReportedErrors) {
    const std::filesystem::path kit = TARVIK_STARTKIT_DIR;
    auto store = new_store();
    ScriptedUi ui;
    NoPostLoadWindows windows;
    ASSERT_TRUE(Load_Settings_IS(*store, ui, (kit / "Tarvik-default-h.set").string()));
    ASSERT_TRUE(Load_Std_Composition(*store, ui, (kit / "NIST610-GeoReM.stc").string()));
    ASSERT_TRUE(Load_Std_Measurement(*store, ui, (kit / "nbs-610-2004-12-19-1.stm").string()));
    ASSERT_TRUE(Load_Blank_File(*store, ui, (kit / "2004-12-19-a.blk").string()));
    ASSERT_TRUE(Load_Data_CSV(*store, ui, windows, (kit / "example-1.csv").string()));
    ASSERT_TRUE(ui.messages().empty());
    ASSERT_EQ(store->Num_Iso, static_cast<int>(example::kIsotopes.size()));

    // Step 1: a data file processed, blank marked in the data, Ca43 at 71500 ppm.
    store->Process_Data_File = 1;
    store->Blank_From_Data = 1;
    store->Dwell_From_File = 0;
    for (int i = 1; i <= store->Num_Iso; ++i) store->Dwell[i] = example::kDwellSeconds;
    ASSERT_EQ(store->Iso_Name[store->IS_Index1], example::kInternalStandard);
    store->IS_Conc1 = 71500.0;
    store->IS_Err1 = 1000.0;
    ASSERT_EQ(Match_Ref_Files(*store, ui), WindowAfterMatching::TimeSelection);

    // Step 2: the gas blank and the signal of the README, then a result request.
    set_blank(*store, 1, example::kBlankSlices);
    set_selection(*store, 100, 260);
    accept_all(*store);
    run_results_chain(*store, ui);
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(store->Num_Iso_Calc, store->Num_Iso);

    for (int i = 1; i <= store->Num_Iso; ++i) {
        const example::Isotope& truth = example::kIsotopes[static_cast<std::size_t>(i - 1)];
        SCOPED_TRACE(std::string(truth.name));
        ASSERT_EQ(store->Iso_Name[i], truth.name);
        ASSERT_TRUE(store->Conc_Mean[i].has_value());
        ASSERT_TRUE(store->Conc_SE[i].has_value());
        // Three standard errors; the internal standard is exact (its error is 0).
        EXPECT_NEAR(store->Conc_Mean[i].value(), truth.sample_ppm,
                    std::max(3.0 * store->Conc_SE[i].value(), 1e-9 * truth.sample_ppm));
    }
}

}  // namespace
}  // namespace tarvik
