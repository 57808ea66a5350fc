/*
 * Tests the master-file reader and writer, Load_Master_File and Save_Master_File, plus
 * batch_file_path, against a DataStore and a ScriptedUi that records every message. Most tests
 * build file text from master_header and master_record, write it into the temp folder, load it,
 * and then check the header counts, cells of the master table, Master_State, or the single message
 * shown. Round-trip tests load a file, save it with List_Mode 1 and compare the bytes. New-list
 * tests save from a ListGrid with List_Mode 0. Failure tests first load a good file, then show
 * that a refused load leaves the store as it was.
 */
#include "core/files/master_file.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/store/data_store.h"
#include "core/base/file_io.h"
#include "forms/scripted_ui.h"
#include "core/support/batch_fixture.h"
#include "core/support/file_size_limit.h"
#include "core/support/master_file_records.h"
#include "core/support/startup_fixtures.h"

namespace tarvik {
namespace {

using testing::master_header;
using testing::master_record;

// Each test gets a fresh DataStore and ScriptedUi. store is declared after store_ because members
// are initialized in declaration order, and store binds to *store_; swapping the two would bind
// the reference before the pointer is set.
class MasterFile : public testing::TempFolderTest {
protected:
    // Always writes batch.msf, so each call replaces the previous file. A failed write is recorded
    // but does not stop the test.
    std::string write(const std::string& text) {
        const std::string file = path("batch.msf");
        EXPECT_TRUE(write_file_atomically(file, text));
        return file;
    }

    std::unique_ptr<DataStore> store_ = std::make_unique<DataStore>();
    DataStore& store = *store_;
    ScriptedUi ui;
};

// The header counts are, in order, files, files done, standards and standards done. This is shown
// here and by the "2   /   0/0001/0001" case below.
TEST_F(MasterFile, ReadsCountsAndRowsOfABatch) {
    // Row 3 is filled beforehand so that the load can be seen to clear rows beyond the new batch.
    store.master(3, 0) = Value("row of an earlier batch");
    // The third record lies past the two announced files, so it is never read into row 3.
    const std::string file = write(master_header("0002/0001/0001/0001") +
                                   master_record({"\"std-01.csv\"", "\"1\"", "\"Std\"", "\"91500\""}) +
                                   master_record({"\"sample-02.csv\"", "\"2\"", "\"\"", "\"\"", "\"\"", "", "\"\"", "",
                                                  "\"\"", "\"\"", "\"\"", "0.17912"}) +
                                   master_record({"\"after the last row\""}));

    ASSERT_TRUE(Load_Master_File(store, ui, file));
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(store.Num_Files, 2);
    EXPECT_EQ(store.Num_Done, 1);
    EXPECT_EQ(store.Num_Std, 1);
    EXPECT_EQ(store.Num_Std_Done, 1);
    // Row 0 is the header row. Its counts string goes to Master_Head[0], not to cell 0.
    EXPECT_EQ(store.master(0, 0), Value(""));
    EXPECT_EQ(store.master(0, 1), Value("No."));
    EXPECT_EQ(store.master(1, 0), Value("std-01.csv"));
    EXPECT_EQ(store.master(1, 2), Value("Std"));
    EXPECT_EQ(store.master(1, 3), Value("91500"));
    EXPECT_EQ(store.master(2, 0), Value("sample-02.csv"));
    // Field 5 was written as nothing between commas and loads as an empty Value. Field 69, not
    // given to master_record, loads as the empty string.
    EXPECT_TRUE(store.master(2, 5).is_empty());
    // A bare number loads as a numeric Value, not as text.
    EXPECT_EQ(store.master(2, 11), Value(0.17912));
    EXPECT_EQ(store.master(2, 69), Value(""));
    EXPECT_TRUE(store.master(3, 0).is_empty());  // a load replaces the whole table
    EXPECT_EQ(store.Master_Head[0], Value("0002/0001/0001/0001"));
    // State 2 because the one standard is done (1 of 1) and row 1 has no drift factor in field 5.
    EXPECT_EQ(store.Master_State, 2);
}

// The state rule, going by these cases: 3 whenever field 5 of row 1 holds anything; otherwise 2
// when standards done equals standards, else 1.
TEST_F(MasterFile, StateFollowsTheStandardsAndTheDriftFactor) {
    struct StateCase {
        std::string counts;
        std::string drift_factor;  // field 5 of row 1 as the file holds it
        int state;
    };
    const std::vector<StateCase> cases = {
        {"0003/0000/0002/0001", "\"\"", 1},     // standards remain
        {"0003/0000/0002/0002", "\"\"", 2},     // all standards stored
        {"0003/0000/0002/0001", "", 1},         // nothing between the commas is empty too
        {"0003/0000/0002/0001", "0.98765", 3},  // drift factors set
        {"0003/0000/0002/0002", "\"x\"", 3},    // any value counts
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.counts + " " + c.drift_factor);
        std::string text =
            master_header(c.counts) + master_record({"\"a.csv\"", "\"1\"", "\"Std\"", "\"\"", "\"\"", c.drift_factor});
        // Rows 2 and 3 fill out the three files each header announces.
        for (int row = 2; row <= 3; ++row) text += master_record({"\"f" + std::to_string(row) + ".csv\""});
        ASSERT_TRUE(Load_Master_File(store, ui, write(text)));
        EXPECT_EQ(store.Master_State, c.state);
    }
}

// With zero files, row 1 is cleared, and 0 of 0 standards done gives state 2.
TEST_F(MasterFile, WithNoFilesTheStateComesFromTheEmptiedTable) {
    // A former batch's drift factor in row 1 must not decide the state.
    store.master(1, 5) = Value(0.98);
    ASSERT_TRUE(Load_Master_File(store, ui, write(master_header("0000/0000/0000/0000"))));
    EXPECT_TRUE(store.master(1, 5).is_empty());
    EXPECT_EQ(store.Master_State, 2);
}

// The good file sets Num_Files 1, Num_Std 1 and row 1 to "kept.csv". Every failing case below must
// leave these and Master_State as they were.
TEST_F(MasterFile, AFileThatIsNotAWholeMasterFileIsRefusedAndChangesNothing) {
    const std::string good =
        write(master_header("0001/0000/0001/0000") + master_record({"\"kept.csv\"", "\"1\"", "\"Std\""}));
    ASSERT_TRUE(Load_Master_File(store, ui, good));
    const int state = store.Master_State;
    std::string short_record = master_record({"\"a.csv\""});
    // rfind finds the last comma, and erasing three characters removes its ',""', taking a
    // 70-field record down to 69.
    short_record.erase(short_record.rfind(','), 3);  // 69 fields
    std::string long_record = master_record({"\"a.csv\""});
    // Inserts before the closing "\r\n" (the last two bytes), so the extra field stays on the same
    // line.
    long_record.insert(long_record.size() - 2, ",\"\"");  // 71 fields
    const std::string three_records =
        master_record({"\"a.csv\""}) + master_record({"\"b.csv\""}) + master_record({"\"c.csv\""});
    // A data row whose measured 206/238 (field 11) is written bare.
    auto bare_record = [](const std::string& value) {
        // Eleven fields go before the value, so it lands in field 11.
        return master_record({"\"a.csv\"", "\"1\"", "\"Std\"", "\"\"", "\"\"", "", "\"\"", "", "\"\"", "\"\"", "\"\"", value});
    };

    struct FailCase {
        const char* what;
        std::string text;    // empty: no file at all
        std::string reason;  // the line that names the record at fault
    };
    // Record numbers count from 0 at the header, and line numbers from 1. An announced count above
    // 500 is refused before any row is read.
    const std::vector<FailCase> cases = {
        {"missing file", "", "The file does not exist."},
        {"empty file", "\r\n", "Record 0 (line 1), the header, holds 1 fields instead of 70."},
        {"a record of 69 fields", master_header("0002/0000/0001/0000") + short_record + master_record({"\"b.csv\""}),
         "Record 1 (line 2) holds 69 fields instead of 70."},
        {"a record of 71 fields", master_header("0002/0000/0001/0000") + master_record({"\"a.csv\""}) + long_record,
         "Record 2 (line 3) holds 71 fields instead of 70."},
        {"a truncated file",
         master_header("0002/0000/0001/0000") + master_record({"\"a.csv\""}) + "\"b.csv\",\"2\"\r\n",
         "Record 2 (line 3) holds 2 fields instead of 70."},
        {"a missing record", master_header("0003/0000/0001/0000") + master_record({"\"a.csv\""}),
         "The file ends before Record 2 (line 3)."},
        {"more rows than the table holds", master_header("0501/0000/0001/0000") + master_record({"\"a.csv\""}),
         "Record 0 (line 1), the header, announces 501 files; a master file holds at most 500."},
        {"letters in the counts", master_header("0001/000x/0001/0000") + master_record({"\"a.csv\""}),
         "Record 0 (line 1), the header, does not begin with four whole-number counts: \"0001/000x/0001/0000\"."},
        {"a negative count", master_header("-001/0000/0001/0000"),
         "Record 0 (line 1), the header, does not begin with four whole-number counts: \"-001/0000/0001/0000\"."},
        {"more standards than files", master_header("0001/0000/0002/0000") + master_record({"\"a.csv\""}),
         "Record 0 (line 1), the header, announces 2 standards among 1 files."},
        // What a rewrite would not write back alike.
        {"more files done than the batch holds", master_header("0003/0009/0002/0007") + three_records,
         "Record 0 (line 1), the header, counts more files or standards done than the batch holds: "
         "\"0003/0009/0002/0007\"."},
        {"more standards done than there are", master_header("0003/0000/0001/0002") + three_records,
         "Record 0 (line 1), the header, counts more files or standards done than the batch holds: "
         "\"0003/0000/0001/0002\"."},
        {"a bare number beyond the doubles", master_header("0001/0000/0001/0000") + bare_record("1e309"),
         "Record 1 (line 2), field 11: the unquoted value 1e309 is beyond the range of numbers."},
        {"a bare nan", master_header("0001/0000/0001/0000") + bare_record("NaN"),
         "Record 1 (line 2), field 11: the unquoted value NaN is not a number that can be stored."},
        {"a bare inf", master_header("0001/0000/0001/0000") + bare_record("-inf"),
         "Record 1 (line 2), field 11: the unquoted value -inf is not a number that can be stored."},
        {"a bare name holding a quote", master_header("0001/0000/0001/0000") + master_record({"ab\"cd.csv"}),
         "Record 1 (line 2), field 0: the unquoted value ab\"cd.csv holds a double quote."},
        // Fields that would load altered.
        {"a quoted name followed by more text", master_header("0001/0000/0001/0000") + master_record({"\"ab\"cd.csv\""}),
         "Record 1 (line 2), field 0: the text \"ab\" is followed by cd.csv\" after its closing quote."},
        {"a NUL in a number", master_header("0001/0000/0001/0000") + bare_record(std::string("0.98") + '\0' + "765"),
         "Record 1 (line 2), field 11: the unquoted value 0.98?765 holds a NUL character."},
        {"a NUL in a name", master_header("0001/0000/0001/0000") + master_record({std::string("\"a\0b.csv\"", 9)}),
         "Record 1 (line 2), field 0: the text \"a?b.csv\" holds a NUL character."},
    };
    for (const FailCase& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedUi fresh;
        // Empty text means nothing is written, so none.msf does not exist.
        const std::string file = c.text.empty() ? path("none.msf") : write(c.text);
        EXPECT_FALSE(Load_Master_File(store, fresh, file));
        ASSERT_EQ(fresh.messages().size(), 1u);
        std::string expected =
            "Error occurred while trying to load file: " + file + " , please retry or check the file.";
        if (!c.reason.empty()) expected += "\r\r" + c.reason;
        EXPECT_EQ(fresh.messages()[0].request.text, expected);
        EXPECT_EQ(fresh.messages()[0].request.title, "TARVIK");
        // A refused load has left the good file's values in place.
        EXPECT_EQ(store.Num_Files, 1);
        EXPECT_EQ(store.Num_Std, 1);
        EXPECT_EQ(store.master(1, 0), Value("kept.csv"));
        EXPECT_EQ(store.Master_State, state);
    }
}

// Saved by an editor that puts a UTF-8 byte-order mark in front: the mark
// is no part of the counts.
TEST_F(MasterFile, AByteOrderMarkIsNoPartOfTheFile) {
    const std::string text = master_header("0002/0000/0001/0000") + master_record({"\"a.csv\"", "\"1\"", "\"Std\""}) +
                             master_record({"\"b.csv\"", "\"2\""});
    // The three bytes EF BB BF in front are the UTF-8 byte-order mark.
    ASSERT_TRUE(Load_Master_File(store, ui, write("\xEF\xBB\xBF" + text)));
    EXPECT_EQ(store.Num_Files, 2);
    EXPECT_EQ(store.Num_Std, 1);
    EXPECT_EQ(store.master(2, 0), Value("b.csv"));
    // State 1: one standard and none done.
    EXPECT_EQ(store.Master_State, 1);
    EXPECT_TRUE(ui.messages().empty());
    // List_Mode 1 saves the loaded table, and the saved bytes equal the text without the mark. The
    // tests that pass a grid use List_Mode 0 instead.
    store.List_Mode = 1;
    ASSERT_TRUE(Save_Master_File(store, ui, path("again.msf")));
    EXPECT_EQ(read_file(path("again.msf")), text);
}

TEST_F(MasterFile, CountsAreWholeNumbersAtTheirCharacterPositions) {
    // "2" fills characters 1-4 only partly; lines may end in LF alone.
    std::string text =
        master_header("2   /   0/0001/0001") + master_record({"\"a.csv\""}) + master_record({"\"b.csv\""});
    // Erases the '\r' of each "\r\n". The next search starts at the '\n' left in place, so it
    // moves on to the following line end.
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) text.erase(at, 1);
    ASSERT_TRUE(Load_Master_File(store, ui, write(text)));
    // "2   " and "   0" are read as whole numbers despite the padding spaces.
    EXPECT_EQ(store.Num_Files, 2);
    EXPECT_EQ(store.Num_Done, 0);
    EXPECT_EQ(store.Num_Std, 1);
    EXPECT_EQ(store.Num_Std_Done, 1);
    EXPECT_EQ(store.master(2, 0), Value("b.csv"));
}

TEST_F(MasterFile, WritingWhatWasReadGivesTheSameBytes) {
    const std::vector<testing::ListedRow> rows = {
        {"std-01.csv", "Std", "91500"}, {"zrn-02.csv", "", ""}, {"std-03.csv", "Std", "91500"}};
    const std::string created = testing::new_master_file_text(rows);
    // Stored rows: numbers bare, texts quoted, a value left out as nothing.
    std::string stored = created;
    // 19 is the length of the counts string. The new counts are 3 files, 1 done, 2 standards and 2
    // standards done.
    stored.replace(stored.find("0003/0000/0002/0000"), 19, "0003/0001/0002/0002");
    const std::string old_row1 = master_record({"\"std-01.csv\"", "\"1\"", "\"Std\"", "\"91500\""});
    // Adds stored values to row 1: bare numbers, quoted texts, and field 12 left as nothing. A
    // save must write each back in the same form.
    const std::string row1 = master_record({"\"std-01.csv\"", "\"1\"", "\"Std\"", "\"91500\"", "\"\"", "0.98", "\"\"",
                                            "1.00221", "\"\"", "\"\"", "\"\"", "0.18281", "", "0.07381"});
    stored.replace(stored.find(old_row1), old_row1.size(), row1);
    for (const std::string& text : {created, stored}) {
        // The second file is named by the text's size, so the two texts get different files.
        const std::string file = write(text), again = path(std::to_string(text.size()) + ".msf");
        ASSERT_TRUE(Load_Master_File(store, ui, file));
        store.List_Mode = 1;
        ASSERT_TRUE(Save_Master_File(store, ui, again));
        EXPECT_EQ(read_file(again), text);
    }
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(MasterFile, ANewListIsWrittenFromTheGridWithNothingStored) {
    std::vector<testing::ListedRow> rows;
    // i % 3 == 1 marks rows 1, 4, …, 22 as standards: 8 of 24.
    for (int i = 1; i <= 24; ++i) rows.push_back({"run_" + std::to_string(i) + ".csv", i % 3 == 1 ? "Std" : "", ""});
    store.Num_Files = 24;
    store.Num_Std = 8;
    store.Num_Done = 5;  // counts of an earlier batch
    store.Num_Std_Done = 3;
    store.List_Mode = 0;
    const testing::ListGrid grid(rows);
    // With List_Mode 0, the rows come from the grid and not from the table.
    ASSERT_TRUE(Save_Master_File(store, ui, path("new.msf"), &grid));
    const std::string text = read_file(path("new.msf")).value_or("");
    // 21 characters cover the quoted counts. Both done counts are written as 0000, whatever the
    // store holds.
    EXPECT_EQ(text.substr(0, 21), "\"0024/0000/0008/0000\"");
    EXPECT_EQ(text, testing::new_master_file_text(rows));
    // Num_Done stays 5, so the header's done counts come from elsewhere than the store's fields.
    EXPECT_EQ(store.Num_Done, 5);  // writing changes no count
}

TEST_F(MasterFile, NamesWithACommaOrAQuoteReadBackWhole) {
    // A comma alone must not split a name; a quote becomes an apostrophe.
    const testing::ListGrid grid({{"zircon,spot-7.csv", "Std", "91500"}, {"rim \"8\", b.csv", "", ""}});
    store.Num_Files = 2;
    store.Num_Std = 1;
    store.List_Mode = 0;
    ASSERT_TRUE(Save_Master_File(store, ui, path("names.msf"), &grid));
    auto read_back = std::make_unique<DataStore>();
    ASSERT_TRUE(Load_Master_File(*read_back, ui, path("names.msf")));
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(read_back->Num_Files, 2);
    const std::vector<std::vector<Value>> rows = {
        {Value("zircon,spot-7.csv"), Value("1"), Value("Std"), Value("91500")},
        {Value("rim '8', b.csv"), Value("2"), Value(""), Value("")}};
    for (int row = 1; row <= 2; ++row)
        for (int field = 0; field < 4; ++field)
            EXPECT_EQ(read_back->master(row, field),
                      rows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(field)])
                << row << ", " << field;
}

TEST_F(MasterFile, ANewListNeverReplacesAFile) {
    // The file's contents are not a master file, so any replacement would show in the bytes.
    const std::string file = write("precious\r\n");
    store.Num_Files = 1;
    store.Num_Std = 1;
    const testing::ListGrid grid({{"a.csv", "Std", ""}});
    store.List_Mode = 0;
    // List_Mode 0 refuses to replace an existing file and leaves its bytes untouched.
    EXPECT_FALSE(Save_Master_File(store, ui, file, &grid));
    EXPECT_EQ(ui.message_texts(), std::vector<std::string>{kMasterOverwriteRefused});
    EXPECT_EQ(read_file(file), "precious\r\n");

    // Nor does a table that was not read from the file.
    store.List_Mode = 1;
    store.master(1, 0) = Value("a.csv");
    // With List_Mode 1, the save is refused because the table was not loaded from this file.
    EXPECT_FALSE(Save_Master_File(store, ui, file));
    EXPECT_EQ(read_file(file), "precious\r\n");

    // The table's own file is replaced without a question.
    const std::string own = write(testing::new_master_file_text({{"a.csv", "Std", ""}}));
    ASSERT_TRUE(Load_Master_File(store, ui, own));
    store.master(1, 3) = Value("91500");
    EXPECT_TRUE(Save_Master_File(store, ui, own));
    // The two messages are the two refusals. Replacing the table's own file adds none.
    EXPECT_EQ(ui.messages().size(), 2u);
    EXPECT_NE(read_file(own)->find("\"91500\""), std::string::npos);
}

TEST_F(MasterFile, ANewListOfMoreThan500FilesIsRefused) {
    store.Num_Files = 501;
    store.List_Mode = 0;
    // 501 rows, one past the 500 a master file holds.
    const testing::ListGrid grid(std::vector<testing::ListedRow>(501, {"a.csv", "Std", ""}));
    EXPECT_FALSE(Save_Master_File(store, ui, path("big.msf"), &grid));
    EXPECT_EQ(ui.message_texts(),
              std::vector<std::string>{
                  "The list holds 501 files; a master file holds at most 500. Split the batch, please."});
    // The refusal comes before anything is written, so no file is created.
    EXPECT_FALSE(file_exists(path("big.msf")));
}

TEST_F(MasterFile, AFailedWriteLeavesTheOldFileWholeAndTellsSo) {
    // 500 full rows make a file far beyond the limit; the old one is small.
    const std::string file = write(testing::new_master_file_text({{"a.csv", "Std", ""}}));
    const std::string old = read_file(file).value_or("");
    // Every cell of all kMaxBatchRows rows is set to 123456.789, about eleven bytes per field with
    // its comma. This is far beyond 65,536 bytes.
    store.Num_Files = kMaxBatchRows;
    for (int row = 1; row <= kMaxBatchRows; ++row)
        for (int field = 0; field < kMasterFields; ++field) store.master(row, field) = Value(123456.789);
    store.List_Mode = 1;
    // The save runs under a 64 KiB file-size limit. A result of 1 stands for the lambda's check
    // having held.
    const int result = testing::result_with_file_size_limit(64 * 1024, [&] {
        ScriptedUi child_ui;
        const bool written = Save_Master_File(store, child_ui, file);
        // A save that would break the limit fails with a message naming the file and the reason.
        return !written && child_ui.message_texts() ==
                               std::vector<std::string>{std::string(kMasterSaveFailed) + "\r\r" + file +
                                                        ": the file would be larger than the file-size limit allows."};
    });
    EXPECT_EQ(result, 1);
    // The failed save left the old file's bytes as they were.
    EXPECT_EQ(read_file(file), old);
}

TEST_F(MasterFile, BatchFilesMustLieInTheBatchFolder) {
    // Accepted names are joined to Seq_Dir as they stand.
    store.Seq_Dir = "/data/batch/";
    struct NameCase {
        std::string name;
        bool accepted;
    };
    const std::vector<NameCase> cases = {
        {"zircon-01.csv", true},
        {"run..2.csv", true},
        {"../zircon-01.csv", false},
        {"..\\zircon-01.csv", false},
        {"/etc/passwd", false},
        {"sub/zircon.csv", false},
        {"..", false},
        {".", false},
    };
    // A refused name gives exactly one message, which quotes the name. An accepted one gives no
    // message.
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedUi fresh;
        const std::optional<std::string> file = batch_file_path(store, fresh, c.name);
        EXPECT_EQ(file.has_value(), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(*file, "/data/batch/" + c.name);
            EXPECT_TRUE(fresh.messages().empty());
        } else {
            ASSERT_EQ(fresh.messages().size(), 1u);
            EXPECT_NE(fresh.messages()[0].request.text.find("\"" + c.name + "\""), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace tarvik
