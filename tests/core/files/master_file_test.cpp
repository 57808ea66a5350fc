#include "core/files/master_file.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/store/data_store.h"
#include "core/base/file_io.h"
#include "forms/scripted_ui.h"
#include "core/support/master_file_records.h"
#include "core/support/startup_fixtures.h"

namespace tarvik {
namespace {

using testing::master_header;
using testing::master_record;

class MasterFile : public testing::TempFolderTest {
protected:
    std::string write(const std::string& text) {
        const std::string file = path("batch.msf");
        EXPECT_TRUE(write_file_atomically(file, text));
        return file;
    }

    std::unique_ptr<DataStore> store_ = std::make_unique<DataStore>();
    DataStore& store = *store_;
    ScriptedUi ui;
};

TEST_F(MasterFile, ReadsCountsAndRowsOfABatch) {
    store.master(3, 0) = Value("row of an earlier batch");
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
    EXPECT_EQ(store.master(0, 0), Value(""));
    EXPECT_EQ(store.master(0, 1), Value("No."));
    EXPECT_EQ(store.master(1, 0), Value("std-01.csv"));
    EXPECT_EQ(store.master(1, 2), Value("Std"));
    EXPECT_EQ(store.master(1, 3), Value("91500"));
    EXPECT_EQ(store.master(2, 0), Value("sample-02.csv"));
    EXPECT_TRUE(store.master(2, 5).is_empty());
    EXPECT_EQ(store.master(2, 11), Value(0.17912));
    EXPECT_EQ(store.master(2, 69), Value(""));
    EXPECT_EQ(store.master(3, 0), Value("row of an earlier batch"));  // beyond the batch: kept
    EXPECT_EQ(store.Master_State, 2);
}

TEST_F(MasterFile, StateFollowsTheStandardsAndTheDriftFactor) {
    struct StateCase {
        std::string counts;
        std::string drift_factor;  // field 5 of row 1 as the file holds it
        int state;
    };
    const std::vector<StateCase> cases = {
        {"0003/0000/0002/0001", "\"\"", 1},     // standards remain
        {"0003/0000/0002/0002", "\"\"", 2},     // all standards stored
        {"0003/0000/0001/0002", "\"\"", 0},     // none of these
        {"0003/0000/0002/0001", "", 1},         // nothing between the commas is empty too
        {"0003/0000/0002/0001", "0.98765", 3},  // drift factors set
        {"0003/0000/0002/0002", "\"x\"", 3},    // any value counts
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.counts + " " + c.drift_factor);
        std::string text =
            master_header(c.counts) + master_record({"\"a.csv\"", "\"1\"", "\"Std\"", "\"\"", "\"\"", c.drift_factor});
        for (int row = 2; row <= 3; ++row) text += master_record({"\"f" + std::to_string(row) + ".csv\""});
        ASSERT_TRUE(Load_Master_File(store, ui, write(text)));
        EXPECT_EQ(store.Master_State, c.state);
    }
}

TEST_F(MasterFile, AFileThatCannotBeReadWholeChangesNothing) {
    const std::string good =
        write(master_header("0001/0000/0001/0000") + master_record({"\"kept.csv\"", "\"1\"", "\"Std\""}));
    ASSERT_TRUE(Load_Master_File(store, ui, good));
    const int state = store.Master_State;

    struct FailCase {
        const char* what;
        std::string text;  // empty: no file at all
    };
    const std::vector<FailCase> cases = {
        {"missing file", ""},
        {"ends inside the last record",
         master_header("0002/0000/0001/0000") + master_record({"\"a.csv\""}) + "\"b.csv\",\"2\"\r\n"},
        {"more rows than the table holds", master_header("0501/0000/0001/0000") + master_record({"\"a.csv\""})},
        {"a negative count", master_header("-001/0000/0001/0000")},
    };
    for (const FailCase& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedUi fresh;
        const std::string file = c.text.empty() ? path("none.msf") : write(c.text);
        EXPECT_FALSE(Load_Master_File(store, fresh, file));
        ASSERT_EQ(fresh.messages().size(), 1u);
        EXPECT_EQ(fresh.messages()[0].request.text,
                  "Error occurred while trying to load file: " + file + " , please retry or check the file.");
        EXPECT_EQ(fresh.messages()[0].request.title, "TARVIK");
        EXPECT_EQ(store.Num_Files, 1);
        EXPECT_EQ(store.Num_Std, 1);
        EXPECT_EQ(store.master(1, 0), Value("kept.csv"));
        EXPECT_EQ(store.Master_State, state);
    }
}

TEST_F(MasterFile, CountsAreReadFromTheirCharacterPositions) {
    // "2" fills characters 1-4 only partly; "x" begins no number.
    ASSERT_TRUE(Load_Master_File(
        store, ui,
        write(master_header("2   /x   /0001/0001") + master_record({"\"a.csv\""}) + master_record({"\"b.csv\""}))));
    EXPECT_EQ(store.Num_Files, 2);
    EXPECT_EQ(store.Num_Done, 0);
    EXPECT_EQ(store.Num_Std, 1);
    EXPECT_EQ(store.Num_Std_Done, 1);
    EXPECT_EQ(store.master(2, 0), Value("b.csv"));
}

TEST_F(MasterFile, BatchFilesMustLieInTheBatchFolder) {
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
