/*
 * Checks the readers of the dwell, standard composition, standard measurement and blank files, the
 * blank built from a data file, Save_Ref_File and Name_Of_Path. The fixture gives each test a
 * store, a scripted ui whose messages can be read back and whose answers can be queued, and
 * write(name, text), which creates a file in folder_ and returns its path. Each test writes a
 * small file, loads it into the store and checks the tables and the exact message text. A refused
 * file must leave the table, its name and its path as the last good load set them, so several
 * tests load a good file first and compare afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/files/reference_files.h"
#include "core/files/reference_files_blank_data.h"
#include "core/files/reference_files_writer.h"
#include "core/support/import_test_support.h"

namespace tarvik {
namespace {

using RefFiles = testing::ImportTest;

// `count` records of a name and one number (dwell times) or two (the other files).
std::string records(int count, int numbers = 2) {
    // Builds quoted-name records with CR LF endings: records(2) gives "I1",1,0.5 and "I2",2,0.5,
    // while records(2, 1) drops the ,0.5. Any value of numbers other than 2 gives one number, so
    // one helper fills both two-number files and one-number dwell files.
    std::string text;
    for (int k = 1; k <= count; ++k) {
        text += "\"I" + std::to_string(k) + "\"," + std::to_string(k) + (numbers == 2 ? ",0.5\r\n" : "\r\n");
    }
    return text;
}

// The expected first paragraph of a refused dwell file; where a reason is given, the tests append
// it after another \r\r.
std::string dwell_message(const std::string& path) {
    return "Error occurred while trying to load file: " + path +
           ".\r\rProbably the path or the file name of the Dwell file in the Settings is not correct.\r\rOpen "
           "Settings, browse and select an existing DWE file and save the settings. At the next start Tarv will "
           "find it.";
}

// The same head for a standard composition file, whose advice names an STC file.
std::string composition_message(const std::string& path) {
    return "Error occurred while trying to load file: " + path +
           ".\r\rProbably the path or the file name of the Std Composition File in the Settings is not "
           "correct.\r\rOpen Settings, browse and select an existing STC file and save the settings. At the "
           "next start Tarv will find it.";
}

// The head shared by the measurement, blank and data-file blank readers; unlike the other two
// heads it has no advice paragraph.
std::string value_list_message(const std::string& path) {
    return "Error occurred while trying to load file: " + path + " , please retry or check the file.";
}

// Fields are read as one stream across line breaks: "U238" and 30 on separate lines still form the
// second record, and the trailing empty line adds no record. The header's first field becomes
// Dwe_Title.
TEST_F(RefFiles, DwellFile) {
    const std::string path = write("a.dwe", "\"Dwell times\",\"ms\"\r\n\"Pb206\",20\r\n\"U238\"\r\n30\r\n\r\n");
    ASSERT_TRUE(Load_Dwell_File(store, ui, path));
    EXPECT_EQ(store.Dwe_Title, "Dwell times");
    ASSERT_EQ(store.Dwe_Count, 2);
    EXPECT_EQ(store.Dwe_Iso[1], "Pb206");
    EXPECT_EQ(store.Dwe_Time[1], 20.0);
    EXPECT_EQ(store.Dwe_Iso[2], "U238");  // a record on two lines
    EXPECT_EQ(store.Dwe_Time[2], 30.0);
    EXPECT_EQ(store.Dwe_File_Path, path);

    // A header with no records loads: the count falls to 0, the slot filled by the load before is
    // emptied, and no message is shown.
    ASSERT_TRUE(Load_Dwell_File(store, ui, write("b.dwe", "\"Only the header\",\"\"\r\n")));
    EXPECT_EQ(store.Dwe_Count, 0);
    EXPECT_EQ(store.Dwe_Iso[1], "");
    EXPECT_TRUE(ui.messages().empty());
}

// A file content with a label, which SCOPED_TRACE shows when a case fails.
struct BadFile {
    const char* what;
    std::string content;
};

// After a good load, each damaged, missing or unopenable dwell file must fail with its own message
// while the count, first name, title, path and the two settings-side fields stay as they were.
TEST_F(RefFiles, FailedReadKeepsTheTableNameAndPath) {
    const std::string good = write("good.dwe", "\"Good\",\"\"\r\n\"Li7\",10\r\n");
    ASSERT_TRUE(Load_Dwell_File(store, ui, good));
    // Set by hand so the loop can show that a refused read leaves these two fields alone as well.
    store.Dwe_File = "good.dwe";
    store.setDWEfile_IS = good;
    // Dwell files hold at most 100 records: 101 is refused here and exactly 100 loads at the end
    // of the test. The other cases end a record or the header before its last field, or hold
    // nothing.
    const std::vector<BadFile> bad = {
        {"101 records", "\"T\",\"\"\r\n" + records(101, 1)},
        {"ends inside a record", "\"T\",\"\"\r\n\"Li7\",10\r\n\"Na23\""},
        {"ends inside the header", "\"T\""},
        {"empty", ""},
    };
    for (const BadFile& b : bad) {
        SCOPED_TRACE(b.what);
        // Each case overwrites the same bad.dwe, so every message names the same path.
        const std::string path = write("bad.dwe", b.content);
        EXPECT_FALSE(Load_Dwell_File(store, ui, path));
        // back() is the newest message; the messages of earlier cases stay in the ui.
        EXPECT_EQ(ui.message_texts().back(), dwell_message(path));
        EXPECT_EQ(ui.messages().back().request.title, "TARVIK");
        EXPECT_EQ(store.Dwe_Count, 1);
        EXPECT_EQ(store.Dwe_Iso[1], "Li7");
        EXPECT_EQ(store.Dwe_Title, "Good");
        EXPECT_EQ(store.Dwe_File_Path, good);
        EXPECT_EQ(store.Dwe_File, "good.dwe");
        EXPECT_EQ(store.setDWEfile_IS, Value(good));
    }
    // A missing file gets the head plus a paragraph saying it does not exist, and the path of
    // before stays.
    EXPECT_FALSE(Load_Dwell_File(store, ui, (folder_ / "missing.dwe").string()));
    EXPECT_EQ(ui.message_texts().back(),
              dwell_message((folder_ / "missing.dwe").string()) + "\r\rThe file does not exist.");
    EXPECT_EQ(store.Dwe_File_Path, good);
    // A file that cannot be opened says why.
    const std::string loop = (folder_ / "loop.dwe").string();
    // The link points at its own name, so opening it fails with a loop of symbolic links, which
    // the message gives as the reason.
    std::filesystem::create_symlink("loop.dwe", loop);
    EXPECT_FALSE(Load_Dwell_File(store, ui, loop));
    EXPECT_EQ(ui.message_texts().back(), dwell_message(loop) + "\r\rThe file cannot be read: too many symbolic links.");
    EXPECT_EQ(store.Dwe_File_Path, good);
    // At the limit itself: 100 records load.
    EXPECT_TRUE(Load_Dwell_File(store, ui, write("full.dwe", "\"T\",\"\"\r\n" + records(100, 1))));
    EXPECT_EQ(store.Dwe_Count, 100);
}

// A composition header holds the standard's name and two unit fields; each record is name,
// concentration and error, indexed from 1.
TEST_F(RefFiles, StandardComposition) {
    const std::string path = write("a.stc", "\"NIST 610\",\"ppm\",\"ppm\"\r\n\"Li7\",468,24\r\n\"Ca\",81480,1430\r\n");
    ASSERT_TRUE(Load_Std_Composition(store, ui, path));
    EXPECT_EQ(store.Stc_Std_Name, "NIST 610");
    ASSERT_EQ(store.Stc_Count, 2);
    EXPECT_EQ(store.Stc_Iso[2], "Ca");
    EXPECT_EQ(store.Stc_Conc[2], 81480.0);
    EXPECT_EQ(store.Stc_Err[1], 24.0);
    EXPECT_EQ(store.Stc_File_Path, path);

    // 500 records is the most a composition file may hold, and the header "S",, may leave its unit
    // fields empty. 501 is refused and the 500 of the load before stay.
    EXPECT_TRUE(Load_Std_Composition(store, ui, write("500.stc", "\"S\",,\r\n" + records(500))));
    EXPECT_EQ(store.Stc_Count, 500);
    const std::string bad = write("501.stc", "\"S\",,\r\n" + records(501));
    EXPECT_FALSE(Load_Std_Composition(store, ui, bad));
    EXPECT_EQ(store.Stc_Count, 500);
    EXPECT_EQ(ui.message_texts().back(), composition_message(bad));
}

// A measurement file has no header line, so its first line is record 1. Its reader turns a 0 and
// an empty field alike into 0.0001, for value and error, while the blank reader keeps the 0 and
// the 5 as read.
TEST_F(RefFiles, MeasurementReplacesZeroButBlankDoesNot) {
    const std::string content = "\"Li7\",0,5\r\n\"Na23\",,7\r\n\"Mg25\",12.5,0.25\r\n";
    ASSERT_TRUE(Load_Std_Measurement(store, ui, write("a.stm", content)));
    ASSERT_EQ(store.Stm_Count, 3);
    EXPECT_EQ(store.Stm_Val[1], 0.0001);
    EXPECT_EQ(store.Stm_Err[1], 0.0001);
    EXPECT_EQ(store.Stm_Val[2], 0.0001);
    EXPECT_EQ(store.Stm_Err[2], 0.0001);
    EXPECT_EQ(store.Stm_Val[3], 12.5);
    EXPECT_EQ(store.Stm_Err[3], 0.25);

    // The same text read as a blank file.
    const std::string blk = write("a.blk", content);
    ASSERT_TRUE(Load_Blank_File(store, ui, blk));
    ASSERT_EQ(store.Blk_Count, 3);
    EXPECT_EQ(store.Blk_Val[1], 0.0);
    EXPECT_EQ(store.Blk_Err[1], 5.0);
    EXPECT_EQ(store.Blk_File_Path, blk);
}

TEST_F(RefFiles, MissingFieldShiftsTheRecordsAndTheEndMustCompleteOne) {
    // The value of "Na23" is missing: every later field moves up by one and
    // the last record is left without its error.
    const std::string path = write("shift.stm", "\"Li7\",1,2\r\n\"Na23\",3\r\n\"Mg25\",4,5\r\n");
    // The fields pair up as Li7,1,2 / Na23,3,Mg25 / 4,5 and the file ends inside a third record,
    // so nothing is taken and the count stays 0.
    EXPECT_FALSE(Load_Std_Measurement(store, ui, path));
    EXPECT_EQ(ui.message_texts().back(), value_list_message(path));
    EXPECT_EQ(store.Stm_Count, 0);

    // A record may run over two lines: Li7, 1 and the 2 on the next line make one record, giving
    // two records with Stm_Err[1] = 2.
    ASSERT_TRUE(Load_Std_Measurement(store, ui, write("two-lines.stm", "\"Li7\",1\r\n2\r\n\"Na23\",3,4\r\n")));
    EXPECT_EQ(store.Stm_Count, 2);
    EXPECT_EQ(store.Stm_Err[1], 2.0);
    const std::string bad = write("101.blk", records(101));
    // Cleared first so the check shows that the refused 101-record blank file took nothing; blank
    // files stop at 100 records as dwell files do.
    store.Blk_Count = 0;
    EXPECT_FALSE(Load_Blank_File(store, ui, bad));
    EXPECT_EQ(ui.message_texts().back(), value_list_message(bad));
    EXPECT_EQ(store.Blk_Count, 0);
}

// A field the reader would take altered: a NUL cuts a number short, text
// after a closing quote would be lost, a number beyond the range of numbers
// would read 0, a byte-order mark or a quote would become part of a name.
// Such a file is refused naming its record, line and field, and the table,
// name and path stay. A UTF-8 byte-order mark at the start is no part of
// the file.
TEST_F(RefFiles, DamagedFieldsAreRefusedNamingTheRecordAndAByteOrderMarkIsSkipped) {
    // Each Kind picks one of the four readers, so one table of cases drives all of them.
    enum class Kind { Dwell, Composition, Measurement, Blank };
    auto load = [this](Kind kind, const std::string& path) {
        switch (kind) {
            case Kind::Dwell: return Load_Dwell_File(store, ui, path);
            case Kind::Composition: return Load_Std_Composition(store, ui, path);
            case Kind::Measurement: return Load_Std_Measurement(store, ui, path);
            case Kind::Blank: return Load_Blank_File(store, ui, path);
        }
        return false;
    };
    // What each reader has read before: the count and the first name.
    auto kept = [this](Kind kind) {
        switch (kind) {
            // The pair joins the count with the first name and the path, so a changed name or path
            // shows in one comparison.
            case Kind::Dwell: return std::pair(store.Dwe_Count, store.Dwe_Iso[1] + " " + store.Dwe_File_Path);
            case Kind::Composition: return std::pair(store.Stc_Count, store.Stc_Iso[1] + " " + store.Stc_File_Path);
            case Kind::Measurement: return std::pair(store.Stm_Count, store.Stm_Iso[1] + " " + store.Stm_File_Path);
            case Kind::Blank: return std::pair(store.Blk_Count, store.Blk_Iso[1] + " " + store.Blk_File_Path);
        }
        return std::pair(0, std::string());
    };
    const std::string stc_head = "\"NIST 610\",\"ppm\",\"ppm\"\r\n";
    // Building a std::string from a literal would stop at its first NUL, so the NUL is put in
    // afterwards, inside the std::string.
    auto nul = [](std::string text) {  // "@" stands for a NUL character
        std::replace(text.begin(), text.end(), '@', '\0');
        return text;
    };
    struct Case {
        const char* name;
        Kind kind;
        std::string content;
        std::string reason;  // empty: the file loads
    };
    const Case cases[] = {
        {"nul.stm", Kind::Measurement, nul("\"Li7\",5,1\r\n\"Mg24\",89758@.368,5\r\n"),
         "Record 2 (line 2), field 2: the unquoted value 89758?.368 holds a NUL character."},
        {"nul.blk", Kind::Blank, nul("\"Li7\",5,1\r\n\"Mg24\",@,5\r\n"),
         "Record 2 (line 2), field 2: the unquoted value ? holds a NUL character."},
        {"nul.stc", Kind::Composition, stc_head + nul("\"Li7\",468,24@\r\n"),
         "Record 2 (line 2), field 3: the unquoted value 24? holds a NUL character."},
        {"nul-name.dwe", Kind::Dwell, nul("\"Dwell\",\"ms\"\r\n\"Pb@206\",20\r\n"),
         "Record 2 (line 2), field 1: the text \"Pb?206\" holds a NUL character."},
        {"quoted.dwe", Kind::Dwell, "\"Dwell\",\"ms\"\r\n\"Pb\"206\",20\r\n",
         "Record 2 (line 2), field 1: the text \"Pb\" is followed by 206\" after its closing quote."},
        {"quoted-header.stc", Kind::Composition, "\"NIST\"610,\"ppm\",\"ppm\"\r\n\"Li7\",468,24\r\n",
         "Record 1 (line 1), field 1: the text \"NIST\" is followed by 610 after its closing quote."},
        {"huge.blk", Kind::Blank, "\"Li7\",5,1\r\n\"Mg24\",1e400,5\r\n",
         "Record 2 (line 2), field 2: the unquoted value 1e400 is beyond the range of numbers."},
        {"two-lines.stm", Kind::Measurement, nul("\"Li7\",5\r\n1@\r\n"),
         "Record 1 (line 2), field 3: the unquoted value 1? holds a NUL character."},
        {"two-marks.stm", Kind::Measurement, "\xEF\xBB\xBF\xEF\xBB\xBF\"Mg25\",5,1\r\n",
         "Record 1 (line 1), field 1: the unquoted value \xEF\xBB\xBF\"Mg25\" holds a byte-order mark."},
        {"two-marks.blk", Kind::Blank, "\xEF\xBB\xBF\xEF\xBB\xBFMg25,5,1\r\n",
         "Record 1 (line 1), field 1: the unquoted value \xEF\xBB\xBFMg25 holds a byte-order mark."},
        {"mark-inside.blk", Kind::Blank, "\"Li7\",5,1\r\nMg\xEF\xBB\xBF" "25,5,1\r\n",
         "Record 2 (line 2), field 1: the unquoted value Mg\xEF\xBB\xBF" "25 holds a byte-order mark."},
        {"bare-quote.stm", Kind::Measurement, "\"Li7\",5,1\r\nMg25\",5,1\r\n",
         "Record 2 (line 2), field 1: the unquoted value Mg25\" holds a double quote."},
        {"bare-quote.blk", Kind::Blank, "Mg25\",5,1\r\n",
         "Record 1 (line 1), field 1: the unquoted value Mg25\" holds a double quote."},
        {"mark.stm", Kind::Measurement, "\xEF\xBB\xBF\"Li7\",5,1\r\n", ""},
        {"mark.blk", Kind::Blank, "\xEF\xBB\xBF\"Li7\",5,1\r\n", ""},
        {"mark.stc", Kind::Composition, "\xEF\xBB\xBF" + stc_head + "\"Li7\",468,24\r\n", ""},
        {"mark.dwe", Kind::Dwell, "\xEF\xBB\xBF\"Dwell\",\"ms\"\r\n\"Li7\",20\r\n", ""},
    };
    // Two records, so a refused load can be told apart from one that read a single Li7 record.
    const std::string good = "\"Dwell\",\"ms\"\r\n\"Na23\",10\r\n\"K39\",10\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A good file of the same kind is loaded first; its name differs per case, so the kept
        // path also tells which file was last taken.
        const std::string before = c.kind == Kind::Composition ? stc_head + records(2)
                                   : c.kind == Kind::Dwell     ? good
                                                               : records(2);
        ASSERT_TRUE(load(c.kind, write(std::string("good-") + c.name, before)));
        const auto was = kept(c.kind);
        // A fresh ui, so the size check below counts only this case's message.
        ui = ScriptedUi();
        const std::string path = write(c.name, c.content);
        if (c.reason.empty()) {
            EXPECT_TRUE(load(c.kind, path));
            // A file with a leading mark loads one record named Li7, without the mark, and the
            // path becomes the new file's.
            EXPECT_EQ(kept(c.kind), std::pair(1, "Li7 " + path));
            // The header fields of dwell and composition files are read past the mark too.
            EXPECT_TRUE(c.kind != Kind::Dwell || store.Dwe_Title == "Dwell");
            EXPECT_TRUE(c.kind != Kind::Composition || store.Stc_Std_Name == "NIST 610");
            EXPECT_TRUE(ui.messages().empty());
            continue;
        }
        EXPECT_FALSE(load(c.kind, path));
        ASSERT_EQ(ui.message_texts().size(), 1u);
        const std::string head = c.kind == Kind::Dwell         ? dwell_message(path)
                                 : c.kind == Kind::Composition ? composition_message(path)
                                                               : value_list_message(path);
        // The reason follows the reader's head after a blank paragraph.
        EXPECT_EQ(ui.message_texts()[0], head + "\r\r" + c.reason);
        // Nothing of the good load changed.
        EXPECT_EQ(kept(c.kind), was);
    }
}

// After the title line the second line names the columns, the first being the time; data lines are
// then taken alternately from the first, so 1,10,5 / 3,12,5 / 5,14,5 are used and the lines of 99
// are skipped.
TEST_F(RefFiles, BlankFromADataFileUsesEverySecondLine) {
    const std::string path =
        write("blank.xl", "title\r\nTime,Li7,Pb208\r\n1,10,5\r\n2,99,99\r\n3,12,5\r\n4,99,99\r\n5,14,5\r\n");
    ASSERT_TRUE(Blank_From_Data_File(store, ui, path));
    // Blk_Iso[0] holds the time column's name; Blk_Count counts only the isotope columns after it.
    EXPECT_EQ(store.Blk_Count, 2);
    EXPECT_EQ(store.Blk_Iso[0], "Time");
    EXPECT_EQ(store.Blk_Iso[1], "Li7");
    EXPECT_EQ(store.Blk_Iso[2], "Pb208");
    EXPECT_EQ(store.Blk_Rows, 3);
    EXPECT_EQ(store.Blk_Data(2, 0), 3.0);
    EXPECT_EQ(store.Blk_Data(3, 1), 14.0);
    // Li7's used values 10, 12 and 14 give mean 12; their squared deviations 4, 0 and 4 sum to 8,
    // divided by n − 1 = 2 gives 4, whose root is the error 2. Pb208's three 5s give error 0.
    EXPECT_DOUBLE_EQ(store.Blk_Val[1], 12.0);
    EXPECT_DOUBLE_EQ(store.Blk_Err[1], 2.0);
    EXPECT_DOUBLE_EQ(store.Blk_Val[2], 5.0);
    EXPECT_DOUBLE_EQ(store.Blk_Err[2], 0.0);
    EXPECT_EQ(store.Blk_File_Path, path);

    // Only 1,1 and 3,3 are used, giving mean 2 over two rows; neither the line of empty fields nor
    // the Printed line adds a row.
    ASSERT_TRUE(Blank_From_Data_File(store, ui, write("four.xl", "t\nT,A\n1,1\n2,2\n3,3\n4,4\n,\n  Printed: x\n")));
    EXPECT_EQ(store.Blk_Rows, 2);
    EXPECT_DOUBLE_EQ(store.Blk_Val[1], 2.0);

    // Fields read as data fields do: a D exponent and &H numbers.
    ASSERT_TRUE(Blank_From_Data_File(store, ui, write("prefixed.xl", "t\nT,A\n1,1D1\n-\n2,&H0E\n")));
    EXPECT_DOUBLE_EQ(store.Blk_Val[1], 12.0);
    EXPECT_TRUE(ui.messages().empty());
}

// The good file uses rows 1,4 and 2,6: one isotope, two rows and mean 5, which each refused file
// below must leave in place.
TEST_F(RefFiles, BlankFromADataFileFailuresKeepTheBlank) {
    ASSERT_TRUE(Blank_From_Data_File(store, ui, write("good.xl", "t\r\nT,A\r\n1,4\r\nx\r\n2,6\r\n")));
    std::string wide = "t\r\nT";
    // A header with 101 isotope columns after T.
    for (int k = 1; k <= 101; ++k) wide += ",I" + std::to_string(k);
    std::string long_file = "t\r\nT,A\r\n";
    // 12001 data lines, of which every second one, 6001 in all, would be used.
    for (int k = 0; k < 12001; ++k) long_file += "1,1\r\n";
    // A single used row is refused: in that file the 2,8 line is the skipped one. The last three
    // cases overflow a double: 1e400 when read, the squared deviations of ±1e300 around a mean of
    // 0, and the sum of two 1.7e308 values although their mean would fit.
    const std::vector<BadFile> bad = {
        {"one line", "t\r\n"},
        {"one used line", "t\r\nT,A\r\n1,4\r\n2,8\r\n"},
        {"101 isotopes", wide + "\r\n1\r\n\r\n2\r\n"},
        {"6001 used lines", long_file},
        {"a number too large for a double", "t\r\nT,A\r\n1,4\r\nx\r\n2,1e400\r\n"},
        {"a deviation too large for a double", "t\r\nT,A\r\n1,1e300\r\nx\r\n2,-1e300\r\n"},
        {"a mean too large for a double", "t\r\nT,A\r\n1,1.7e308\r\nx\r\n2,1.7e308\r\n"},
    };
    for (const BadFile& b : bad) {
        SCOPED_TRACE(b.what);
        const std::string path = write("bad.xl", b.content);
        EXPECT_FALSE(Blank_From_Data_File(store, ui, path));
        EXPECT_EQ(ui.message_texts().back(), value_list_message(path));
        EXPECT_EQ(store.Blk_Count, 1);
        EXPECT_EQ(store.Blk_Rows, 2);
        EXPECT_DOUBLE_EQ(store.Blk_Val[1], 5.0);
    }
}

// Each value is written as both mean and error. Rounding to three decimals turns 0.00049 and
// 0.00025 into 0.000, written as 0.001 like 0.0; a tie rounds upwards, so 0.0625 writes 0.063 but
// -0.0625 writes -0.062; whole numbers drop the decimals and very large values take an E exponent.
TEST_F(RefFiles, SaveRoundsToThreeDecimalsAndNeverWritesZero) {
    const std::vector<std::pair<double, const char*>> cases = {
        {0.00049, "0.001"}, {0.00025, "0.001"}, {0.0625, "0.063"}, {-0.0625, "-0.062"}, {12.3456, "12.346"},
        {0.0, "0.001"},     {1500.0, "1500"},   {1e306, "1E+306"},  {-1.5e306, "-1.5E+306"},
    };
    // Num_Iso says how many of the 1-based Iso_Name and result slots are written.
    store.Num_Iso = static_cast<int>(cases.size());
    for (std::size_t k = 0; k < cases.size(); ++k) {
        store.Iso_Name[k + 1] = "I" + std::to_string(k + 1);
        store.Acc_Mean_Cps[k + 1] = ResultCell::number(cases[k].first);
        store.Acc_SE_Cps[k + 1] = ResultCell::number(cases[k].first);
    }
    const std::string path = (folder_ / "new.stm").string();
    ASSERT_TRUE(Save_Ref_File(store, ui, path));
    std::string expected;
    for (std::size_t k = 0; k < cases.size(); ++k) {
        expected += "\"I" + std::to_string(k + 1) + "\"," + cases[k].second + "," + cases[k].second + "\r\n";
    }
    // One line per isotope, quoted name, mean and error with CR LF and no header, so the file
    // reads back as a measurement file.
    EXPECT_EQ(read_file(path), expected);
    EXPECT_TRUE(ui.messages().empty());

    // What was written reads back.
    ASSERT_TRUE(Load_Std_Measurement(store, ui, path));
    EXPECT_EQ(store.Stm_Count, static_cast<int>(cases.size()));
    // 12.3456 was written as 12.346 and comes back as such.
    EXPECT_EQ(store.Stm_Val[5], 12.346);
}

// Answering No keeps the old file, yet the save still returns true; the question's default is its
// second button and its title is empty.
TEST_F(RefFiles, SaveAsksBeforeOverwriting) {
    store.Num_Iso = 1;
    store.Iso_Name[1] = "Li7";
    store.Acc_Mean_Cps[1] = ResultCell::number(5);
    const std::string path = write("old.blk", "old");
    ui.queue_answer(MsgAnswer::No);
    EXPECT_TRUE(Save_Ref_File(store, ui, path));
    EXPECT_EQ(read_file(path), "old");
    const MessageRequest& question = ui.messages().back().request;
    EXPECT_EQ(question.text, "Overwrite existing file?");
    EXPECT_EQ(question.buttons, MsgButtons::YesNo);
    EXPECT_EQ(question.icon, MsgIcon::Question);
    EXPECT_EQ(question.default_button, 2);
    EXPECT_EQ(question.title, "");
    ui.queue_answer(MsgAnswer::Yes);
    EXPECT_TRUE(Save_Ref_File(store, ui, path));
    // The error cell was never set here and is written as 0.001.
    EXPECT_EQ(read_file(path), "\"Li7\",5,0.001\r\n");
    // A path into a folder that does not exist makes the save fail.
    EXPECT_FALSE(Save_Ref_File(store, ui, (folder_ / "no-folder" / "x.stm").string()));
}

TEST(NameOfPath, KeepsThePartAfterTheLastSeparator) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"C:\\data\\run 1\\a.csv", "a.csv"}, {"/home/u/a.stm", "a.stm"}, {"plain.blk", "plain.blk"},
        {"C:\\dir\\", "dir\\"},              {"", ""},                   {"\\", "\\"},
    };
    // A plain TEST has no fixture, so it makes its own store.
    auto store = std::make_unique<DataStore>();
    for (const auto& [path, name] : cases) {
        store->Dlg_File = path;
        Name_Of_Path(*store);
        EXPECT_EQ(store->Dlg_File, name) << path;
    }
}

}  // namespace
}  // namespace tarvik
