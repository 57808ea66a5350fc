/*
 * Tests of how a settings control shows a stored Value and takes its text back. Number boxes take
 * the leading number, dwell boxes convert seconds to milliseconds, and options and lists select by
 * value, handing back any value they cannot show. Each control table is then run over the kit's
 * settings files, showing and taking back every stored setting to prove none of them changes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/base/paths.h"
#include "core/files/settings_file.h"
#include "core/settings/control_rules.h"
#include "core/settings/control_tables.h"
#include "core/store/data_store.h"
#include "forms/scripted_ui.h"

namespace tarvik {
namespace {

// Kit folder as a string; the file names appended to it begin with "/".
const std::string kKit = TARVIK_STARTKIT_DIR;

TEST(ControlRules, NumberBoxesTakeTheirLeadingNumberAndKeepAnEmptySettingEmpty) {
    struct Case {
        const char* text;
        Value taken;
    };
    // Reading stops at the first character that is not part of a number. So "0,5" gives 0,
    // "137.88x" gives 137.88, "abc" gives 0, and empty or blank text gives an empty Value. The
    // fallback 5.0 is returned in none of these cases.
    const std::vector<Case> cases = {
        {"0,5", Value(0.0)}, {"137.88x", Value(137.88)}, {" 12 ", Value(12.0)}, {"abc", Value(0.0)},
        {"", Value()},       {"  ", Value()},
        // More digits than a box shows: taken as it shows them, so that it takes the same again.
        {"7777777777777777777;x", Value(7.77777777777778e18)},
        {"0.12345678901234567", Value(0.123456789012346)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Value taken = taken_text(c.text, ControlRule::Number, Value(5.0));
        EXPECT_EQ(taken, c.taken);
        // Showing the taken value and taking it again must give the same value. Rounding to the
        // digits shown, as 0.12345678901234567 to 0.123456789012346, is what makes this hold.
        EXPECT_EQ(taken_text(shown_text(taken, ControlRule::Number), ControlRule::Number, taken), taken);
    }
    EXPECT_EQ(shown_text(Value(), ControlRule::Number), "");
    EXPECT_EQ(shown_text(Value(137.818), ControlRule::Number), "137.818");
}

TEST(ControlRules, TextBoxesKeepTheKindOfAnEmptySetting) {
    EXPECT_EQ(taken_text("", ControlRule::Text, Value()), Value());
    EXPECT_EQ(taken_text("", ControlRule::Text, Value("was")), Value(""));
    EXPECT_EQ(taken_text(" 10 ", ControlRule::Text, Value()), Value(" 10 "));
}

TEST(ControlRules, DwellBoxesShowMillisecondsAndTakeOnlyNumbersAboveZero) {
    // Stored in seconds and shown in milliseconds, so 0.02 shows as "20" and "15" is taken as
    // 0.015.
    EXPECT_EQ(shown_text(Value(0.02), ControlRule::Milliseconds), "20");
    EXPECT_EQ(taken_text("15", ControlRule::Milliseconds, Value(0.02)), Value(0.015));
    // Refused are text that is not a number, zero, negatives, empty text, trailing letters and a
    // decimal comma. Blanks around a number and the exponent form are accepted.
    for (const char* refused : {"abc", "0", "-1", "", "  ", "15x", "0,5"}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(dwell_accepted(refused));
    }
    for (const char* accepted : {"15", " 0.5 ", "1e1"}) {
        SCOPED_TRACE(accepted);
        EXPECT_TRUE(dwell_accepted(accepted));
    }
    EXPECT_EQ(dwell_refusal("U238"), "Type a number above 0 into the dwell time box \"U238\", please.");
}

TEST(ControlRules, OptionsAndListsSelectByValueAndHandBackWhatTheyCannotShow) {
    const std::vector<ListEntry> times = {{"1x", 1}, {"2x", 2}, {"3x", 3}};
    // A list shows the index of the entry holding the value, so Value(2) is index 1, and taking
    // index 1 gives that entry's value 2.
    EXPECT_EQ(shown_list_position(Value(2), times), 1);
    EXPECT_EQ(taken_list(1, times, Value(7)), Value(2));
    const std::vector<ListEntry> tera_alone = {{"Tera-Wasserburg", 1}};
    EXPECT_EQ(shown_list_position(Value(1), tera_alone), 0);
    EXPECT_EQ(taken_list(0, tera_alone, Value(0)), Value(1));

    // No entry or option matches these values, so nothing is selected, and taking with no
    // selection returns the old value unchanged.
    for (const Value& off : {Value(), Value(4), Value(-1), Value(1.5), Value("x")}) {
        SCOPED_TRACE(off.text());
        EXPECT_FALSE(shown_list_position(off, times));
        EXPECT_FALSE(shown_option(off, 3));
        EXPECT_EQ(taken_list(std::nullopt, times, off), off);
        EXPECT_EQ(taken_option(std::nullopt, off), off);
    }
    // A position of -1 likewise hands back the old value.
    EXPECT_EQ(taken_list(-1, times, Value(2)), Value(2));
    // The text "2" selects option 2, so options match text by its number.
    EXPECT_EQ(shown_option(Value("2"), 3), 2);
    EXPECT_EQ(taken_option(2, Value(0)), Value(2));
}

// What a control shows for a row, taken back without a change.
Value round_trip(const ControlRow& row, const Value& value) {
    // Each rule shows the value on its kind of control and takes it straight back, with no change
    // in between.
    switch (row.rule) {
        case ControlRule::Text:
        case ControlRule::Number:
        case ControlRule::Milliseconds: return taken_text(shown_text(value, row.rule), row.rule, value);
        case ControlRule::Check: return taken_check(shown_check(value));
        case ControlRule::Option: return taken_option(shown_option(value, row.options), value);
        case ControlRule::List: return taken_list(shown_list_position(value, row.entries), row.entries, value);
    }
    return value;
}

// The kit's files shown and taken back unchanged leave every setting as it was.
TEST(ControlTables, TheKitsSettingsComeBackUnchanged) {
    struct Case {
        const char* file;
        std::vector<ControlRow> table;
    };
    // The U-Pb and drom tables both read the U-Pb defaults file; the trace table reads the .set
    // file through Load_Settings_IS.
    const std::vector<Case> cases = {{"/Tarvik-default-UPb.def", upb_control_table()},
                                     {"/Tarvik-default-UPb.def", drom_control_table()},
                                     {"/Tarvik-default-h.set", trace_control_table()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        auto store = std::make_unique<DataStore>();
        ScriptedUi ui;
        const std::string path = kKit + c.file;
        ASSERT_TRUE(has_ending(path, ".set") ? Load_Settings_IS(*store, ui, path) : Load_Defaults_UP(*store, ui, path));
        for (const ControlRow& row : c.table) {
            // Rows that store nothing have no setting to compare, so they are skipped.
            if (!row.stored) continue;
            const Value& value = row.variable(*store);
            const Value back = round_trip(row, value);
            EXPECT_TRUE(back == value) << row.control << ": " << value.text() << " came back as " << back.text();
        }
    }
}

TEST(ControlTables, TheDromTableLeavesTheUPbCorrectionsAndShowsTheRatiosOnly) {
    std::vector<std::string> drom;
    // Every drom row that stores nothing must be a ratio combo or ratio check box; all other rows
    // are collected by name.
    for (const ControlRow& row : drom_control_table()) {
        if (row.stored) drom.push_back(row.control);
        else EXPECT_TRUE(row.control.starts_with("comboRatio") || row.control.starts_with("chkRatio")) << row.control;
    }
    // These U-Pb correction controls must be absent from the drom's stored rows.
    for (const char* upb_only : {"txtHg8_4", "txtHg2_4", "txtPb6_4", "txtU8_5", "chkHgCorr1", "chkU235calc"}) {
        EXPECT_EQ(std::count(drom.begin(), drom.end(), upb_only), 0) << upb_only;
    }
    std::size_t stored_upb = 0;
    for (const ControlRow& row : upb_control_table()) stored_upb += row.stored;
    // The U-Pb table stores exactly 9 + 2 rows more than the drom table.
    EXPECT_EQ(drom.size() + 9 + 2, stored_upb);
}

}  // namespace
}  // namespace tarvik
