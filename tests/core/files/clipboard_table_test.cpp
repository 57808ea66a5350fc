/*
 * Pastes a Tab-separated clipboard table into the store through Paste_Clipboard_Data: the first
 * line gives the column names and each following line a slice. An accepted table fills Num_Iso,
 * Num_Slices and the counts and runs the post-load windows. A refused one shows one exclamation
 * message and the paste instructions, and leaves the store without names, slices or Data_File,
 * even after an earlier case had filled it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/clipboard_table.h"
#include "core/files/data_import.h"
#include "core/support/import_test_support.h"

namespace tarvik {
namespace {

using Paste = testing::ImportTest;

// The single text that every refused table shape must show.
const std::string kFailure =
    "Error occurred while trying paste data from the clipboard. Please check the format of the copied table.";

// A Tab-separated line of `count` cells.
std::string row(int count, const std::string& cell) {
    // Cells are the prefix plus their column number, so row(3, "c") gives c1, c2 and c3; an empty
    // prefix gives the bare numbers, a valid data line.
    std::string line = cell + "1";
    for (int k = 2; k <= count; ++k) line += "\t" + cell + std::to_string(k);
    return line + "\r\n";
}

TEST_F(Paste, TableOfThreeColumnsAndFiveRows) {
    store.Data_File_Path = "kept.csv";
    // The last cell, " 1.5E1 " with blanks around it, must still read 15 in slice 5, column 3.
    ui.clipboard_set_text("Pb206\tPb207\tU238\r\n1\t2\t3\r\n4\t5\t6\r\n7\t8\t9\r\n10\t11\t12\r\n13\t14\t 1.5E1 \r\n");
    ASSERT_TRUE(Paste_Clipboard_Data(store, ui, windows, windows));
    EXPECT_EQ(store.Num_Iso, 3);
    EXPECT_EQ(store.Num_Slices, 5);
    EXPECT_EQ(store.Iso_Name[3], "U238");
    EXPECT_EQ(store.Counts(5, 3), 15.0);
    EXPECT_EQ(store.Counts(2, 1), 4.0);
    EXPECT_EQ(store.Data_File, " pasted from clipboard ");
    EXPECT_EQ(store.Data_File_Path, "kept.csv");
    EXPECT_EQ(windows.settings_shown, 1);  // the post-load processing ran
    EXPECT_TRUE(ui.messages().empty());
}

// Every accepted shape is built to give two columns and three slices, with 6 in slice 3, column 2.
struct PasteCase {
    const char* what;
    std::string text;
    int slices;  // 0: refused
};

TEST_F(Paste, ShapesOfTheTable) {
    const std::string head = "A\tB\r\n";
    // Any of the three line ends is accepted, a missing final line end is fine, and trailing empty
    // lines are dropped. Two data rows, one column, a numeric or empty heading, an empty, text or
    // overflowing cell, an empty line inside the data, or 101 columns each refuse the table.
    const std::vector<PasteCase> cases = {
        {"CR LF line ends", head + "1\t2\r\n3\t4\r\n5\t6\r\n", 3},
        {"LF line ends", "A\tB\n1\t2\n3\t4\n5\t6\n", 3},
        {"CR line ends", "A\tB\r1\t2\r3\t4\r5\t6\r", 3},
        {"no line end after the last row keeps it", head + "1\t2\r\n3\t4\r\n5\t6", 3},
        {"empty lines at the end are no rows", head + "1\t2\r\n3\t4\r\n5\t6\r\n\r\n\r\n", 3},
        {"a longer row keeps its columns", head + "1\t2\t9\r\n3\t4\r\n5\t6\r\n", 3},
        {"only two rows", head + "1\t2\r\n3\t4\r\n", 0},
        {"a single column", "A\r\n1\r\n2\r\n3\r\n", 0},
        {"a heading that is a number", "206\tB\r\n1\t2\r\n3\t4\r\n5\t6\r\n", 0},
        {"an empty heading", "A\t\r\n1\t2\r\n3\t4\r\n5\t6\r\n", 0},
        {"an empty cell", head + "1\t2\r\n3\t\r\n5\t6\r\n", 0},
        {"a cell of text", head + "1\t2\r\n3\tx\r\n5\t6\r\n", 0},
        {"a number too large to store", head + "1\t2\r\n3\t1e400\r\n5\t6\r\n", 0},
        {"an empty line inside the data", head + "1\t2\r\n\r\n3\t4\r\n5\t6\r\n", 0},
        {"a single Tab", "\t", 0},
        {"line ends only", "\r\n\r\n", 0},
        {"101 columns", row(101, "c") + row(101, "") + row(101, "") + row(101, ""), 0},
    };
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh UI and windows per case keep messages and window counts per case, while the
        // store is shared.
        ScriptedUi fresh_ui;
        testing::RecordingWindows fresh_windows;
        fresh_ui.clipboard_set_text(c.text);
        const bool pasted = Paste_Clipboard_Data(store, fresh_ui, fresh_windows, fresh_windows);
        EXPECT_EQ(pasted, c.slices > 0);
        EXPECT_EQ(store.Num_Slices, c.slices);
        if (pasted) {
            EXPECT_EQ(store.Num_Iso, 2);
            EXPECT_EQ(store.Counts(3, 2), 6.0);
            EXPECT_TRUE(fresh_ui.messages().empty());
        } else {
            EXPECT_EQ(fresh_ui.message_texts(), std::vector<std::string>{kFailure});
            EXPECT_EQ(fresh_ui.messages()[0].request.icon, MsgIcon::Exclamation);
            EXPECT_EQ(fresh_windows.paste_instructions_shown, 1);
            EXPECT_EQ(fresh_windows.settings_shown, 0);
            EXPECT_EQ(store.Num_Iso, 0);
            EXPECT_EQ(store.Data_File, "");
        }
    }
}

// A row with fewer cells than headings reads 0 where cells are missing, not the 5s a file load
// left there.
TEST_F(Paste, ShortRowReadsZeroWhereTheCellIsMissing) {
    set_csv_layout(1, 2, 1);
    ASSERT_TRUE(Load_Data_File(store, ui, windows, write("a.csv", "A,B,C\r\n5,5,5\r\n5,5,5\r\n5,5,5\r\n")));
    ui.clipboard_set_text("A\tB\tC\r\n1\t2\t3\r\n4\r\n7\t8\t9\r\n");
    ASSERT_TRUE(Paste_Clipboard_Data(store, ui, windows, windows));
    EXPECT_EQ(store.Counts(2, 1), 4.0);
    EXPECT_EQ(store.Counts(2, 2), 0.0);
    EXPECT_EQ(store.Counts(2, 3), 0.0);
}

// An empty clipboard gets its own untitled message and no paste instructions, yet still empties
// the store loaded before.
TEST_F(Paste, EmptyClipboardHasItsOwnMessage) {
    set_csv_layout(1, 2, 1);
    ASSERT_TRUE(Load_Data_File(store, ui, windows, write("a.csv", "A,B\r\n1,2\r\n")));
    ScriptedUi empty;
    EXPECT_FALSE(Paste_Clipboard_Data(store, empty, windows, windows));
    ASSERT_EQ(empty.message_texts(), std::vector<std::string>{"There are no numbers on the clipboard."});
    EXPECT_EQ(empty.messages()[0].request.title, "");
    EXPECT_EQ(windows.paste_instructions_shown, 0);
    EXPECT_EQ(store.Num_Iso, 0);
    EXPECT_EQ(store.Num_Slices, 0);
}

// Method 2 leaves Data_File as it was, two blanks here, while Method 3 sets the pasted marker
// name.
TEST_F(Paste, DataFileNameOnlyInTheModesWithARoad) {
    ui.clipboard_set_text("A\tB\r\n1\t2\r\n3\t4\r\n5\t6\r\n");
    store.Method = 2;
    store.Data_File = "  ";
    ASSERT_TRUE(Paste_Clipboard_Data(store, ui, windows, windows));
    EXPECT_EQ(store.Data_File, "  ");
    store.Method = 3;
    ASSERT_TRUE(Paste_Clipboard_Data(store, ui, windows, windows));
    EXPECT_EQ(store.Data_File, " pasted from clipboard ");
}

}  // namespace
}  // namespace tarvik
