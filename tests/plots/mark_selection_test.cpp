// Marking the intervals by presses on the plots: the slice of a press, the
// refusals, the labels and counts, the blank, the redraw by road, and the
// start-of-ablation edit, rejection and refinement of the U-Pb road.

#include <string>
#include <vector>

#include "marking_fixture.h"

namespace tarvik {
namespace {

using testing::MarkingTest;

// One mouse press on the plot: its button, its shift state and its x in plot units.
struct Press {
    int button, shift;
    double x;
};

TEST_F(MarkingTest, PressesMoveTheBoundsOfTheirIntervalOrNone) {
    constexpr int L = kLeft, R = kRight, M = kMiddle;
    struct Case {
        const char* what;
        std::vector<Press> presses;
        OptInt sel_start, sel_end, blank_start, blank_end;
        int sel_count;
        int redraws;
    };
    const std::nullopt_t none = std::nullopt;
    // x counts hundredths of a slice: 150 gives slice 2, 149.9 gives slice 1, and 20 and 0 both
    // give slice 1. Sel_Count is end − start + 1 with an unset bound as 0; for example, start 20
    // alone gives 0 − 20 + 1 = −19. A refused press, such as a left press right of the upper line,
    // neither sets a bound nor redraws; Ctrl and middle presses set nothing but still redraw once.
    const Case cases[] = {
        {"left in the first half slice", {{L, 0, 20}}, 1, none, none, none, 0, 1},
        {"Shift-left there", {{L, kShift, 20}}, none, none, 1, none, 1, 1},
        {"right there with no lower line", {{R, 0, 20}}, none, 1, none, none, 2, 1},
        {"x 150", {{L, 0, 150}}, 2, none, none, none, -1, 1},
        {"x 149.9", {{L, 0, 149.9}}, 1, none, none, none, 0, 1},
        {"left right of the upper line", {{R, 0, 12000}, {L, 0, 15000}}, none, 120, none, none, 121, 1},
        {"right exactly on the lower line", {{L, 0, 3000}, {R, 0, 3000}}, 30, 30, none, none, 1, 2},
        {"left alone at 20", {{L, 0, 2000}}, 20, none, none, none, -19, 1},
        {"Ctrl", {{L, kCtrl, 500}}, none, none, none, none, 1, 1},
        {"Shift and Ctrl", {{R, kShift + kCtrl, 500}}, none, none, none, none, 1, 1},
        {"middle", {{M, 0, 500}}, none, none, none, none, 1, 1},
        {"Shift and middle", {{M, kShift, 500}}, none, none, none, none, 1, 1},
        {"left right of an upper line at x 0", {{R, 0, 0}, {L, 0, 500}}, none, 1, none, none, 2, 1},
        {"Shift-left right of the blank's end", {{R, kShift, 4000}, {L, kShift, 4100}}, none, none, none, 40, 1, 1},
        {"Shift-right left of the blank's start", {{L, kShift, 500}, {R, kShift, 400}}, none, none, 5, none, 1, 1},
    };
    for (const Case& c : cases) {
        clear_intervals();
        // Sel_Count starts at 1, so cases that set no signal bound expect it unchanged.
        store->Sel_Count = 1;
        w.redraws = 0;
        for (const Press& p : c.presses) press(p.button, p.shift, p.x);
        EXPECT_EQ(store->Sel_Start, c.sel_start) << c.what;
        EXPECT_EQ(store->Sel_End, c.sel_end) << c.what;
        EXPECT_EQ(store->Blank_Start, c.blank_start) << c.what;
        EXPECT_EQ(store->Blank_End, c.blank_end) << c.what;
        EXPECT_EQ(store->Sel_Count, c.sel_count) << c.what;
        EXPECT_EQ(w.redraws, c.redraws) << c.what;
    }
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(MarkingTest, ARefusedPressChangesNothingAndRedrawsNothing) {
    // The upper line at 120 makes the left press at 150 a refused one. The label's caption is
    // changed by hand so the test can see that the refused press leaves it alone.
    press_at_slice(kRight, 0, 120);
    const double low_left = w.lblLow.left();
    w.lblLow.set_caption("7");
    press_at_slice(kLeft, 0, 150);
    EXPECT_FALSE(store->Sel_Start);
    EXPECT_EQ(store->Sel_X1, 0);
    EXPECT_EQ(w.lblLow.caption(), "7");
    EXPECT_EQ(w.lblLow.left(), low_left);
    EXPECT_EQ(w.redraws, 1);

    // A refused Shift-press keeps Mouse_Shift; an accepted one resets it.
    press_at_slice(kLeft, kShift, 50);
    EXPECT_EQ(store->Mouse_Shift, 0);
    press_at_slice(kRight, kShift, 40);
    EXPECT_EQ(store->Mouse_Shift, kShift);
    EXPECT_FALSE(store->Blank_End);
    EXPECT_EQ(w.redraws, 2);
}

TEST_F(MarkingTest, SignalBoundLabelsStandAtTheirLines) {
    w.lblMeasSel.set_caption("earlier");
    w.lblBLKshow.set_visible(false);
    w.lblBLKtolig.set_visible(false);
    // x 1010 is slice 10. The lower label stands just left of its line, while the upper label
    // below starts at its line.
    press(kLeft, 0, 1010);
    EXPECT_EQ(w.lblLow.caption(), "10");
    // At the column the plot draws x 1010 on: 67 of 15 twips (67.3).
    EXPECT_EQ(w.lblLow.left(), w.pict1.left() + 67 * 15 - w.lblLow.width());
    // A half-marked interval shows no count.
    EXPECT_EQ(w.lblMeasSel.caption(), "earlier");
    EXPECT_FALSE(w.lblBLKtolig.visible());
    press(kRight, 0, 4990);
    EXPECT_EQ(w.lblUpp.caption(), "50");
    // x 4990 is drawn on column 333 (332.7).
    EXPECT_EQ(w.lblUpp.left(), w.pict1.left() + 333 * 15);
    // Once both bounds are set, the count 50 − 10 + 1 = 41 and the blank labels appear.
    EXPECT_EQ(w.lblMeasSel.caption(), "41");
    EXPECT_TRUE(w.lblBLKshow.visible());
    EXPECT_TRUE(w.lblBLKtolig.visible());
}

TEST_F(MarkingTest, TheBlankIsComputedOnceBothItsBoundsAreSet) {
    press_at_slice(kRight, kShift, 40);
    EXPECT_EQ(w.lblBLKtolig.caption(), " - 40");
    EXPECT_FALSE(store->Blank_Mean[1]);
    press_at_slice(kLeft, kShift, 5);
    EXPECT_EQ(w.lblBLKtolig.caption(), "5 - 40");
    // Slices 5 to 40 make 40 − 5 + 1 = 36 blank slices.
    EXPECT_EQ(store->Blank_Count, 36);
    ASSERT_TRUE(store->Blank_Mean[2]);
    const double blank = *store->Blank_Mean[2];
    EXPECT_NEAR(blank, 102, 0.1);

    // One slice: the message, and the blank of 5..40 stays.
    press_at_slice(kLeft, kShift, 40);
    EXPECT_EQ(store->Blank_Count, 1);
    EXPECT_EQ(ui.message_texts(), std::vector<std::string>{"The selected blank interval is too short."});
    EXPECT_EQ(store->Blank_Mean[2], blank);

    // A blank file: a Shift-press sets no bound.
    store->Blank_From_Data = 0;
    store->Blank_Start = store->Blank_End = std::nullopt;
    press_at_slice(kLeft, kShift, 3);
    EXPECT_FALSE(store->Blank_Start);
}

TEST_F(MarkingTest, TraceRoadRefreshesTheIntervalAndItsStatisticsBeforeTheRedraw) {
    // Isotope 1 serves as the internal standard of both isotopes.
    store->Iso_IS[1] = store->Iso_IS[2] = 1;
    press_at_slice(kLeft, kShift, 1);
    press_at_slice(kRight, kShift, 40);
    press_at_slice(kLeft, 0, 60);
    EXPECT_EQ(store->Net_Counts(60, 2), 0);  // not before all four bounds
    EXPECT_EQ(store->Sel_Mean_Cps[2].value(), 0);
    press_at_slice(kRight, 0, 100);
    const double blank = *store->Blank_Mean[2];
    EXPECT_EQ(store->Net_Counts(60, 2), store->Counts(60, 2) - blank);
    EXPECT_NEAR(store->Sel_Mean_Cps[2].value(), 1020 - blank, 2);
    for (CommandButton* b : {&w.cmdCopyHead, &w.cmdCopy, &w.cmdApp}) EXPECT_TRUE(b->enabled()) << b->caption();
    EXPECT_FALSE(w.cmdCopySel.enabled());  // mode 1 only
    // One redraw for each of the four presses.
    EXPECT_EQ(w.redraws, 4);
}

TEST_F(MarkingTest, TraceRoadWithABlankFileRefreshesTheIntervalOnly) {
    store->Blank_From_Data = 0;
    // Only isotope 2 has a blank value. Net counts are filled only inside 60..70, and only for it.
    store->Blank_Mean[2] = 50.0;
    press_at_slice(kLeft, 0, 60);
    press_at_slice(kRight, 0, 70);
    EXPECT_EQ(store->Net_Counts(60, 2), store->Counts(60, 2) - 50);
    EXPECT_EQ(store->Net_Counts(70, 2), store->Counts(70, 2) - 50);
    EXPECT_EQ(store->Net_Counts(71, 2), 0);
    EXPECT_EQ(store->Net_Counts(60, 1), 0);  // no blank value
    EXPECT_EQ(store->Sel_Mean_Cps[2].value(), 0);    // no statistics: the blank interval is not marked
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(MarkingTest, TraceRoadIgnoresAnArmedStartOfAblationEdit) {
    // On the trace road an armed start-of-ablation edit has no effect: the press marks the
    // interval as usual.
    store->Beam_Edit = true;
    press_at_slice(kLeft, 0, 30);
    EXPECT_EQ(store->Sel_Start, 30);
    EXPECT_EQ(store->Beam_Start, 0);
    EXPECT_TRUE(store->Beam_Edit);
}

class UPbMarkSelection : public MarkingTest {
protected:
    UPbMarkSelection() {
        upb_window = true;
        store->Method = 1;
        // Method 1 with an outlier factor; the rejection button waits for a factor, as the last
        // lines of ResultButtonsByModeAndBatch show.
        store->OL_Factor = 3.0;  // the kit's outlier factor in force
    }

    void mark_both_intervals() {
        // Blank 2..30 and signal 50..90; later cases rely on these bounds.
        press_at_slice(kLeft, kShift, 2);
        press_at_slice(kRight, kShift, 30);
        press_at_slice(kLeft, 0, 50);
        press_at_slice(kRight, 0, 90);
    }

    // What a refinement search around 50..90 leaves: its centre in force,
    // the best bounds that moved in their labels.
    void show_refinement(const char* low, const char* upp) {
        // The search's centre, 50..90, is left in force. A bound that did not improve gets an
        // empty, hidden label.
        store->Zizz_Start = 50;
        store->Zizz_End = 90;
        store->Zizz_Pending = true;
        for (auto [label, caption] : {std::pair{&w.lblBestLow, low}, {&w.lblBestUpp, upp}}) {
            label->set_caption(caption);
            label->set_visible(*caption != '\0');
        }
        w.cmdZizeges.set_visible(false);
        w.cmdAccept.set_visible(true);
        w.view.set_caption(UPbControl::lblBest68, "0.5");
        w.view.set_visible(UPbControl::lblExplain, true);
    }

    void accept() {
        // The flag holds for this one mark() call only, so later presses are not taken as
        // acceptances.
        store->Zizz_Accept = true;
        mark();
        store->Zizz_Accept = false;
    }
};

TEST_F(UPbMarkSelection, AnArmedEditMovesTheStartOfAblationUpToTheFirstSlice) {
    press_at_slice(kLeft, 0, 50);
    store->Beam_Edit = true;
    w.redraws = 0;
    // While the edit is armed, a plain left press is ignored: no bound, no redraw.
    press_at_slice(kLeft, 0, 60);
    EXPECT_TRUE(store->Beam_Edit);
    EXPECT_EQ(store->Beam_Start, 0);
    EXPECT_EQ(w.redraws, 0);
    // The Shift-left sets the start of ablation at 30 and disarms the edit, but sets no blank
    // bound and leaves the signal start at 50.
    press_at_slice(kLeft, kShift, 30);
    EXPECT_FALSE(store->Beam_Edit);
    EXPECT_EQ(store->Beam_Start, 30);
    EXPECT_FALSE(store->Blank_Start);
    EXPECT_EQ(store->Sel_Start, 50);
    EXPECT_EQ(w.redraws, 1);
}

TEST_F(UPbMarkSelection, ANewIntervalEndsARunningRejection) {
    mark_both_intervals();
    store->Reject_Outliers = true;
    store->Outlier_Flag[60] = 2;
    store->Kept_Count = 40;
    press_at_slice(kRight, 0, 95);
    EXPECT_FALSE(store->Reject_Outliers);
    EXPECT_EQ(store->Outlier_Flag[60], 0);
    // The new upper bound at 95 makes 95 − 50 + 1 = 46 kept slices, replacing the running count of
    // 40, with every outlier flag cleared.
    EXPECT_EQ(store->Kept_Count, 46);
    EXPECT_EQ(w.view.caption(UPbControl::cmdReject), "Reject outliers");
    EXPECT_EQ(w.view.caption(UPbControl::lblReject), "No. of outliers:");
    EXPECT_FALSE(w.view.bold[UPbControl::lblOM]);
}

TEST_F(UPbMarkSelection, APressDiscardsARefinementResultShown) {
    mark_both_intervals();
    show_refinement("48", "93");
    store->Sel_Start = 48;  // as a search may leave it
    press_at_slice(kRight, 0, 95);
    // Sel_Start returns to 50, the bound set by the last press that marked it, and not the 48 the
    // search left.
    EXPECT_EQ(store->Sel_Start, 50);
    EXPECT_EQ(store->Sel_End, 95);
    EXPECT_EQ(store->Zizz_Start, 0);
    EXPECT_FALSE(store->Zizz_Pending);
    for (Label* best : {&w.lblBestLow, &w.lblBestUpp}) {
        EXPECT_EQ(best->caption(), "");
        EXPECT_FALSE(best->visible());
    }
    EXPECT_EQ(w.view.caption(UPbControl::lblBest68), "");
    EXPECT_FALSE(w.view.visible[UPbControl::lblExplain]);
    EXPECT_TRUE(w.cmdZizeges.visible());
    EXPECT_FALSE(w.cmdAccept.visible());
}

TEST_F(UPbMarkSelection, AcceptanceAppliesBothRefinedBoundsWhateverTheLastPress) {
    struct Case {
        const char *low, *upp;
        Press last;  // refused or not, the press before the acceptance
        int start, end;
    };
    const Case cases[] = {
        {"52", "88", {kLeft, kShift, 3500}, 52, 88},  // a refused Shift-press
        {"", "85", {kLeft, 0, 5000}, 50, 85},         // only the last slice improved
        {"47", "", {kRight, 0, 9000}, 47, 90},
    };
    for (const Case& c : cases) {
        mark_both_intervals();
        press(c.last.button, c.last.shift, c.last.x);
        show_refinement(c.low, c.upp);
        accept();
        EXPECT_EQ(store->Sel_Start, c.start) << c.low << "/" << c.upp;
        EXPECT_EQ(store->Sel_End, c.end) << c.low << "/" << c.upp;
        // The positions follow the slices at 100 units each; for example, slice 52 gives 5200.
        EXPECT_EQ(store->Sel_X1, 100.0 * c.start);
        EXPECT_EQ(store->Sel_X2, 100.0 * c.end);
        EXPECT_EQ(store->Sel_Count, c.end - c.start + 1);
        EXPECT_EQ(store->Blank_End, 30);
        EXPECT_EQ(store->Mouse_Shift, 0);
        EXPECT_EQ(w.lblBestLow.caption(), "");
    }
}

// In a batch the saves follow the row's kind as the phase wants it; the
// copy of the results serves every row. The rejection waits for an outlier
// factor in force.
TEST_F(UPbMarkSelection, ResultButtonsByModeAndBatch) {
    struct Case {
        int method;
        bool seq_run;
        int master_state;
        const char* row_type;
        bool copy_selected, saves;
    };
    // Saves stay off outside a batch. In a batch, state 0 saves every row, state 1 saves only Std
    // rows, state 2 saves none, and state 3 saves only rows that are not Std. Method 3 disables
    // copying of the selection, and copying of the master follows Seq_Run.
    const Case cases[] = {
        {1, false, 0, "Std", true, false}, {1, true, 0, "", true, true},  {3, true, 0, "", false, true},
        {1, true, 1, "Std", true, true},   {1, true, 1, "", true, false}, {1, true, 2, "", true, false},
        {1, true, 3, "", true, true},      {1, true, 3, "Std", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.master_state) + " " + c.row_type);
        store->Method = c.method;
        store->Seq_Run = c.seq_run;
        store->Master_State = c.master_state;
        store->Num_Files = 1;
        store->Seq_Index = 1;
        store->master(1, 2) = Value(c.row_type);
        clear_intervals();
        // The buttons start disabled, so an enabled one shows that marking turned it on.
        for (CommandButton* b : {&w.cmdCopySel, &w.cmdReject, &w.cmdSaveAnd0, &w.cmdSaveAnd1, &w.cmdCopyMas})
            b->set_enabled(false);
        press_at_slice(kLeft, 0, 50);
        EXPECT_FALSE(w.cmdReject.enabled());  // not before both intervals are marked
        mark_both_intervals();
        EXPECT_TRUE(w.cmdReject.enabled());
        EXPECT_EQ(w.cmdCopySel.enabled(), c.copy_selected) << c.method;
        for (CommandButton* b : {&w.cmdSaveAnd0, &w.cmdSaveAnd1})
            EXPECT_EQ(b->enabled(), c.saves) << c.method << c.seq_run;
        EXPECT_EQ(w.cmdCopyMas.enabled(), c.seq_run);
    }
    // Without an outlier factor, marking both intervals turns the rejection button off even when
    // it was on.
    store->OL_Factor.reset();
    clear_intervals();
    w.cmdReject.set_enabled(true);
    mark_both_intervals();
    EXPECT_FALSE(w.cmdReject.enabled());
}

}  // namespace
}  // namespace tarvik
