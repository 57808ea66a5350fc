// Next Step of the trace-element Step 2 window: the checks with their
// messages, the noisy-blank offer answered both ways, the start kit's round
// trip through Step 1 and Step 3 back to Step 2 with the intervals kept, and
// the former selection on a file of fewer slices.

#include <QWidget>
#include <filesystem>
#include <vector>

#include "core/calc/blank_stats.h"
#include "core/calc/post_load.h"
#include "core/store/data_store.h"
#include "core/timesel/step2_layout.h"
#include "forms/draw_command.h"
#include "core/support/skip_unless_ci.h"
#include "rejection/frm3_matrix.h"
#include "plot_pixels.h"
#include "step2_fixture.h"

namespace tarvik {
namespace {

// Fixture that adds a hand-built two-isotope data set to the Step 2 road, plus helpers to mark
// intervals directly in the store and to press Next.
class Step2Next : public testing::Step2Road {
protected:
    // Two columns of 40 slices, the first the internal standard: the blank
    // 1..21 holds 20 equal values and, in column 2, one spike at slice 21.
    frm2_Time& open_with_spiked_blank(int test_blank) {
        // started_ belongs to the fixture object, so a test that reopens the window several times,
        // like the case table, starts up once and reuses that session.
        if (!started_) start_up(0);
        started_ = true;
        DataStore& s = *store;
        // Both columns take Iso_IS 1 and the same counts outside the blank. For example, slice 25
        // of column 2 holds 5000 + 250 + 2 = 5252, and the same slice of column 1 holds 5251.
        s.Num_Iso = 2;
        s.Num_Slices = 40;
        for (int i = 1; i <= 2; ++i) {
            s.Iso_Name[i] = i == 1 ? "Ca43" : "Li7";
            s.Iso_IS[i] = 1;
            for (int t = 1; t <= 40; ++t) s.Counts(t, i) = t <= 21 ? 100.0 : 5000.0 + 10 * t + i;
        }
        // This overwrites the 100.0 the loop wrote, so the spike is ten times the blank's other
        // values.
        s.Counts(21, 2) = 1000.0;
        s.IS_Index1 = 1;
        s.Process_Data_File = 1;
        s.Blank_From_Data = 1;
        s.setTestBlank = test_blank;
        // Blank 1..21 and signal 25..38 give Sel_Count 14, which the answered-No test reads back.
        mark(1, 21, 25, 38);
        frm2_Time& w = forms.get<frm2_Time>();
        w.show();
        settle();
        return w;
    }

    // Writes both intervals straight into the store. The counts are inclusive: for example, 25..38
    // gives 38 - 25 + 1 = 14. Rescale_Marks then runs on those values.
    void mark(int blank_first, int blank_last, int first, int last) {
        DataStore& s = *store;
        s.Blank_Start = blank_first;
        s.Blank_End = blank_last;
        s.Blank_Count = blank_last - blank_first + 1;
        s.Sel_Start = first;
        s.Sel_End = last;
        s.Sel_Count = last - first + 1;
        // 7935 stands where the other tests pass the plot's width to Rescale_Marks.
        Rescale_Marks(s, 7935, false);
    }

    // The settle after the click lets the dialogs and form changes that Next triggers finish
    // before a test checks them.
    void next(frm2_Time& w) {
        w.cmdNext.click();
        settle();
    }

    bool started_ = false;
};

// Each check on Next must show exactly one exclamation message with only OK and an empty title. It
// must leave Step 2 up, open no Step 3 and change nothing in the store.
TEST_F(Step2Next, EachCheckShowsItsMessageAndKeepsTheWindow) {
    struct Case {
        const char* what;
        int process, stm, blk;
        // An empty OptInt, written {}, leaves that interval bound unmarked.
        OptInt sel_start, sel_end, blank_start, blank_end;
        const char* message;
        // The plot takes the focus only in the two cases where an interval is missing. In the
        // other cases the focus goes elsewhere.
        bool focus;
    };
    const Case cases[] = {
        {"no signal interval", 1, 0, 0, {}, {}, 1, 21, "Select time interval by left and right mouse clicks before "
                                                       "leaving this step!", true},
        {"no blank interval", 1, 0, 0, 25, 38, {}, {}, "Select blank time interval by SHIFT + left and right mouse "
                                                       "clicks before leaving this step!", true},
        {"one slice", 1, 0, 0, 25, 25, 1, 21, "The selected time interval is too short. Select longer interval or "
                                              "confirm the former selection by left and right mouse clicks, please.",
         false},
        {"a standard file without blank", 0, 1, 0, 25, 38, {}, {}, "You have to mark an interval for the blank. Press "
                                                                   "SHIFT + left and right mouse buttons for the "
                                                                   "lower and upper limits of the blank range.",
         false},
    };
    // Every case reopens the window with the spiked blank and the blank test on, then overwrites
    // the fields its check reads.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frm2_Time& w = open_with_spiked_blank(1);
        DataStore& s = *store;
        s.Process_Data_File = c.process;
        s.Create_STM_File = c.stm;
        s.Create_BLK_File = c.blk;
        s.Sel_Start = c.sel_start;
        s.Sel_End = c.sel_end;
        s.Blank_Start = c.blank_start;
        s.Blank_End = c.blank_end;
        // 99 is a value no case would compute. Reading it back at the end shows the failed Next
        // left the store as it was.
        s.Sel_Count = 99;
        // Counting from the size before the click keeps messages from earlier cases out of this
        // case's check.
        const std::size_t before = ui.messages().size();
        next(w);
        ASSERT_EQ(ui.messages().size(), before + 1);
        const MessageRequest& shown = ui.messages().back().request;
        EXPECT_EQ(shown.text, c.message);
        EXPECT_EQ(shown.icon, MsgIcon::Exclamation);
        EXPECT_EQ(shown.buttons, MsgButtons::Ok);
        EXPECT_EQ(shown.title, "");
        EXPECT_EQ(w.window_widget()->focusWidget() == w.pict1.widget(), c.focus);
        EXPECT_TRUE(w.visible());
        EXPECT_FALSE(forms.is_loaded<frm3_Matrix>());
        EXPECT_EQ(s.Sel_Count, 99);  // nothing changed
        // The window is unloaded and settled so the next case reopens it from its own settings.
        w.unload();
        settle();
    }
}

TEST_F(Step2Next, ANoisyBlankAnsweredYesGoesBackToMakeABlankFile) {
    frm2_Time& w = open_with_spiked_blank(1);
    // Blk_X2 is kept before Next because, after Yes, the signal's right bound must take exactly
    // this blank position.
    const double blank_x2 = store->Blk_X2;
    // The answer is queued before the click, because the question is asked during Next itself.
    ui.queue_answer(MsgAnswer::Yes);
    next(w);
    ASSERT_EQ(ui.messages().size(), 1u);
    const MessageRequest& question = ui.messages().front().request;
    // "1 data" is the single spike written at slice 21 of column 2.
    EXPECT_TRUE(question.text.starts_with("The blank is very noisy!\r\rThe selected blank range contains 1 data,"));
    EXPECT_EQ(question.buttons, MsgButtons::YesNo);
    EXPECT_EQ(question.icon, MsgIcon::Question);
    // The default is the second of the Yes/No buttons.
    EXPECT_EQ(question.default_button, 2);
    EXPECT_EQ(question.title, "");

    // After Yes, Step 2 closes and Step 1 comes back set to create a blank file. The former blank
    // 1..21 becomes the signal interval, and the blank marks, positions and noisy count are all
    // cleared.
    EXPECT_FALSE(forms.is_loaded<frm2_Time>());
    EXPECT_FALSE(forms.is_loaded<frm3_Matrix>());
    ASSERT_TRUE(forms.is_loaded<frm1_Settings>());
    frm1_Settings& step1 = forms.get<frm1_Settings>();
    EXPECT_TRUE(step1.visible());
    EXPECT_TRUE(step1.optCreatBLK.value());
    EXPECT_EQ(step1.cmdOK.caption(), "Next Step");
    EXPECT_FALSE(step1.cmdLoadSTC.visible());
    EXPECT_EQ(store->Sel_Start, 1);
    EXPECT_EQ(store->Sel_End, 21);
    EXPECT_EQ(store->Sel_X2, blank_x2);
    EXPECT_FALSE(store->Blank_Start || store->Blank_End);
    EXPECT_EQ(store->Blk_X1, 0);
    EXPECT_EQ(store->Blk_X2, 0);
    EXPECT_EQ(store->Noisy_Blank_Count, 0);
    EXPECT_FALSE(quit);

    // The next load of as many slices finds no blank to recompute.
    NoPostLoadWindows windows;
    // Setting Prev_Num_Slices to Num_Slices makes the next load count as one with as many slices.
    // Reset_UP_Selection then adds no message, and the blank stays unmarked.
    store->Prev_Num_Slices = store->Num_Slices;
    Reset_UP_Selection(*store, ui, windows);
    EXPECT_EQ(ui.messages().size(), 1u);
    EXPECT_FALSE(store->Blank_Start || store->Blank_End);
}

// Answered No, Next proceeds to Step 3. The signal 25..38 keeps all 14 slices (Kept_Count equals
// Sel_Count), and both intervals are recorded as the former ones.
TEST_F(Step2Next, ANoisyBlankAnsweredNoGoesOnToStepThree) {
    frm2_Time& w = open_with_spiked_blank(1);
    ui.queue_answer(MsgAnswer::No);
    next(w);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages().front().answer, MsgAnswer::No);
    EXPECT_FALSE(forms.is_loaded<frm2_Time>());
    ASSERT_TRUE(forms.is_loaded<frm3_Matrix>());
    EXPECT_TRUE(forms.get<frm3_Matrix>().visible());
    EXPECT_EQ(store->Noisy_Blank_Count, 0);
    EXPECT_EQ(store->Sel_Count, 14);
    EXPECT_EQ(store->Kept_Count, 14);
    EXPECT_EQ(store->Former_Start, 25);
    EXPECT_EQ(store->Former_End, 38);
    EXPECT_EQ(store->Former_Blank_Start, 1);
    EXPECT_EQ(store->Former_Blank_End, 21);
    // The former left position is copied from the signal's left position, and the right one lies
    // beyond it.
    EXPECT_EQ(store->Former_X1, store->Sel_X1);
    EXPECT_GT(store->Former_X2, store->Former_X1);
}

// With the blank test off, Next asks nothing. The noisy count is still computed: it is 1, for the
// spike.
TEST_F(Step2Next, WithoutTheBlankTestNothingIsAsked) {
    frm2_Time& w = open_with_spiked_blank(0);
    next(w);
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(store->Noisy_Blank_Count, 1);
    EXPECT_TRUE(forms.is_loaded<frm3_Matrix>());
}

// When no data file is processed and a blank file is made, Next computes no blank. The sentinel
// Blank_Mean of 7.0 and the former blank 3..9 survive, while Former_Start still takes the signal's
// 25.
TEST_F(Step2Next, MakingABlankFileComputesNoBlankAndKeepsTheFormerBlank) {
    frm2_Time& w = open_with_spiked_blank(1);
    DataStore& s = *store;
    s.Process_Data_File = 0;
    s.Create_BLK_File = 1;
    s.Blank_Start.reset();
    s.Blank_End.reset();
    s.Blank_Mean[2] = 7.0;
    s.Noisy_Blank_Count = 0;
    s.Former_Blank_Start = 3;
    s.Former_Blank_End = 9;
    next(w);
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(s.Blank_Mean[2], 7.0);
    EXPECT_EQ(s.Former_Blank_Start, 3);
    EXPECT_EQ(s.Former_Blank_End, 9);
    EXPECT_EQ(s.Former_Start, 25);
    EXPECT_TRUE(forms.is_loaded<frm3_Matrix>());
}

// The kit's data blank 1-84 is noisy. Back in Step 1 the kit's blank file
// becomes the blank: Next asks nothing and Step 3 opens on the marked signal
// interval, with the data file kept and with it loaded again.
TEST_F(Step2Next, TheBlankFileRoadAfterANoisyDataBlankAsksNothing) {
    // start(0) returns Step 1, which through_step1 drives with the kit's example file and Ca43.
    frm2_Time* w = &through_step1(start(0));
    DataStore& s = *store;
    mark_kit_intervals();
    // mark_kit_intervals only writes store fields, so the marks are rescaled to the plot's width
    // before the blank is computed.
    Rescale_Marks(s, w->pict1.width(), false);
    ASSERT_TRUE(Calc_Blank(s, ui));
    // The data blank has to be noisy first, so that the later "asks nothing" really comes from
    // using the blank file.
    ASSERT_GT(s.Noisy_Blank_Count, 0);
    // The second pass starts from the Step 2 reopened by Step 3's Back at the end of the first
    // pass.
    for (const bool reload : {false, true}) {
        SCOPED_TRACE(reload ? "the data file loaded again" : "the data file kept");
        w->cmdBack.click();
        settle();
        frm1_Settings& step1 = forms.get<frm1_Settings>();
        if (reload) {
            browse(step1.cmdLoadCSV, kit_file("example-1.csv"));
            // Loading the data file again resets the noisy count to 0.
            EXPECT_EQ(s.Noisy_Blank_Count, 0);
        }
        step1.optBLKfile.set_value(true);
        browse(step1.cmdLoadBLK, kit_file("2004-12-19-a.blk"));
        step1.cmdOK.click();
        step1.cmdNext.click();
        settle();
        ASSERT_TRUE(forms.is_loaded<frm2_Time>());
        w = &forms.get<frm2_Time>();
        // Blank_From_Data 0 means the blank now comes from the .blk file, so Next skips the
        // noisy-blank question.
        ASSERT_EQ(s.Blank_From_Data, 0);
        next(*w);
        EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();
        ASSERT_TRUE(forms.is_loaded<frm3_Matrix>());
        EXPECT_EQ(s.Sel_Start, 100);
        EXPECT_EQ(s.Sel_End, 260);
        EXPECT_EQ(s.Create_BLK_File, 0);
        // Step 3's Back returns to Step 2, which the next pass presses Back on.
        forms.get<frm3_Matrix>().cmdBack.click();
        settle();
        ASSERT_TRUE(forms.is_loaded<frm2_Time>());
        w = &forms.get<frm2_Time>();
    }
}

// The start kit: the README's intervals marked, Back, Step 1 again on the
// same file, then Next and Step 3's Back.
TEST_F(Step2Next, TheStartKitRoundTripKeepsTheIntervals) {
    frm1_Settings& first_step1 = start(0);
    frm2_Time* w = &through_step1(first_step1);
    DataStore& s = *store;
    mark_kit_intervals();
    Rescale_Marks(s, w->pict1.width(), false);
    ASSERT_TRUE(Calc_Blank(s, ui));

    w->cmdBack.click();
    settle();
    ASSERT_FALSE(forms.is_loaded<frm2_Time>());
    // This is the second pass through Step 1 on the same example file. The captions must still
    // show blank 1-84, the 161 slices of 100..260 and the bounds 100 and 260.
    w = &through_step1(step1());
    EXPECT_EQ(w->lblBLKtolig.caption(), "1 - 84");
    EXPECT_EQ(w->lblMeasSel.caption(), "161");
    EXPECT_EQ(w->lblLow.caption(), "100");
    EXPECT_EQ(w->lblUpp.caption(), "260");
    int blank_fills = 0;
    // The commands drawn in this colour are counted. At least one means the blank band was redrawn
    // on the reopened plot.
    for (const DrawCommand& c : w->pict1.canvas().commands()) blank_fills += c.colour == Rgb{192, 255, 255};
    EXPECT_GT(blank_fills, 0);

    // The kit's blank has values beyond 3 s.d.: the question comes.
    ui.queue_answer(MsgAnswer::No);
    w->cmdNext.click();
    settle();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_TRUE(ui.messages().front().request.text.starts_with("The blank is very noisy!"));
    ASSERT_TRUE(forms.is_loaded<frm3_Matrix>());
    forms.get<frm3_Matrix>().cmdBack.click();
    settle();
    ASSERT_TRUE(forms.is_loaded<frm2_Time>());
    frm2_Time& again = forms.get<frm2_Time>();
    EXPECT_TRUE(again.visible());
    // After Step 3's Back, the former-selection labels show the intervals recorded when Next was
    // left.
    EXPECT_TRUE(again.lblFormer2.visible());
    EXPECT_EQ(again.lblFormer2.caption(), "100 - 260");
    EXPECT_EQ(again.lblFormerBL2.caption(), "1 - 84");
    EXPECT_EQ(again.lblBLKtolig.caption(), "1 - 84");
}

// The kit's 270 slices marked 100-260 by presses and left by Next, then a
// session's export of 122 slices: its plot shows no former selection, not
// even after a resize, which places the bounds anew by the slice count.
TEST_F(Step2Next, AFormerSelectionBeyondTheSlicesOfTheNextFileIsNotDrawn) {
    // The real export may be missing. In that case the check goes to TARVIK_SKIP_UNLESS_CI before
    // any window opens.
    const std::filesystem::path shorter = std::filesystem::path(TARVIK_REALDATA_DIR) / "agilent_counts_2014_Temora_spot6.csv";
    if (!std::filesystem::exists(shorter)) TARVIK_SKIP_UNLESS_CI("no real data at " + shorter.string());
    frm2_Time& kit = through_step1(start(0));
    // The kit has 270 slices. The former signal 100-260 fits it, but it ends beyond slice 122 of
    // the next file.
    ASSERT_EQ(store->Num_Slices, 270);
    mark_by_presses(kit, 1, 84, 100, 260);
    ui.queue_answer(MsgAnswer::No);  // the kit's noisy blank is not tested
    next(kit);
    forms.get<frm3_Matrix>().cmdBack.click();
    settle();
    frm2_Time& again = forms.get<frm2_Time>();
    ASSERT_EQ(again.lblFormer2.caption(), "100 - 260");
    // A former bar wider than zero here shows it is drawn on the kit itself, so the later zero
    // width comes from the shorter file.
    ASSERT_GT(again.pictFormer.width(), 0);
    again.cmdBack.click();
    settle();

    frm1_Settings& step1 = forms.get<frm1_Settings>();
    // Step 1's Back is pressed only when it shows, before the shorter export is browsed.
    if (step1.cmdBack.visible()) step1.cmdBack.click();
    frm2_Time& w = open_in_step2(shorter.string());
    ASSERT_EQ(store->Num_Slices, 122);
    // The first pass checks the plot as opened. The second pass widens the window by 600, and the
    // former bar must still have zero width, stay inside the plot and keep its label hidden.
    for (const int wider : {0, 600}) {
        SCOPED_TRACE(wider);
        w.set_width(w.width() + wider);
        settle();
        EXPECT_LE(w.pictFormer.left() + w.pictFormer.width(), w.pict1.left() + w.pict1.width());
        EXPECT_EQ(w.pictFormer.width(), 0);
        EXPECT_FALSE(w.lblFormer2.visible());
    }
    save_picture(w, "trace-step2-temora-after-kit");
}

// The boundary: the kit's signal ending at slice 122, the last of the
// session's export opened next, is drawn there as the former selection;
// ending at 123 it is not.
struct FormerEnd {
    // This is the last slice of the kit's signal, marked by a right press.
    int former_end;
    const char* shown;  // the caption of the former selection, empty when none is drawn
};

// A parameterized fixture reuses Step2Next's helpers for each FormerEnd value.
class FormerSelectionBoundary : public Step2Next, public ::testing::WithParamInterface<FormerEnd> {};

TEST_P(FormerSelectionBoundary, DrawnUpToTheNextFilesLastSlice) {
    const std::filesystem::path shorter = std::filesystem::path(TARVIK_REALDATA_DIR) / "agilent_counts_2014_Temora_spot6.csv";
    if (!std::filesystem::exists(shorter)) TARVIK_SKIP_UNLESS_CI("no real data at " + shorter.string());
    const FormerEnd& c = GetParam();
    frm2_Time& kit = through_step1(start(0));
    ASSERT_EQ(store->Num_Slices, 270);
    mark_by_presses(kit, 1, 84, 100, c.former_end);
    // The upper caption confirms the right press landed on the intended slice before Next records
    // it.
    ASSERT_EQ(kit.lblUpp.caption(), std::to_string(c.former_end));
    ui.queue_answer(MsgAnswer::No);  // the kit's noisy blank is not tested
    next(kit);
    forms.get<frm3_Matrix>().cmdBack.click();
    settle();
    forms.get<frm2_Time>().cmdBack.click();
    settle();
    frm1_Settings& step1 = forms.get<frm1_Settings>();
    if (step1.cmdBack.visible()) step1.cmdBack.click();

    frm2_Time& w = open_in_step2(shorter.string());
    ASSERT_EQ(store->Num_Slices, 122);
    // An empty expected caption means no former selection may be drawn.
    const bool drawn = *c.shown != '\0';
    EXPECT_EQ(w.lblFormer2.visible(), drawn);
    if (drawn) {
        EXPECT_EQ(w.lblFormer2.caption(), c.shown);
        // From slice 100 to the last column: the columns where presses at
        // slice 100 and at the last column draw their lines.
        press_slice(w, 100);
        testing::press_column(w.pict1, w.pict1.widget()->width() - 2, Qt::RightButton);
        // These are the columns in the plot's top band painted in palette colour 6. Exactly two
        // are expected, one per press.
        const std::vector<int> lines = testing::line_columns(testing::top_band_of(w.pict1), palette_colour(6));
        ASSERT_EQ(lines.size(), 2u);
        const QRect bar = w.pictFormer.widget()->geometry();
        EXPECT_EQ(bar.left(), w.pict1.widget()->x() + lines[0]);
        EXPECT_EQ(bar.right(), w.pict1.widget()->x() + lines[1]);
        EXPECT_EQ(lines[1], w.pict1.widget()->width() - 2);
    } else {
        EXPECT_EQ(w.pictFormer.width(), 0);
    }
}

// The two cases are named SignalTo122 and SignalTo123.
INSTANTIATE_TEST_SUITE_P(Ends, FormerSelectionBoundary,
                         ::testing::Values(FormerEnd{122, "100 - 122"}, FormerEnd{123, ""}),
                         [](const ::testing::TestParamInfo<FormerEnd>& info) {
                             return "SignalTo" + std::to_string(info.param.former_end);
                         });

}  // namespace
}  // namespace tarvik
