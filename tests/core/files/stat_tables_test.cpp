#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/store/data_store.h"
#include "core/base/file_io.h"
#include "core/base/quoted_record.h"
#include "core/files/stat_tables.h"
#include "forms/scripted_ui.h"
#include "core/support/startup_fixtures.h"

namespace tarvik {
namespace {

using testing::crlf_lines;
using testing::read_text;

const std::string kGrubbs = std::string(TARVIK_PROGRAM_DIR) + "/grubbs.dat";
const std::string kStudent = std::string(TARVIK_PROGRAM_DIR) + "/student.dat";

TEST(StatTables, ProgramFolderTablesHoldThePublishedValues) {
    auto store = std::make_unique<DataStore>();
    ScriptedUi ui;
    ASSERT_TRUE(Load_Grubbs_Table(*store, ui, kGrubbs));
    ASSERT_TRUE(Load_Student_Table(*store, ui, kStudent));
    EXPECT_TRUE(ui.messages().empty());

    struct Case {
        const std::array<OptDouble, 101>& column;
        int n;
        double published;
    };
    const Case grubbs[] = {
        {store->Grubbs_5, 3, 1.1543},   {store->Grubbs_5, 10, 2.2900}, {store->Grubbs_1, 10, 2.4821},
        {store->Grubbs_5, 20, 2.7082},  {store->Grubbs_5, 100, 3.3841},
    };
    for (const Case& c : grubbs) {
        ASSERT_TRUE(c.column[static_cast<std::size_t>(c.n)].has_value()) << c.n;
        EXPECT_NEAR(*c.column[static_cast<std::size_t>(c.n)], c.published, 5e-5) << "n = " << c.n;
    }
    // The columns rise from 10 % to 1 %, and rows 0..2 stay empty.
    for (std::size_t n = 3; n <= 100; ++n) {
        EXPECT_LT(*store->Grubbs_10[n], *store->Grubbs_7_5[n]);
        EXPECT_LT(*store->Grubbs_7_5[n], *store->Grubbs_5[n]);
        EXPECT_LT(*store->Grubbs_5[n], *store->Grubbs_2_5[n]);
        EXPECT_LT(*store->Grubbs_2_5[n], *store->Grubbs_1[n]);
    }
    for (std::size_t n = 0; n < 3; ++n) EXPECT_FALSE(store->Grubbs_5[n].has_value());

    ASSERT_TRUE(store->Student_T3[10].has_value());
    EXPECT_NEAR(*store->Student_T3[10], 2.2281, 5e-5);  // 95 %, 10 degrees of freedom
    EXPECT_NEAR(*store->Student_T1[1], 3.0777, 5e-5);   // 80 %, 1 degree of freedom
    EXPECT_NEAR(*store->Student_T6[101], 3.3895, 5e-4);
    EXPECT_FALSE(store->Student_T1[0].has_value());
}

// The generated files and the layout the readers expect: a header line, then
// records of a key and the values, the key counting the rows.
TEST(StatTables, GeneratedFilesFollowTheLayout) {
    struct Case {
        const std::string& file;
        std::size_t records;
        std::size_t fields;
        int first_key;
    };
    const Case cases[] = {{kGrubbs, 98, 6, 3}, {kStudent, 101, 7, 1}};
    for (const Case& c : cases) {
        const std::vector<std::string> lines = crlf_lines(read_text(c.file));
        ASSERT_EQ(lines.size(), c.records + 1) << c.file << " could not be read";
        EXPECT_FALSE(lines[0].empty());
        for (std::size_t r = 1; r < lines.size(); ++r) {
            RecordReader reader(lines[r]);
            std::vector<Value> fields;
            while (std::optional<Value> field = reader.next_field()) fields.push_back(*field);
            ASSERT_EQ(fields.size(), c.fields) << c.file << " record " << r;
            EXPECT_EQ(fields[0], Value(c.first_key + static_cast<int>(r) - 1));
            for (const Value& field : fields) EXPECT_TRUE(field.is_number());
        }
    }
}

using ShortTables = testing::TempFolderTest;

TEST_F(ShortTables, RowsBeforeTheEndKeepTheirValuesAndKeysAreNotChecked) {
    // 50 records, all keyed 0: rows 3..52 filled, the rest empty, and a message.
    const std::vector<std::string> lines = crlf_lines(read_text(kGrubbs));
    ASSERT_GT(lines.size(), 50u) << kGrubbs << " could not be read";
    std::string text = lines[0] + "\r\n";
    for (std::size_t r = 1; r <= 50; ++r) text += "0" + lines[r].substr(lines[r].find(',')) + "\r\n";
    ASSERT_TRUE(write_file_atomically(path("grubbs.dat"), text));

    auto store = std::make_unique<DataStore>();
    auto full = std::make_unique<DataStore>();
    ScriptedUi ui;
    EXPECT_FALSE(Load_Grubbs_Table(*store, ui, path("grubbs.dat")));
    ASSERT_TRUE(Load_Grubbs_Table(*full, ui, kGrubbs));
    for (std::size_t n = 3; n <= 52; ++n) EXPECT_EQ(store->Grubbs_1[n], full->Grubbs_1[n]) << n;
    for (std::size_t n = 53; n <= 100; ++n) EXPECT_FALSE(store->Grubbs_10[n].has_value()) << n;

    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].request.text,
              "Error occurred while trying to load file: 'grubbs.dat'\r\rThis statistical table must be in the "
              "directory where the EXE file is placed.");
    EXPECT_EQ(ui.messages()[0].request.icon, MsgIcon::Exclamation);
    EXPECT_EQ(ui.messages()[0].request.title, "TARVIK");
}

// A field that the reader would take altered (G10(3) read as 1 or 1.1) is
// refused as in the other support files, naming its record, line and
// field; the rows before it keep what the file gave them, and the rows from
// it on what they held before.
TEST_F(ShortTables, DamagedFieldsAreRefusedNamingTheRecord) {
    struct Case {
        const char* table;
        int record;      // from 1
        int field;       // from 1: the key
        std::string damaged;
        std::string reason;
    };
    const Case cases[] = {
        {"grubbs.dat", 1, 2, std::string("1\0.1", 4),
         "Record 1 (line 2), field 2: the unquoted value 1?.1 holds a NUL character."},
        {"grubbs.dat", 1, 2, "\"1.1\"5",
         "Record 1 (line 2), field 2: the text \"1.1\" is followed by 5 after its closing quote."},
        {"grubbs.dat", 40, 6, "2.8\"", "Record 40 (line 41), field 6: the unquoted value 2.8\" holds a double quote."},
        {"student.dat", 2, 3, "\"1.1\"5",
         "Record 2 (line 3), field 3: the text \"1.1\" is followed by 5 after its closing quote."},
        {"student.dat", 1, 1, "\xEF\xBB\xBF" "1",
         "Record 1 (line 2), field 1: the unquoted value \xEF\xBB\xBF" "1 holds a byte-order mark."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + c.damaged);
        const bool grubbs = std::string_view(c.table) == "grubbs.dat";
        // Records of the key and the values 9.1, 9.2, ...
        std::string text = "header\r\n";
        for (int record = 1; record <= (grubbs ? 98 : 101); ++record) {
            for (int field = 1; field <= (grubbs ? 6 : 7); ++field) {
                text += field > 1 ? "," : "";
                text += record == c.record && field == c.field ? c.damaged
                        : field == 1                          ? std::to_string(record)
                                                              : "9." + std::to_string(field - 1);
            }
            text += "\r\n";
        }
        ASSERT_TRUE(write_file_atomically(path(c.table), text));
        auto store = std::make_unique<DataStore>();
        ScriptedUi ui;
        ASSERT_TRUE(Load_Grubbs_Table(*store, ui, kGrubbs));
        ASSERT_TRUE(Load_Student_Table(*store, ui, kStudent));
        const auto before = std::make_unique<DataStore>();
        ASSERT_TRUE(Load_Grubbs_Table(*before, ui, kGrubbs));
        ASSERT_TRUE(Load_Student_Table(*before, ui, kStudent));

        EXPECT_FALSE(grubbs ? Load_Grubbs_Table(*store, ui, path(c.table)) : Load_Student_Table(*store, ui, path(c.table)));
        EXPECT_EQ(ui.message_texts(), std::vector<std::string>{"Error occurred while trying to load file: '" +
                                                               std::string(c.table) +
                                                               "'\r\rThis statistical table must be in the directory "
                                                               "where the EXE file is placed.\r\r" + c.reason});
        // The first and the last value of a record's row: n = r + 2 in grubbs.dat, i = r in student.dat.
        auto first = [grubbs](const DataStore& s, int record) {
            return grubbs ? s.Grubbs_10[static_cast<std::size_t>(record + 2)]
                          : s.Student_T1[static_cast<std::size_t>(record)];
        };
        auto last = [grubbs](const DataStore& s, int record) {
            return grubbs ? s.Grubbs_1[static_cast<std::size_t>(record + 2)]
                          : s.Student_T6[static_cast<std::size_t>(record)];
        };
        for (int record = 1; record < c.record; ++record) {
            EXPECT_EQ(first(*store, record), 9.1) << record;
            EXPECT_EQ(last(*store, record), grubbs ? 9.5 : 9.6) << record;
        }
        for (int record = c.record; record <= 98; ++record) {
            EXPECT_EQ(first(*store, record), first(*before, record)) << record;
            EXPECT_EQ(last(*store, record), last(*before, record)) << record;
        }
    }
}

TEST_F(ShortTables, MissingStudentTableIsReported) {
    auto store = std::make_unique<DataStore>();
    ScriptedUi ui;
    EXPECT_FALSE(Load_Student_Table(*store, ui, path("student.dat")));
    EXPECT_EQ(ui.message_texts(),
              std::vector<std::string>{"Error occurred while trying to load file: 'student.dat'\r\rThis statistical "
                                       "table must be in the directory where the EXE file is placed.\r\rThe file "
                                       "does not exist."});
}

}  // namespace
}  // namespace tarvik
