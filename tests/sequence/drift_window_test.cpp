// The drift window: the standards' factors and the samples' line values on
// the plot box, ticks and numbers beside it, the slope and r labels, and the
// acceptance that writes every row and closes the window.

#include <algorithm>
#include <string>
#include <vector>

#include "core/files/master_file.h"
#include "core/settings/reference_standards.h"
#include "sequence/frm_drift.h"
#include "sequence/sequence_fixture.h"

namespace tarvik {
namespace {

// A master-file row for the drift tests: an empty type marks a sample, and the standard name
// chooses the certified value that set_batch divides by.
struct DriftRow {
    std::string type, standard;
    double f68, m75, m76;  // the 206/238 factor wanted; measured 207/235 and 207/206
};

class DriftWindow : public testing::SequenceWindowTest {
protected:
    void SetUp() override { start_upb(); }

    // A batch stored up to the drift correction (state 2), master file on disk.
    void set_batch(const std::vector<DriftRow>& rows) {
        // The rows are written straight into the master-file columns, and the master state is set
        // to 2, so the window treats the batch as waiting for its drift correction.
        DataStore& s = *store;
        s.Num_Files = static_cast<int>(rows.size());
        s.Num_Std = 0;
        for (int row = 1; row <= s.Num_Files; ++row) {
            const DriftRow& r = rows[static_cast<std::size_t>(row - 1)];
            s.master(row, 0) = Value("f" + std::to_string(row) + ".csv");
            s.master(row, 2) = Value(r.type);
            s.master(row, 3) = Value(r.standard);
            s.master(row, 5) = Value("");
            s.master(row, 7) = Value("");
            const int k = standard_by_name(s, r.standard);
            // The stored ratio is certified / f68, so the window's certified / measured gives back
            // f68; for example, 91500 with 0.98 stores its certified value divided by 0.98. An
            // unknown standard uses 0.1 in place of a certified value.
            const double certified = k > 0 ? s.setStd_68[static_cast<std::size_t>(k)].num() : 0.1;
            s.master(row, 11) = Value(certified / r.f68);
            s.master(row, 12) = Value(r.m75);
            s.master(row, 13) = Value(r.m76);
            if (r.type == "Std") ++s.Num_Std;
        }
        // Every standard counts as processed, so the window can plot the whole batch at once.
        s.Num_Std_Done = s.Num_Std;
        s.Num_Done = 1;
        s.Master_State = 2;
        s.Master_Name = "0-run.msf";
        s.Master_File = (folder_ / "0-run.msf").string();
    }

    frm_drift& open_drift() {
        frm_drift& w = forms.get<frm_drift>();
        w.show();
        settle();
        return w;
    }

    // Lines of the window's surface that hang below the plot box, by length.
    static std::vector<double> row_ticks(frm_drift& w) {
        std::vector<double> lengths;
        const double bottom = w.pictDrift.top() + w.pictDrift.height();
        for (const DrawCommand& c : w.surface().commands())
            if (c.kind == DrawCommand::Kind::Line && c.y1 == bottom) lengths.push_back(c.y2 - c.y1);
        return lengths;
    }

    // Lines and boxes are told apart by pen width: 1 for the standards' bars, 2 for the bold
    // dashes and the sample's boxes.
    static int count_of(const std::vector<DrawCommand>& commands, DrawCommand::Kind kind, int width) {
        return static_cast<int>(std::count_if(commands.begin(), commands.end(), [&](const DrawCommand& c) {
            return c.kind == kind && c.width == width;
        }));
    }
};

TEST_F(DriftWindow, FourRowBatchShowsItsLineAndAcceptWritesEveryRowAndCloses) {
    set_batch({{"Std", "91500", 0.98, 1.8, 0.0751},
               {"Std", "91500", 1.00, 1.9, 0.0749},
               {"Std", "91500", 1.02, 1.85, 0.0752},
               {"", "", 1.0, 1.0, 0.07}});
    frm_drift& w = open_drift();
    EXPECT_EQ(w.caption(), "Drift plot of 0-run.msf");
    EXPECT_FALSE(w.cmdAccept.enabled());
    for (Label* level : w.level_labels) EXPECT_FALSE(level->visible());

    w.Command1.click();
    EXPECT_TRUE(messages().empty());
    // The standards' factors 0.98, 1.00 and 1.02 on rows 1 to 3 rise by 0.02 per row along a
    // perfect line, so the slope is 0.0200 and r is 1.0000.
    EXPECT_EQ(w.lblLR68b.caption(), "0.0200");
    EXPECT_EQ(w.lblLR68r.caption(), "1.0000");
    EXPECT_FALSE(w.lblLR76b.caption().empty());
    EXPECT_TRUE(w.cmdAccept.enabled());
    // Three standards of three ratios: a bar each and a bold dash; the sample's three squares.
    const std::vector<DrawCommand>& drawn = w.pictDrift.canvas().commands();
    EXPECT_EQ(count_of(drawn, DrawCommand::Kind::Line, 1), 9);
    EXPECT_EQ(count_of(drawn, DrawCommand::Kind::Line, 2), 9);
    EXPECT_EQ(count_of(drawn, DrawCommand::Kind::FilledBox, 2), 3);
    // Four rows: a tick under each, long under the first.
    EXPECT_EQ(row_ticks(w), (std::vector<double>{110, 60, 60, 60}));
    EXPECT_TRUE(w.lbl1_00.visible());
    look_at(w, "drift_window_four_rows");

    w.cmdAccept.click();
    settle();
    EXPECT_FALSE(forms.is_loaded<frm_drift>());
    // Row 4, the sample, takes the line's value there: 0.98 + 3 × 0.02 = 1.04.
    const std::vector<double> expected = {0.98, 1.0, 1.02, 1.04};
    // The master file is read back from disk, so the check sees what Accept wrote to disk and not
    // only what it kept in memory.
    ASSERT_TRUE(Load_Master_File(*store, ui, store->Master_File));
    for (int row = 1; row <= 4; ++row)
        EXPECT_EQ(store->master(row, 5), Value(expected[static_cast<std::size_t>(row - 1)])) << row;
    EXPECT_EQ(store->Master_Head[0], Value("0004/0003/0003/0003"));
    EXPECT_EQ(store->Master_State, 3);

    // A later visit: the plot leaves Accept disabled.
    frm_drift& again = open_drift();
    // After acceptance the master state is 3, so the plot can be drawn again but Accept stays
    // disabled.
    EXPECT_FALSE(again.cmdAccept.enabled());
    again.Command1.click();
    EXPECT_FALSE(again.cmdAccept.enabled());
    again.cmdClose.click();
    settle();
    EXPECT_FALSE(forms.is_loaded<frm_drift>());
}

TEST_F(DriftWindow, TwoFilesDrawTheStandardsFitNothingAndKeepAcceptDisabled) {
    set_batch({{"Std", "91500", 0.99, 1.8, 0.075}, {"Std", "91500", 1.01, 1.8, 0.075}});
    frm_drift& w = open_drift();
    // A caption set before plotting must survive: two files draw their standards' six dashes but
    // give no fit, so the slope label is not written.
    w.lblLR68b.set_caption("0.5000");
    w.Command1.click();
    EXPECT_EQ(count_of(w.pictDrift.canvas().commands(), DrawCommand::Kind::Line, 2), 6);
    EXPECT_EQ(count_of(w.pictDrift.canvas().commands(), DrawCommand::Kind::FilledBox, 2), 0);
    EXPECT_EQ(w.lblLR68b.caption(), "0.5000");
    EXPECT_FALSE(w.cmdAccept.enabled());
}

TEST_F(DriftWindow, AnUnknownStandardIsLeftOutAndNamed) {
    set_batch({{"Std", "91500", 0.98, 1.8, 0.0751},
               {"Std", "Zircon-X", 1.00, 1.9, 0.0749},
               {"Std", "91500", 1.02, 1.85, 0.0752}});
    frm_drift& w = open_drift();
    w.Command1.click();
    ASSERT_EQ(messages().size(), 1u);
    // The unknown standard is named in quotes in a single message.
    EXPECT_NE(messages()[0].find("\"Zircon-X\""), std::string::npos);
    // Two standards drawn: six bars.
    EXPECT_EQ(count_of(w.pictDrift.canvas().commands(), DrawCommand::Kind::Line, 1), 6);
    // The fit uses rows 1 and 3 only, and (1.02 − 0.98) / 2 still gives a slope of 0.0200.
    EXPECT_EQ(w.lblLR68b.caption(), "0.0200");
}

TEST_F(DriftWindow, ALongBatchTicksEverySecondRowAndNumbersEveryFortieth) {
    std::vector<DriftRow> rows(250, DriftRow{"", "", 1.0, 1.0, 0.07});
    // Standards spread over the batch give it a line: factor 0.97 + row / 5000, for example 0.982
    // on row 60.
    for (int row : {1, 60, 125, 190, 250}) rows[static_cast<std::size_t>(row - 1)] = {"Std", "91500", 0.97 + row / 5000.0, 1.8, 0.075};
    set_batch(rows);
    frm_drift& w = open_drift();
    w.Command1.click();

    const std::vector<double> ticks = row_ticks(w);
    // One tick for every second row: rows 1, 3, …, 249 make 125 ticks, and every fifth tick, one
    // per ten rows, is long.
    ASSERT_EQ(ticks.size(), 125u);
    for (std::size_t k = 0; k < ticks.size(); ++k) EXPECT_EQ(ticks[k], k % 5 == 0 ? 110 : 60) << k;
    const double step = store->Drift_Step;
    // The rows span 95 % of the plot width, and 249 gaps separate 250 rows, with the first row 2.5
    // % in from the left edge.
    EXPECT_DOUBLE_EQ(step, 0.95 * w.pictDrift.width() / 249);
    const double first = w.pictDrift.left() + 0.025 * w.pictDrift.width();
    for (int k = 0; k < 6; ++k) {
        const Label& number = w.lbl(k);
        // The labels number rows 40, 80, …, 240, each centred within 15 units of its row; a
        // seventh label, row 280, would lie past row 250 and stays hidden.
        const int row = 40 * (k + 1);
        EXPECT_EQ(number.caption(), std::to_string(row));
        EXPECT_TRUE(number.visible());
        EXPECT_NEAR(number.left() + number.width() / 2, first + (row - 1) * step, 15.0) << row;
    }
    EXPECT_FALSE(w.lbl(6).visible());
    look_at(w, "drift_window_250_rows");
}

}  // namespace
}  // namespace tarvik
