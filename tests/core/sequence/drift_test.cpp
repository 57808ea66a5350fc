// The drift correction: factors of the standards, their lines and the
// acceptance that writes the lines' factors into every row.

#include "core/sequence/drift.h"
#include "core/sequence/drift_geometry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/base/file_io.h"
#include "core/files/master_file.h"
#include "core/support/batch_fixture.h"
#include "core/support/calc_fixture.h"
#include "core/support/temp_folder_test.h"
#include "forms/scripted_ui.h"

namespace tarvik {
namespace {

// The least-squares line a + b x through the points, from the sums about their means.
struct Line {
    double a, b;
};
Line least_squares(const std::vector<double>& x, const std::vector<double>& y) {
    const double n = static_cast<double>(x.size());
    double mean_x = 0.0, mean_y = 0.0;
    for (std::size_t k = 0; k < x.size(); ++k) {
        mean_x += x[k] / n;
        mean_y += y[k] / n;
    }
    double sxy = 0.0, sxx = 0.0;
    for (std::size_t k = 0; k < x.size(); ++k) {
        sxy += (x[k] - mean_x) * (y[k] - mean_y);
        sxx += (x[k] - mean_x) * (x[k] - mean_x);
    }
    const double b = sxy / sxx;
    return {mean_y - b * mean_x, b};
}

struct DriftRow {
    std::string type, standard;
    Value m68, m75, m76;  // fields 11-13 as stored
};

class Drift : public testing::TempFolderTest {
protected:
    void SetUp() override {
        testing::set_zircon_standards(store);
        store.Master_File = path("0-run.msf");
    }

    // A batch stored up to the drift correction (state 2).
    void set_batch(const std::vector<DriftRow>& rows) {
        store.Num_Files = static_cast<int>(rows.size());
        store.Num_Std = store.Num_Std_Done = 0;
        for (int row = 1; row <= store.Num_Files; ++row) {
            const DriftRow& r = rows[static_cast<std::size_t>(row - 1)];
            store.master(row, 0) = Value("f" + std::to_string(row) + ".csv");
            store.master(row, 2) = Value(r.type);
            store.master(row, 3) = Value(r.standard);
            store.master(row, 5) = Value("");
            store.master(row, 7) = Value("");
            store.master(row, 11) = r.m68;
            store.master(row, 12) = r.m75;
            store.master(row, 13) = r.m76;
            if (r.type == "Std") ++store.Num_Std;
        }
        store.Num_Std_Done = store.Num_Std;
        store.Num_Done = 1;
        store.Master_State = 2;
    }

    // The measured ratio that gives `factor` for 91500.
    static Value measured_68(double factor) { return Value(0.179163 / factor); }

    std::unique_ptr<DataStore> store_ = testing::new_store();
    DataStore& store = *store_;
    ScriptedUi ui;
};

TEST_F(Drift, FourRowBatchFitsTheLineAndAcceptWritesEveryRow) {
    // 207/235 and 207/206 factors not constant, as in a real batch.
    set_batch({{"Std", "91500", measured_68(0.98), Value(1.8), Value(0.0751)},
               {"Std", "91500", measured_68(1.00), Value(1.9), Value(0.0749)},
               {"Std", "91500", measured_68(1.02), Value(1.85), Value(0.0752)},
               {"", "", Value(0.1), Value(1.0), Value(0.07)}});
    const DriftPlot plot = Plot_Drift(store, ui);
    EXPECT_TRUE(plot.drawn);
    EXPECT_EQ(plot.standard_rows, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(plot.fit.computed);
    EXPECT_EQ(drift_label_text(store.Drift68_Slope), "0.0200");
    EXPECT_EQ(drift_label_text(store.Drift68_R), "1.0000");
    EXPECT_NEAR(*store.Drift68_Icpt, 0.96, 1e-12);
    EXPECT_TRUE(drift_accept_enabled(store));
    EXPECT_TRUE(ui.messages().empty());

    ASSERT_TRUE(Accept_Drift(store, ui));
    const std::vector<double> expected = {0.98, 1.0, 1.02, 1.04};
    // 207/206: certified 0.074884 over the measured ratio of each standard, on their line.
    const Line line76 = least_squares({1, 2, 3}, {0.074884 / 0.0751, 0.074884 / 0.0749, 0.074884 / 0.0752});
    for (int row = 1; row <= 4; ++row) {
        EXPECT_EQ(store.master(row, 5), Value(expected[static_cast<std::size_t>(row - 1)])) << row;
        ASSERT_TRUE(store.master(row, 7).is_number()) << row;
        EXPECT_NEAR(store.master(row, 7).num(), line76.a + line76.b * row, 5e-6 + 1e-12) << row;  // 5 decimals
    }
    EXPECT_EQ(store.Num_Done, store.Num_Std_Done);
    EXPECT_EQ(store.Master_State, 3);
    EXPECT_EQ(store.List_Mode, 1);

    // On disk: the fields of every row and the header's done count.
    ASSERT_TRUE(Load_Master_File(store, ui, store.Master_File));
    EXPECT_EQ(store.Master_Head[0], Value("0004/0003/0003/0003"));
    EXPECT_EQ(store.master(4, 5), Value(1.04));
    EXPECT_NEAR(store.master(4, 7).num(), line76.a + line76.b * 4, 5e-6 + 1e-12);
    EXPECT_EQ(store.Master_State, 3);

    // A later visit: a plot leaves Accept disabled.
    Plot_Drift(store, ui);
    EXPECT_FALSE(drift_accept_enabled(store));
}

TEST_F(Drift, TwoFilesAreDrawnButFitNothingAndKeepAcceptDisabled) {
    set_batch({{"Std", "91500", measured_68(0.99), Value(1.8), Value(0.075)},
               {"Std", "91500", measured_68(1.01), Value(1.8), Value(0.075)}});
    store.Drift68_Slope = 0.5;  // a line of an earlier batch
    store.Drift68_Icpt = 0.1;
    store.Drift76_Slope = 0.5;
    store.Drift76_Icpt = 0.1;
    const DriftPlot plot = Plot_Drift(store, ui);
    EXPECT_TRUE(plot.drawn);
    EXPECT_EQ(plot.standard_rows, (std::vector<int>{1, 2}));
    EXPECT_FALSE(plot.fit.computed);
    EXPECT_EQ(store.Drift68_Slope, 0.5);  // kept, with its labels
    EXPECT_FALSE(drift_accept_enabled(store));
}

TEST_F(Drift, UnknownStandardsAreLeftOutAndNamedOnce) {
    set_batch({{"Std", "91500", measured_68(0.98), Value(1.8), Value(0.0751)},
               {"Std", "Temora", Value(0.05), Value(0.5), Value(0.06)},
               {"Std", "91500", measured_68(1.02), Value(1.85), Value(0.0752)},
               {"std", "91500", Value(0.5), Value(5.0), Value(0.5)},  // lower case: a sample
               {"Std", "", Value(0.05), Value(0.5), Value(0.06)}});
    const DriftPlot plot = Plot_Drift(store, ui);
    EXPECT_EQ(plot.standard_rows, (std::vector<int>{1, 3}));
    EXPECT_EQ(plot.unknown_rows, (std::vector<int>{2, 5}));
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].request.text,
              "These standard rows name no reference standard of the defaults and are left out of the drift "
              "correction:\r2: \"f2.csv\", \"Temora\"\r5: \"f5.csv\", \"\"");
    // The line runs through the known standards only: 0.98 at row 1, 1.02 at row 3.
    EXPECT_NEAR(*store.Drift68_Slope, 0.02, 1e-12);
    EXPECT_GT(store.Drift_Min, 0.9);  // the unknown rows' measured ratios are not on the scale
}

TEST_F(Drift, EachFactorComesFromTheFirstStandardOfItsName) {
    store.setNumSTD = 3;
    store.setStd_Name[3] = Value("91500");  // a second entry of the same name
    store.setStd_68[3] = 0.2;
    set_batch({{"Std", "91500", Value(0.179163), Value(1.84987), Value(0.074884)},
               {"Std", "91500", Value(0.179163), Value(1.84987), Value(0.074884)},
               {"", "", Value(0.1), Value(1.0), Value(0.07)}});
    Plot_Drift(store, ui);
    EXPECT_EQ(store.Drift_68[1], 1.0);
    EXPECT_EQ(store.Drift_68[2], 1.0);
}

TEST_F(Drift, RowsWithoutAUsableRatioStayOutOfThatLine) {
    // Row 2's 06/38 is empty and row 3's 07/06 is 0: n counts the rows that entered.
    set_batch({{"Std", "91500", measured_68(0.98), Value(1.8), Value(0.0751)},
               {"Std", "91500", Value(""), Value(1.9), Value(0.0749)},
               {"Std", "91500", measured_68(1.02), Value(1.85), Value(0.0)},
               {"Std", "91500", measured_68(1.04), Value(1.87), Value(0.0748)}});
    const DriftPlot plot = Plot_Drift(store, ui);
    EXPECT_FALSE(store.Drift_68[2].has_value());
    EXPECT_FALSE(store.Drift_76[3].has_value());
    // 0.98, 1.02 and 1.04 at rows 1, 3, 4: the least-squares slope of those three.
    EXPECT_NEAR(*store.Drift68_Slope, (3 * (0.98 + 3 * 1.02 + 4 * 1.04) - 8 * 3.04) / (3 * 26.0 - 64.0), 1e-12);
    EXPECT_TRUE(drift_accept_enabled(store));
}

TEST_F(Drift, DegenerateBatchesGiveNoLineInsteadOfADivisionByZero) {
    // Equal factors: slope 0, no r, the line stands.
    set_batch({{"Std", "91500", measured_68(1.0), Value(1.84987), Value(0.074884)},
               {"Std", "91500", measured_68(1.0), Value(1.84987), Value(0.074884)},
               {"", "", Value(0.1), Value(1.0), Value(0.07)}});
    DriftPlot plot = Plot_Drift(store, ui);
    EXPECT_EQ(store.Drift68_Slope, 0.0);
    EXPECT_EQ(drift_label_text(store.Drift68_R), "");
    EXPECT_DOUBLE_EQ(store.Drift_Max, 1.01);  // equal ends widened
    EXPECT_DOUBLE_EQ(store.Drift_Min, 0.99);
    EXPECT_TRUE(drift_accept_enabled(store));

    // One standard with a 07/06 ratio: no 07/06 line, so no acceptance.
    set_batch({{"Std", "91500", measured_68(0.98), Value(1.8), Value("")},
               {"Std", "91500", measured_68(1.02), Value(1.8), Value(0.075)},
               {"", "", Value(0.1), Value(1.0), Value(0.07)}});
    plot = Plot_Drift(store, ui);
    EXPECT_FALSE(store.Drift76_Slope.has_value());
    EXPECT_EQ(drift_label_text(store.Drift76_Slope), "");
    EXPECT_FALSE(drift_accept_enabled(store));
    EXPECT_FALSE(Accept_Drift(store, ui));
    const std::string refused = std::string(kDriftNotWritten) + "\r\r" + store.Master_File + ": " + kDriftTableChanged;
    EXPECT_EQ(ui.message_texts(), std::vector<std::string>{refused});
    EXPECT_EQ(store.Master_State, 2);
    EXPECT_EQ(store.master(1, 5), Value(""));

    // A batch of one file: a message and no plot.
    set_batch({{"Std", "91500", measured_68(1.0), Value(1.8), Value(0.075)}});
    plot = Plot_Drift(store, ui);
    EXPECT_FALSE(plot.drawn);
    EXPECT_EQ(ui.message_texts(),
              (std::vector<std::string>{refused, "The drift plot needs a master file of two files or more."}));
}

TEST(DriftGeometry, RowsTicksAndNumbersOfALongBatch) {
    // 250 rows: short ticks at every second position, long ones at rows 1, 11, 21, ..; numbers 40 .. 240.
    const std::vector<DriftTick> ticks = drift_row_ticks(250);
    ASSERT_EQ(ticks.size(), 125u);
    for (const DriftTick& tick : ticks) {
        EXPECT_EQ(tick.position % 2, 0);
        EXPECT_EQ(tick.length, tick.position % 10 == 0 ? 110 : 60);
    }
    const std::vector<DriftNumber> numbers = drift_row_numbers(250);
    ASSERT_EQ(numbers.size(), 6u);
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        EXPECT_EQ(numbers[k].label, static_cast<int>(k));
        EXPECT_EQ(numbers[k].row, 40 * static_cast<int>(k + 1));
    }
    EXPECT_EQ(drift_row_ticks(199).size(), 199u);
    EXPECT_EQ(drift_row_numbers(99).back().row, 90);
    EXPECT_EQ(drift_row_numbers(200).back().row, 200);
    EXPECT_EQ(drift_row_numbers(500).size(), 10u);  // the 11 labels are enough
    // The first row at 2.5 % of the width, the last at 97.5 %.
    EXPECT_DOUBLE_EQ(drift_x(1, 250, 8000.0), 200.0);
    EXPECT_DOUBLE_EQ(drift_x(250, 250, 8000.0), 7800.0);
}

TEST(DriftGeometry, LevelsInsideTheBoxCarryTheirTicksAndLabels) {
    auto store = testing::new_store();
    store->Drift_Min = 0.95;
    store->Drift_Max = 1.05;
    EXPECT_DOUBLE_EQ(drift_y(*store, 0.95, 1000.0), 800.0);
    EXPECT_DOUBLE_EQ(drift_y(*store, 1.05, 1000.0), 200.0);
    // 0.92 (y 980) .. 1.08 (y 20) lie inside the box; 0.91 and 1.09 not.
    const std::vector<DriftLevel> levels = drift_levels(*store, 1000.0);
    ASSERT_EQ(levels.size(), 17u);
    EXPECT_NEAR(levels.front().y, 980.0, 1e-9);
    EXPECT_NEAR(levels.back().y, 20.0, 1e-9);
    std::vector<int> labels;
    for (const DriftLevel& level : levels) {
        if (level.label) labels.push_back(*level.label);
        EXPECT_EQ(level.length, std::abs(level.y - 500.0) < 1e-6 ? 110 : 60);
    }
    EXPECT_EQ(labels, (std::vector<int>{3, 4, 5}));  // "0.95", "1.00", "1.05"
}

}  // namespace
}  // namespace tarvik
