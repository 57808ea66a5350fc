// Moving through a batch and what the batch panel shows for the row reached.

#include "core/sequence/stepping.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/sequence/batch_panel.h"
#include "core/store/master_fields.h"
#include "core/support/calc_fixture.h"
#include "forms/scripted_ui.h"

namespace tarvik {
namespace {

// A table of `types` ("Std" or empty) without a file behind it.
void set_batch(DataStore& store, const std::vector<std::string>& types) {
    // Row 0 is the title row, with "Type" in field 2. Rows 1..Num_Files hold the name "f<row>.csv"
    // in field 0 and the given type in field 2.
    store.Num_Files = static_cast<int>(types.size());
    store.master(0, 2) = Value("Type");
    for (int row = 1; row <= store.Num_Files; ++row) {
        store.master(row, 0) = Value("f" + std::to_string(row) + ".csv");
        store.master(row, 2) = Value(types[static_cast<std::size_t>(row - 1)]);
    }
}

// Each test gets its own store, so batches and states do not carry over between tests.
class Stepping : public ::testing::Test {
protected:
    std::unique_ptr<DataStore> store_ = testing::new_store();
    DataStore& store = *store_;
};

TEST_F(Stepping, MovesVisitTheRowsOfThePhaseAndAskBeforeWrappingAround) {
    // Rows: 1 Std, 2 sample, 3 Std, 4 sample, 5 "std" (neither), 6 Std.
    set_batch(store, {"Std", "", "Std", "", "std", "Std"});
    struct Case {
        const char* what;
        int state, from;
        StepDirection direction;
        std::vector<MsgAnswer> answers;
        MoveOutcome outcome;
        int reached;
        std::vector<std::string> questions;
    };
    const std::string last_std = "This is the last standard file. Process the first one?";
    const std::string first_std = "This is the first standard file. Process the last one?";
    const std::string last_sample = "This is the last sample file. Process the first one?";
    const std::string first_sample = "This is the first sample file. Process the last one?";
    // States 1 and 2 step over "Std" rows and state 3 over rows with an empty type. From row 6
    // forward in state 1 no standard follows, so the question comes: Yes goes to row 1, and No
    // returns Declined and stays on row 6. State 0 returns NoPhase and does not move.
    const Case cases[] = {
        {"next standard", 1, 1, StepDirection::Forward, {}, MoveOutcome::Moved, 3, {}},
        {"state 2 is the standards phase", 2, 3, StepDirection::Forward, {}, MoveOutcome::Moved, 6, {}},
        {"previous standard", 1, 6, StepDirection::Backward, {}, MoveOutcome::Moved, 3, {}},
        {"wrap forward, Yes", 1, 6, StepDirection::Forward, {MsgAnswer::Yes}, MoveOutcome::Moved, 1, {last_std}},
        {"wrap forward, No", 1, 6, StepDirection::Forward, {MsgAnswer::No}, MoveOutcome::Declined, 6, {last_std}},
        {"wrap backward, Yes", 2, 1, StepDirection::Backward, {MsgAnswer::Yes}, MoveOutcome::Moved, 6, {first_std}},
        {"next sample", 3, 2, StepDirection::Forward, {}, MoveOutcome::Moved, 4, {}},
        {"last sample, No", 3, 4, StepDirection::Forward, {MsgAnswer::No}, MoveOutcome::Declined, 4, {last_sample}},
        {"first sample, Yes", 3, 2, StepDirection::Backward, {MsgAnswer::Yes}, MoveOutcome::Moved, 4, {first_sample}},
        {"no phase", 0, 2, StepDirection::Forward, {}, MoveOutcome::NoPhase, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedUi ui;
        // Answers are queued before the move, so each question the move asks takes the next answer
        // in turn.
        for (MsgAnswer a : c.answers) ui.queue_answer(a);
        store.Master_State = c.state;
        store.Seq_Index = c.from;
        EXPECT_EQ(Move_In_Phase(store, ui, c.direction), c.outcome);
        EXPECT_EQ(store.Seq_Index, c.reached);
        EXPECT_EQ(ui.message_texts(), c.questions);
        // Every wrap question is a Yes/No question with the question icon, button 2 as default and
        // the title "TARVIK".
        for (const ScriptedUi::Shown& shown : ui.messages()) {
            EXPECT_EQ(shown.request.buttons, MsgButtons::YesNo);
            EXPECT_EQ(shown.request.icon, MsgIcon::Question);
            EXPECT_EQ(shown.request.default_button, 2);
            EXPECT_EQ(shown.request.title, "TARVIK");
        }
    }
}

TEST_F(Stepping, PreviousFromTheFirstSampleLoadsTheLastAfterYes) {
    std::vector<std::string> types(10, "Std");
    // The samples are rows 3, 5 and 8. Going back from row 3, the first sample, with Yes reaches
    // row 8, the last sample.
    for (int row : {3, 5, 8}) types[static_cast<std::size_t>(row - 1)] = "";
    set_batch(store, types);
    store.Master_State = 3;
    store.Seq_Index = 3;
    ScriptedUi ui;
    ui.queue_answer(MsgAnswer::Yes);
    const MoveOutcome outcome = Move_In_Phase(store, ui, StepDirection::Backward);
    EXPECT_EQ(outcome, MoveOutcome::Moved);
    // A Moved outcome makes both the open and the save buttons load the reached row next.
    EXPECT_TRUE(open_loads_after(outcome) && save_loads_after(outcome));
    // take_row_file_name copies field 0 of the row at Seq_Index into Dlg_File.
    take_row_file_name(store);
    EXPECT_EQ(store.Dlg_File, "f8.csv");
}

TEST_F(Stepping, APhaseWithoutItsRowsAsksAtEveryYesUntilNo) {
    // The sample phase is chosen over a table of standards only, so no row of the phase exists.
    set_batch(store, {"Std", "Std"});
    store.Master_State = 3;
    store.Seq_Index = 2;
    ScriptedUi ui;
    ui.queue_answer(MsgAnswer::Yes);
    ui.queue_answer(MsgAnswer::Yes);
    ui.queue_answer(MsgAnswer::No);
    EXPECT_EQ(Move_In_Phase(store, ui, StepDirection::Forward), MoveOutcome::Declined);
    // Each Yes asks again because no sample is found after wrapping; only the No ends the move,
    // giving three questions.
    EXPECT_EQ(ui.messages().size(), 3u);
    // After No a save writes the row shown, never the title row or one past the table.
    EXPECT_EQ(store.Seq_Index, 2);
}

TEST_F(Stepping, OpenButtonsReloadTheShownRowWithoutAPhaseSaveButtonsStay) {
    // After NoPhase the open buttons reload the shown row while the save buttons do not; after
    // Declined neither loads.
    EXPECT_TRUE(open_loads_after(MoveOutcome::NoPhase));
    EXPECT_FALSE(save_loads_after(MoveOutcome::NoPhase));
    EXPECT_FALSE(open_loads_after(MoveOutcome::Declined));
    EXPECT_FALSE(save_loads_after(MoveOutcome::Declined));
}

class Panel : public Stepping {
protected:
    void SetUp() override {
        std::vector<std::string> types(24, "");
        // Standards sit at rows 1, 4, 7, ..., 22, giving 8 standards and 16 samples.
        for (int row = 1; row <= 24; row += 3) types[static_cast<std::size_t>(row - 1)] = "Std";  // 8 standards
        set_batch(store, types);
        store.Num_Std = 8;
        store.Master_Name = "0-run7.msf";
        store.Data_File = "f1.csv";
        testing::set_blank(store, 5, 40);
        testing::set_selection(store, 65, 130);
    }
};

TEST_F(Panel, CaptionsAndButtonsFollowTheStateAndCounts) {
    struct Case {
        const char* what;
        int state, row, std_done, done;
        bool processed, ready, marked;
        std::optional<std::string> title;
        bool save;
        bool interpolation, plot;
        std::string position, standards, samples;
    };
    const std::string standards = "Sequential processing of standard files";
    const std::string samples = "Sequential processing of sample files";
    // The state follows from the table. Fewer than 8 standards done gives state 1. Exactly 8 gives
    // state 2, or state 3 once field 5 of row 1 holds a factor. More than listed gives state 0
    // with no title. Num_Done counts standards too: with 11 done and 8 standards, the samples read
    // "16 / 3 done", and 24 done reads "ALL DONE".
    const Case cases[] = {
        {"a standard", 1, 1, 2, 0, false, true, true, standards, true, false, false, "1 of 24", "8 / 2 done", "16"},
        {"a processed row", 1, 3, 2, 0, true, true, true, standards, false, false, false, "3 of 24  (processed)",
         "8 / 2 done", "16"},
        {"all standards stored", 2, 4, 8, 0, false, true, true, standards, true, true, false, "4 of 24",
         "8 / ALL DONE", "16"},
        {"samples, some stored", 3, 2, 8, 11, false, true, true, samples, true, false, true, "2 of 24",
         "8 / ALL DONE", "16 / 3 done"},
        {"samples, all stored", 3, 2, 8, 24, false, true, true, samples, true, false, true, "2 of 24",
         "8 / ALL DONE", "16 / ALL DONE"},
        {"a standard among samples", 3, 1, 8, 11, false, true, true, samples, false, false, true, "1 of 24",
         "8 / ALL DONE", "16 / 3 done"},
        {"a file that did not load", 1, 1, 2, 0, false, false, true, standards, false, false, false, "1 of 24",
         "8 / 2 done", "16"},
        {"intervals cleared by the load", 1, 1, 2, 0, false, true, false, standards, false, false, false, "1 of 24",
         "8 / 2 done", "16"},
        {"more standards done than listed: no state", 0, 2, 9, 0, false, true, true, std::nullopt, true, false, false,
         "2 of 24", "8 / 9 done", "16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The state comes from the table alone: its counts and field 5 of row 1.
        store.master(1, 5) = c.state == 3 ? Value(0.98) : Value("");
        store.Seq_Index = c.row;
        store.Num_Std_Done = c.std_done;
        store.Num_Done = c.done;
        // A value in field 11 marks the row processed, which the position caption shows as
        // "(processed)".
        store.master(c.row, 11) = c.processed ? Value(0.17912) : Value("");
        if (c.marked) {
            testing::set_selection(store, 65, 130);
        } else {
            // Clearing the selection stands for a load that cleared the intervals, which turns the
            // save button off in that case.
            store.Sel_Start.reset();
        }
        // Passing ready = false stands for a file that did not load, which turns the save button
        // off in that case.
        const BatchPanel panel = batch_panel(store, c.ready);
        EXPECT_EQ(panel.state, c.state);
        EXPECT_EQ(panel.phase_title, c.title);
        EXPECT_EQ(panel.save_enabled, c.save);
        EXPECT_EQ(panel.interpolation_visible, c.interpolation);
        EXPECT_EQ(panel.plot_enabled, c.plot);
        EXPECT_EQ(panel.position, c.position);
        EXPECT_EQ(panel.standards, c.standards);
        EXPECT_EQ(panel.samples, c.samples);
        // Both captions are padded with two blanks on each side, whatever the state.
        EXPECT_EQ(panel.file_caption, "  f1.csv  ");
        EXPECT_EQ(panel.master_caption, "  0-run7.msf  ");
    }
}

TEST_F(Panel, TheLastStandardStoredBringsTheInterpolation) {
    // Storing the eighth of 8 standards moves the table to state 2, which shows the interpolation.
    store.Num_Std_Done = 8;
    EXPECT_EQ(master_state(store), 2);
    EXPECT_EQ(batch_panel(store, true).interpolation_visible, true);

    store.master(1, 5) = Value(0.98);  // accepted: field 5 of row 1 holds a factor
    EXPECT_EQ(master_state(store), 3);

    // Emptying the factor and dropping back to 7 stored standards returns the table to state 1.
    store.master(1, 5) = Value("");
    store.Num_Std_Done = 7;
    EXPECT_EQ(master_state(store), 1);
}

}  // namespace
}  // namespace tarvik
