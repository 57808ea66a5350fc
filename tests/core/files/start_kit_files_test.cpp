/*
 * Checks the shipped start kit in two ways. First, each committed file must match the example
 * generator's output exactly. Then the files are loaded into one shared store, and the tests
 * compare the loaded tables with the generator's stated isotopes, blank rates and sample
 * concentrations, allowing for counting noise.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "../../../tools/example_data.h"
#include "core/files/data_import.h"
#include "core/files/reference_files.h"
#include "core/support/import_test_support.h"

namespace tarvik {
namespace {

namespace example = tarvik::example;
const std::filesystem::path kKit = TARVIK_STARTKIT_DIR;

TEST(StartKitFiles, TheGeneratorGivesTheCommittedBytes) {
    for (const example::StartKitFile& file : example::kStartKitFiles) {
        SCOPED_TRACE(std::string(file.name));
        // An empty optional means the file could not be read, and the assert then stops the test
        // before the dereference.
        const std::optional<std::string> committed = read_file(kKit / std::string(file.name));
        ASSERT_TRUE(committed);
        EXPECT_TRUE(*committed == file.content()) << "run make_example_data on the start kit again";
    }
}

// The order in which start-up reads the start kit, with the layout and
// internal standard of its settings file.
class StartKitLoad : public testing::ImportTest {
protected:
    void SetUp() override {
        ImportTest::SetUp();
        set_csv_layout(4, 5, 2);
        // Set before any load, so that afterwards IS_Index1 resolves to 6, as
        // FilesShareTheirIsotopes checks.
        store.IS_Name1 = std::string(example::kInternalStandard);
        ASSERT_TRUE(Load_Dwell_File(store, ui, (kKit / "Tarvik-default.dwe").string()));
        ASSERT_TRUE(Load_Std_Composition(store, ui, (kKit / "NIST610-GeoReM.stc").string()));
        ASSERT_TRUE(Load_Blank_File(store, ui, (kKit / "2004-12-19-a.blk").string()));
        ASSERT_TRUE(Load_Std_Measurement(store, ui, (kKit / "nbs-610-2004-12-19-1.stm").string()));
        ASSERT_TRUE(Load_Data_CSV(store, ui, windows, (kKit / "example-1.csv").string()));
        // A loader message counts as a setup failure even when every load returned true.
        ASSERT_TRUE(ui.messages().empty());
    }

    // The record of a reference table that names the isotope; 0 when none does.
    template <class Names>
    static int record_of(const Names& names, int count, const std::string& isotope) {
        // Records are numbered from 1 up to count inclusive. The first match wins, so 0 is free to
        // mean "not found".
        for (int k = 1; k <= count; ++k) {
            if (names[k] == isotope) return k;
        }
        return 0;
    }

    // Averages the slices from first to last inclusive; for example, 100..260 gives 161 slices. It
    // requires last >= first.
    double mean_over(int first, int last, int column) const {
        double sum = 0.0;
        for (int t = first; t <= last; ++t) sum += store.Counts(t, column);
        return sum / (last - first + 1);
    }
};

TEST_F(StartKitLoad, FilesShareTheirIsotopes) {
    ASSERT_EQ(store.Num_Iso, static_cast<int>(example::kIsotopes.size()));
    EXPECT_EQ(store.Num_Slices, example::kSlices);
    EXPECT_EQ(store.Data_File, "example-1.csv");
    EXPECT_EQ(store.Dwe_Count, store.Num_Iso);
    EXPECT_EQ(store.Blk_Count, store.Num_Iso);
    EXPECT_EQ(store.Stm_Count, store.Num_Iso);
    for (int i = 1; i <= store.Num_Iso; ++i) {
        const std::string& name = store.Iso_Name[i];
        SCOPED_TRACE(name);
        EXPECT_EQ(name, example::kIsotopes[static_cast<std::size_t>(i - 1)].name);
        EXPECT_EQ(store.Dwe_Iso[i], name);
        EXPECT_EQ(store.Dwe_Time[i], 10.0);
        EXPECT_EQ(store.Blk_Iso[i], name);
        EXPECT_EQ(store.Stm_Iso[i], name);
        EXPECT_GT(record_of(store.Stc_Iso, store.Stc_Count, name), 0);
    }
    // The internal standard named in SetUp is the sixth isotope.
    EXPECT_EQ(store.IS_Index1, 6);
}

TEST_F(StartKitLoad, BlankFileIsTheGasBlankOfTheExample) {
    for (int i = 1; i <= store.Num_Iso; ++i) {
        SCOPED_TRACE(store.Iso_Name[i]);
        const double mean = mean_over(1, example::kBlankSlices, i);
        // Where the raw blank mean is exactly zero, the blank file holds 0.001 instead.
        EXPECT_NEAR(store.Blk_Val[i], mean == 0.0 ? 0.001 : mean, 0.0005);
        // Within four standard errors of the stated blank under counting noise.
        const double truth = example::kIsotopes[static_cast<std::size_t>(i - 1)].blank_cps;
        // Counting noise on a rate r averaged over t seconds has a standard error of sqrt(r/t).
        // The extra 0.001 keeps the tolerance above zero when the stated blank is zero.
        EXPECT_NEAR(store.Blk_Val[i], truth,
                    4.0 * std::sqrt(truth / (example::kDwellSeconds * example::kBlankSlices)) + 0.001);
    }
}

// Internal standardisation against the standard recovers the stated
// concentrations of the sample within the counting noise.
TEST_F(StartKitLoad, ExampleRecoversTheSampleConcentrations) {
    const int is = store.IS_Index1;
    const int first = 100, last = 260;  // the ablation plateau
    auto net = [&](int i) { return mean_over(first, last, i) - store.Blk_Val[i]; };
    const int stc_is = record_of(store.Stc_Iso, store.Stc_Count, store.Iso_Name[is]);
    const double is_ppm = example::kIsotopes[static_cast<std::size_t>(is - 1)].sample_ppm;
    for (int i = 1; i <= store.Num_Iso; ++i) {
        const example::Isotope& truth = example::kIsotopes[static_cast<std::size_t>(i - 1)];
        SCOPED_TRACE(store.Iso_Name[i]);
        const int stc = record_of(store.Stc_Iso, store.Stc_Count, store.Iso_Name[i]);
        // The standard's concentration is scaled by the sample's blank-corrected count ratio to
        // the internal standard, divided by the same ratio measured on the standard. It is then
        // rescaled by the sample's known internal-standard ppm over its concentration in the
        // standard.
        const double ppm = store.Stc_Conc[stc] * (net(i) / net(is)) * (store.Stm_Val[is] / store.Stm_Val[i]) *
                           (is_ppm / store.Stc_Conc[stc_is]);
        // Relative counting error of the column and of the internal standard over the plateau.
        const double counts = mean_over(first, last, i) * example::kDwellSeconds * (last - first + 1);
        const double is_counts = mean_over(first, last, is) * example::kDwellSeconds * (last - first + 1);
        // Independent Poisson errors add in quadrature. For example, 10000 counts in each gives
        // sqrt(0.0002) ≈ 0.0141, so the tolerance is about 0.058.
        const double relative = std::sqrt(1.0 / counts + 1.0 / is_counts);
        EXPECT_NEAR(ppm / truth.sample_ppm, 1.0, 4.0 * relative + 0.002);
    }
}

}  // namespace
}  // namespace tarvik
