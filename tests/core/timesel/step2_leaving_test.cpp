// Leaving Step 2 for Step 3: the checks in their order, the noisy-blank
// question, the blank taken as the signal of a blank file, and the former
// selection.

#include "core/timesel/step2_leaving.h"

#include <gtest/gtest.h>

#include "core/support/calc_fixture.h"

namespace tarvik {
namespace {

using testing::new_store;
using testing::set_blank;
using testing::set_selection;

// The refusals are compared character for character with EXPECT_STREQ, so any change in their
// wording fails the table below.
constexpr const char* kNoSignal = "Select time interval by left and right mouse clicks before leaving this step!";
constexpr const char* kNoBlank =
    "Select blank time interval by SHIFT + left and right mouse clicks before leaving this step!";
constexpr const char* kShortSignal =
    "The selected time interval is too short. Select longer interval or confirm the former selection by left and "
    "right mouse clicks, please.";
constexpr const char* kShortBlank =
    "You have to mark an interval for the blank. Press SHIFT + left and right mouse buttons for the lower and upper "
    "limits of the blank range.";

// The rows show the order of the checks. A missing signal bound comes first. Next comes a missing
// blank bound, but only while processing a data file with Blank_From_Data 1. Then a one-slice
// signal is refused, then a one-slice blank. Only the missing-bound refusals ask for focus on the
// signal plot.
TEST(NextStepChecks, TheFirstFailingCheckInTheirOrder) {
    // Each row sets exactly one of the three run flags, chosen by its Run value.
    enum Run { Process, Stm, Blk };
    struct Case {
        const char* what;
        Run run;
        int blank_from_data;
        OptInt sel_start, sel_end, blank_start, blank_end;
        const char* refusal;  // nullptr: Step 3 may open
        bool focus;
    };
    // A standard file with its blank unset is refused with kShortBlank, not kNoBlank. A blank file
    // being made, or a blank taken from a blank file, skips the blank checks.
    const Case cases[] = {
        {"nothing marked", Process, 1, {}, {}, {}, {}, kNoSignal, true},
        {"signal end unset", Process, 1, 10, {}, 1, 5, kNoSignal, true},
        {"no blank while processing", Process, 1, 10, 20, {}, {}, kNoBlank, true},
        {"half a blank", Process, 1, 10, 20, 1, {}, kNoBlank, true},
        {"one-slice signal", Process, 1, 10, 10, 1, 5, kShortSignal, false},
        {"signal checked before the blank", Process, 1, 10, 10, 3, 3, kShortSignal, false},
        {"one-slice blank", Process, 1, 10, 20, 3, 3, kShortBlank, false},
        {"standard file, blank unset", Stm, 1, 10, 20, {}, {}, kShortBlank, false},
        {"blank file: no blank check", Blk, 1, 10, 20, {}, {}, nullptr, false},
        {"blank from a blank file", Process, 0, 10, 20, {}, {}, nullptr, false},
        {"both marked", Process, 1, 10, 20, 1, 5, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = new_store();
        s->Process_Data_File = c.run == Process;
        s->Create_STM_File = c.run == Stm;
        s->Create_BLK_File = c.run == Blk;
        s->Blank_From_Data = c.blank_from_data;
        s->Sel_Start = c.sel_start;
        s->Sel_End = c.sel_end;
        s->Blank_Start = c.blank_start;
        s->Blank_End = c.blank_end;
        const auto refusal = next_step_refusal(*s);
        ASSERT_EQ(refusal.has_value(), c.refusal != nullptr);
        // For a row that expects no refusal, it is enough that has_value agreed.
        if (!refusal) continue;
        EXPECT_STREQ(refusal->text, c.refusal);
        EXPECT_EQ(refusal->focus_signal_plot, c.focus);
    }
}

// The test is offered only when setTestBlank is 1 and Noisy_Blank_Count is above 0; neither alone
// is enough.
TEST(NoisyBlank, OfferedOnlyWithFarValuesAndTheTestSwitchedOn) {
    auto s = new_store();
    s->setTestBlank = 1;
    EXPECT_FALSE(offers_noisy_blank_test(*s));
    s->Noisy_Blank_Count = 2;
    EXPECT_TRUE(offers_noisy_blank_test(*s));
    s->setTestBlank = 0;
    EXPECT_FALSE(offers_noisy_blank_test(*s));
}

// The question separates its lines with lone CR characters and never LF. It places 22 spaces
// before the final question and names the count 7 in its first sentence.
TEST(NoisyBlank, TheQuestionNamesTheCountWithCarriageReturns) {
    const std::string q = noisy_blank_question(7);
    EXPECT_TRUE(q.starts_with("The blank is very noisy!\r\rThe selected blank range contains 7 data, which differ"));
    EXPECT_NE(q.find("by more than 3 S.D. These spikes"), std::string::npos);
    EXPECT_NE(q.find("trace element  concentrations (even resulting in negative concentrations!). It is worth to "
                     "check them by statistical tests.\r\rFor this you have to start the procedure again;"),
              std::string::npos);
    EXPECT_NE(q.find("into a 'Blank File'.\rThen choose the option 'Blank from the Blank File'"), std::string::npos);
    EXPECT_TRUE(q.ends_with("further steps.\r\r\r" + std::string(22, ' ') +
                            "Perform test and save selected blank interval into a file?"));
    EXPECT_EQ(q.find('\n'), std::string::npos);
}

// The blank 1..84 and its marks 30..2500 become the signal selection. The blank bounds end unset
// and its marks end at 0. Noisy_Blank_Count, Sel_Ready and Back_Count are all reset.
TEST(NoisyBlank, YesMakesTheBlankTheSignalAndLeavesTheBlankUnset) {
    auto s = new_store();
    set_selection(*s, 100, 260);
    set_blank(*s, 1, 84);
    s->Sel_X1 = 3000;
    s->Sel_X2 = 7000;
    s->Blk_X1 = 30;
    s->Blk_X2 = 2500;
    s->Noisy_Blank_Count = 4;
    s->Sel_Ready = true;
    s->Back_Count = 2;
    take_blank_as_signal(*s);
    EXPECT_EQ(s->Sel_Start, 1);
    EXPECT_EQ(s->Sel_End, 84);
    EXPECT_EQ(s->Sel_X1, 30);
    EXPECT_EQ(s->Sel_X2, 2500);
    // Unset, not slice 0: nothing can take a blank at slice 0 from them.
    EXPECT_FALSE(s->Blank_Start.has_value());
    EXPECT_FALSE(s->Blank_End.has_value());
    EXPECT_EQ(s->Blk_X1, 0);
    EXPECT_EQ(s->Blk_X2, 0);
    EXPECT_EQ(s->Noisy_Blank_Count, 0);
    EXPECT_FALSE(s->Sel_Ready);
    EXPECT_EQ(s->Back_Count, 0);
}

// Store_Former_Selection always copies the selection's bounds and marks. The blank 1..84 replaces
// the earlier former blank 5..50 only when Blank_From_Data is 1 and no blank file is being made.
TEST(FormerSelection, TheBlankOnlyWhenItIsMarkedInTheData) {
    struct Case {
        const char* what;
        int blank_from_data, create_blk;
        bool blank_kept;
    };
    const Case cases[] = {
        {"blank from the data", 1, 0, true},
        {"blank from a blank file", 0, 0, false},
        {"a blank file being made", 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = new_store();
        s->Blank_From_Data = c.blank_from_data;
        s->Create_BLK_File = c.create_blk;
        set_selection(*s, 100, 260);
        set_blank(*s, 1, 84);
        s->Sel_X1 = 1500;
        s->Sel_X2 = 4000;
        s->Former_Blank_Start = 5;
        s->Former_Blank_End = 50;
        Store_Former_Selection(*s);
        EXPECT_EQ(s->Former_X1, 1500);
        EXPECT_EQ(s->Former_X2, 4000);
        EXPECT_EQ(s->Former_Start, 100);
        EXPECT_EQ(s->Former_End, 260);
        EXPECT_EQ(s->Former_Blank_Start, c.blank_kept ? 1 : 5);
        EXPECT_EQ(s->Former_Blank_End, c.blank_kept ? 84 : 50);
    }
}

}  // namespace
}  // namespace tarvik
