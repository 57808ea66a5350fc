// The batch window and the drift window after the master file is read
// again, another program (a process of its own) having saved it: every
// control follows the file as read, whichever way the state went, and the
// drift Accept writes only lines fitted to that file.

#include <cmath>
#include <string>
#include <vector>

#include "core/settings/reference_standards.h"
#include "core/store/master_fields.h"
#include "timesel/upb_batch_fixture.h"

namespace tarvik {
namespace {

class BatchReadAgain : public testing::RefusedBatchSaveTest {
protected:
    // The least-squares line of the factors certified / measured of the
    // file's standards for the measured field and certified values given,
    // at `row`.
    static double line_at(const DataStore& file, const DataStore& defaults, int field,
                          const StdArray Settings::*certified, int row) {
        double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
        for (int r = 1; r <= file.Num_Files; ++r) {
            if (file.master(r, 2).text() != "Std") continue;
            const int k = standard_by_name(defaults, file.master(r, 3).text());
            const double y = (defaults.*certified)[static_cast<std::size_t>(k)].num() / file.master(r, field).num();
            n += 1;
            sx += r;
            sy += y;
            sxx += r * r;
            sxy += r * y;
        }
        const double b = (n * sxy - sx * sy) / (n * sxx - sx * sx);
        return (sy - b * sx) / n + b * row;
    }
};

// Lines plotted before another program changed standard 1's 06/38 are not
// offered once "Open" has read the file again; a plot of the file read
// offers Accept, which writes the factors the file's own standards give.
TEST_F(BatchReadAgain, TheDriftWindowAcceptsOnlyLinesOfTheFileReadAgain) {
    frm2_UP& w = open_real_batch(folder_ / "data");
    frm_drift& drift = drift_window_read_again(w);
    EXPECT_EQ(store->master(1, 11), Value(0.25));
    EXPECT_FALSE(drift.cmdAccept.enabled());
    save_picture(drift, "drift-window-after-the-file-was-read-again");

    drift.Command1.click();
    ASSERT_TRUE(drift.cmdAccept.enabled());
    drift.cmdAccept.click();
    settle();
    EXPECT_FALSE(forms.is_loaded<frm_drift>());
    const auto file = on_disk();
    EXPECT_EQ(file->Master_Head[0], Value("0005/0003/0003/0003"));
    EXPECT_EQ(file->master(1, 11), Value(0.25));
    for (int row = 1; row <= 5; ++row) {
        SCOPED_TRACE(row);
        ASSERT_TRUE(file->master(row, 5).is_number());
        ASSERT_TRUE(file->master(row, 7).is_number());
        EXPECT_NEAR(file->master(row, 5).num(), line_at(*file, *store, 11, &Settings::setStd_68, row), 5e-6 + 1e-12);
        EXPECT_NEAR(file->master(row, 7).num(), line_at(*file, *store, 13, &Settings::setStd_76, row), 5e-6 + 1e-12);
    }
    // The batch window shows the samples' phase the file now holds.
    EXPECT_TRUE(w.cmdPlot.enabled());
    EXPECT_FALSE(w.cmdInterpolation.visible());
    EXPECT_EQ(w.lblSamFiNum.caption(), "2 / 0 done");
}

// From state 2 back to 1: no interpolation, no drift plot, and the last
// standard's save counts as a standard again, its row in the file.
TEST_F(BatchReadAgain, AReadLoweringTheStateFromTwoToOneShowsTheStandardsPhase) {
    frm2_UP& w = lowered_from_2_to_1();
    EXPECT_EQ(store->Master_State, 1);
    EXPECT_FALSE(w.cmdInterpolation.visible());
    EXPECT_FALSE(w.cmdPlot.enabled());
    EXPECT_EQ(w.lblStdFiNum.caption(), "3 / 2 done");
    EXPECT_EQ(w.lblRizsa(3).caption(), "Sequential processing of standard files");

    ui.queue_answer(MsgAnswer::Yes);
    w.cmdOpenPrev.click();
    settle();
    ASSERT_EQ(store->Data_File, "91500-5.csv");
    ui.queue_answer(MsgAnswer::Yes);
    store_standard(w);
    EXPECT_EQ(w.lblStdFiNum.caption(), "3 / ALL DONE");
    EXPECT_TRUE(w.cmdInterpolation.visible());
    EXPECT_FALSE(w.cmdPlot.enabled());
    const auto file = on_disk();
    EXPECT_EQ(file->Master_Head[0], Value("0005/0000/0003/0003"));
    EXPECT_TRUE(file->master(5, 11).is_number());
    EXPECT_TRUE(field_is_empty(file->master(1, 5)));
}

// From state 3 back to 1 ("Table" reads it): "Plot" disabled, no
// interpolation, the sample shown cannot be saved, and the next save, of
// the standard the file lacks, counts as a standard; no sample is counted.
TEST_F(BatchReadAgain, AReadLoweringTheStateFromThreeToOneLeavesNoDriftControl) {
    frm2_UP& w = open_real_batch(folder_ / "data");
    const std::string two_standards = store_all_standards(w);
    accept_drift(w);
    ASSERT_EQ(store->Master_State, 3);
    w.cmdOpenNext.click();
    settle();
    ASSERT_EQ(store->Data_File, "gj1-2.csv");
    mark_by_presses(w, 5, 45, 60, 140);
    ASSERT_TRUE(w.cmdPlot.enabled());
    ASSERT_TRUE(w.cmdSaveAnd(1).enabled());

    ASSERT_TRUE(testing::saved_by_another_program(store->Master_File, two_standards));
    w.cmdShowTab.click();
    settle();
    forms.get<frm_FileList>().cmdClose.click();
    settle();
    EXPECT_EQ(store->Master_State, 1);
    EXPECT_FALSE(w.cmdPlot.enabled());
    EXPECT_FALSE(w.cmdInterpolation.visible());
    EXPECT_FALSE(w.cmdSaveAnd(1).enabled());
    EXPECT_EQ(w.lblStdFiNum.caption(), "3 / 2 done");
    EXPECT_EQ(w.lblSamFiNum.caption(), "2");
    EXPECT_EQ(w.lblRizsa(3).caption(), "Sequential processing of standard files");
    save_picture(w, "upb-step2-batch-after-a-read-lowering-the-state");

    w.cmdOpenNext.click();
    settle();
    ASSERT_EQ(store->Data_File, "plesovice-3.csv");
    w.cmdOpenNext.click();
    settle();
    ASSERT_EQ(store->Data_File, "91500-5.csv");
    ui.queue_answer(MsgAnswer::Yes);
    store_standard(w);
    EXPECT_EQ(w.lblStdFiNum.caption(), "3 / ALL DONE");
    EXPECT_EQ(w.lblSamFiNum.caption(), "2");
    EXPECT_TRUE(w.cmdInterpolation.visible());
    const auto file = on_disk();
    EXPECT_EQ(file->Master_Head[0], Value("0005/0000/0003/0003"));
    EXPECT_TRUE(file->master(5, 11).is_number());
    EXPECT_TRUE(field_is_empty(file->master(2, 11)));
    EXPECT_TRUE(field_is_empty(file->master(1, 5)));
}

// As the wrap-around question after the last standard's save is asked, the
// panel behind it already shows what the file holds.
TEST_F(BatchReadAgain, TheWrapQuestionStandsOverTheCountsTheFileHolds) {
    frm2_UP& w = open_real_batch(folder_ / "data");
    store_standard(w);
    store_standard(w);
    mark_by_presses(w, 5, 45, 60, 140);
    std::vector<std::string> behind;
    ui.on_message = [&](const MessageRequest&) {
        behind.push_back(w.lblStdFiNum.caption());
        behind.push_back(w.cmdInterpolation.visible() ? "interpolation" : "no interpolation");
        behind.push_back(on_disk()->Master_Head[0].text());
    };
    ui.queue_answer(MsgAnswer::Yes);
    w.cmdSaveAnd(1).click();
    settle();
    ui.on_message = nullptr;
    ASSERT_EQ(questions(), (std::vector<std::string>{"This is the last standard file. Process the first one?"}));
    EXPECT_EQ(behind, (std::vector<std::string>{"3 / ALL DONE", "interpolation", "0005/0000/0003/0003"}));
}

}  // namespace
}  // namespace tarvik
