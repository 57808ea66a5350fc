/*
 * Turns data files into the store's table: Load_Data_File picks a reader by the file ending, and
 * Load_Data_CSV, Load_Data_TXT and Load_Data_XL read the names line, the first data line and the
 * first used column set for their format. Table cases write small files and compare names, slice
 * counts and sample cells. Failure cases first load a good file, then check that each refused file
 * shows one message naming its path and reason and resets the store, in modes 0 and 1. Further
 * tests cover read errors, Clear_Data_Arrays, the previous slice count and real instrument
 * exports.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/files/data_import.h"
#include "core/support/import_test_support.h"
#include "core/support/skip_unless_ci.h"

namespace tarvik {
namespace {

using testing::ImportTest;

// The reader a table case is handed to directly, whatever the file's ending.
enum class Reader { CSV, TXT, XL };

// Calls the reader directly, since the case file is always named table.dat, an ending
// Load_Data_File refuses.
bool load_with(Reader reader, DataStore& store, Ui& ui, PostLoadWindows& windows, const std::string& path) {
    switch (reader) {
        case Reader::CSV: return Load_Data_CSV(store, ui, windows, path);
        case Reader::TXT: return Load_Data_TXT(store, ui, windows, path);
        case Reader::XL: return Load_Data_XL(store, ui, windows, path);
    }
    // Not reached for any of the three Reader values.
    return false;
}

// One expected value, addressed 1-based by slice and column, as store.Counts takes them.
struct Cell {
    int slice, iso;
    double value;
};

// The three layout numbers go into the settings of all three formats alike. names and slices are
// the expected result, and cells a sample of expected values.
struct TableCase {
    const char* what;
    Reader reader;
    int iso_line, dat_line, first_col;
    std::string content;
    std::vector<std::string> names;
    int slices;
    std::vector<Cell> cells;
};

std::string repeat(const std::string& text, int times) {
    std::string all;
    for (int n = 0; n < times; ++n) all += text;
    return all;
}

// names_list(2, "n") gives n1 and n2, the same names that fields(2, "n") writes into a names line.
std::vector<std::string> names_list(int count, const std::string& prefix) {
    std::vector<std::string> names;
    for (int k = 1; k <= count; ++k) names.push_back(prefix + std::to_string(k));
    return names;
}

// Comma-joined fields; with an empty prefix, fields(3, "") gives 1,2,3, a data line whose last
// value equals the count.
std::string fields(int count, const std::string& prefix) {
    std::string line;
    for (int k = 1; k <= count; ++k) line += (k > 1 ? "," : "") + prefix + std::to_string(k);
    return line;
}

// Each case shows one reader rule. CSV keeps an empty line as a slice of zeros, while TXT and XL
// skip it; a line of blanks is a slice. Fields read leniently: 12abc gives 12, "1 2 3" gives 123,
// 1D3 gives 1000, &H10 gives 16, &o17 gives 15, and text or quoted numbers give 0. Names keep
// quotes and blanks, short lines read 0, fields past the names are dropped, and comma-only lines
// or a footer after the data are no slices.
const std::vector<TableCase>& table_cases() {
    // Built once on the first call and then reused.
    static const std::vector<TableCase> cases = {
        {"names and values by column", Reader::CSV, 1, 2, 2, "Time,Pb206,U238\r\n0.1,100,5\r\n0.2,120,6\r\n",
         {"Pb206", "U238"}, 2, {{1, 1, 100}, {2, 2, 6}, {1, 2, 5}, {2, 1, 120}}},
        {"the same table with Tabs", Reader::TXT, 1, 2, 2, "Time\tPb206\tU238\r\n0.1\t100\t5\r\n0.2\t120\t6\r\n",
         {"Pb206", "U238"}, 2, {{1, 1, 100}, {2, 2, 6}}},
        {"TXT skips an empty line", Reader::TXT, 1, 2, 1, "A\r\n1\r\n\r\n2\r\n", {"A"}, 2, {{2, 1, 2}}},
        {"XL skips an empty line", Reader::XL, 1, 2, 1, "A\r\n1\r\n\r\n2\r\n", {"A"}, 2, {{2, 1, 2}}},
        {"CSV counts an empty line as a slice of zeros", Reader::CSV, 1, 2, 1, "A,B\r\n1,5\r\n\r\n2,6\r\n",
         {"A", "B"}, 3, {{2, 1, 0}, {2, 2, 0}, {3, 1, 2}}},
        {"a line of blanks is no empty line", Reader::TXT, 1, 2, 1, "A\r\n1\r\n  \r\n2\r\n", {"A"}, 3,
         {{2, 1, 0}, {3, 1, 2}}},
        {"a separator at the end of the name line adds an empty name", Reader::CSV, 1, 2, 1, "A,B,\r\n1,2,3\r\n",
         {"A", "B", ""}, 1, {{1, 3, 3}}},
        {"quotes and blanks stay in names; a quoted number reads 0", Reader::CSV, 1, 2, 1,
         "\"Pb206\", U238\r\n\"5\",7\r\n", {"\"Pb206\"", " U238"}, 1, {{1, 1, 0}, {1, 2, 7}}},
        {"field values", Reader::CSV, 1, 2, 1,
         "a,b,c,d,e,f,g,h,i,j\r\n1.5E3,1 2 3,12abc,abc,,-4.5e-1,+.5,1D3,&H10,&o17\r\n",
         {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}, 1,
         {{1, 1, 1500}, {1, 2, 123}, {1, 3, 12}, {1, 4, 0}, {1, 5, 0}, {1, 6, -0.45}, {1, 7, 0.5}, {1, 8, 1000},
          {1, 9, 16}, {1, 10, 15}}},
        {"some names empty or numbers, one a name", Reader::CSV, 1, 2, 2, "Time,,223.25,U238\r\n0,1,2,3\r\n",
         {"", "223.25", "U238"}, 1, {{1, 3, 3}}},
        {"a short line reads 0 where it has no field", Reader::CSV, 1, 2, 1, "A,B,C\r\n1,2,3\r\n4\r\n7,8,9\r\n",
         {"A", "B", "C"}, 3, {{2, 1, 4}, {2, 2, 0}, {2, 3, 0}, {3, 3, 9}}},
        {"fields beyond the names are not data", Reader::CSV, 1, 2, 1, "A\r\n1,2,3\r\n", {"A"}, 1, {{1, 1, 1}}},
        {"firstCOL 1 keeps every column", Reader::CSV, 1, 2, 1, "T,A\r\n1,2\r\n", {"T", "A"}, 1, {{1, 1, 1}}},
        {"header lines and a line between names and data", Reader::CSV, 3, 5, 2,
         "path\r\nunit\r\nTime,Li7\r\ndwell\r\n0.5,10\r\n", {"Li7"}, 1, {{1, 1, 10}}},
        {"data start right after the names when datLINE is not below", Reader::CSV, 2, 1, 1, "x\r\nA\r\n3\r\n",
         {"A"}, 1, {{1, 1, 3}}},
        {"a UTF-8 byte-order mark before the names is no part of them", Reader::CSV, 1, 2, 1,
         "\xEF\xBB\xBFPb206,U238\r\n1,2\r\n", {"Pb206", "U238"}, 1, {{1, 1, 1}}},
        {"LF line ends", Reader::CSV, 1, 2, 2, "T,A\n1,2\n3,4\n", {"A"}, 2, {{2, 1, 4}}},
        {"CR line ends", Reader::CSV, 1, 2, 2, "T,A\r1,2\r3,4\r", {"A"}, 2, {{2, 1, 4}}},
        {"mixed line ends, no line end at the end", Reader::CSV, 1, 2, 2, "T,A\r\n1,2\n3,4\r5,6", {"A"}, 3,
         {{1, 1, 2}, {2, 1, 4}, {3, 1, 6}}},
        {"LF CR is two line ends", Reader::CSV, 1, 2, 1, "A\n\r1\r\n", {"A"}, 2, {{1, 1, 0}, {2, 1, 1}}},
        {"comma-only lines and a Printed footer are no slices", Reader::CSV, 1, 2, 2,
         "Time,A,B\r\n0.5,1,2\r\n0.9,0,0\r\n,,\r\n,,\r\n          Printed: 9/30/2015 2:35:14 PM,,\r\n",
         {"A", "B"}, 2, {{2, 1, 0}}},
        {"empty lines and a footer after the data", Reader::CSV, 1, 2, 2,
         "Time,A\r\n0.5,1\r\n\r\n\r\n          Printed:19/12/23 14:31:23\r\n", {"A"}, 1, {{1, 1, 1}}},
        {"a line without numbers inside the data stays a slice", Reader::CSV, 1, 2, 1, "A\r\n1\r\nx\r\n2\r\n",
         {"A"}, 3, {{2, 1, 0}}},
        {"100 names load", Reader::CSV, 1, 2, 1, fields(100, "n") + "\r\n" + fields(100, "") + "\r\n",
         names_list(100, "n"), 1, {{1, 100, 100}}},
        {"6000 slices load, also with a footer of 101 commas", Reader::CSV, 1, 2, 1,
         "A\r\n" + repeat("7\r\n", 6000) + std::string(101, ',') + "\r\n" + repeat("\r\n", 3), {"A"}, 6000,
         {{6000, 1, 7}}},
    };
    return cases;
}

using DataTables = ImportTest;

TEST_F(DataTables, ReadTheTablesOfTheLayouts) {
    for (const TableCase& c : table_cases()) {
        SCOPED_TRACE(c.what);
        // A fresh store per case keeps one case's names, slices or cells from showing in the next.
        auto fresh = std::make_unique<DataStore>();
        DataStore& s = *fresh;
        s.setCPS_IS = 1;
        s.setCSVisoLINE = s.setTXTisoLINE = s.setXLisoLINE = c.iso_line;
        s.setCSVdatLINE = s.setTXTdatLINE = s.setXLdatLINE = c.dat_line;
        s.setCSVfirstCOL = s.setTXTfirstCOL = s.setXLfirstCOL = c.first_col;
        const std::string path = write("table.dat", c.content);
        ASSERT_TRUE(load_with(c.reader, s, ui, windows, path));
        // Names count only from the first column on: Time,Pb206,U238 with first column 2 gives
        // Num_Iso 2.
        if (!c.names.empty() || c.first_col > 1) {
            ASSERT_EQ(s.Num_Iso, static_cast<int>(c.names.size()));
            for (std::size_t i = 0; i < c.names.size(); ++i) EXPECT_EQ(s.Iso_Name[i + 1], c.names[i]);
        }
        EXPECT_EQ(s.Num_Slices, c.slices);
        for (const Cell& cell : c.cells) {
            EXPECT_DOUBLE_EQ(s.Counts(cell.slice, cell.iso), cell.value) << cell.slice << "," << cell.iso;
        }
        // Data_File keeps only the file name, while Data_File_Path keeps the full path the reader
        // was given.
        EXPECT_EQ(s.Data_File_Path, path);
        EXPECT_EQ(s.Data_File, "table.dat");
    }
    // The ui is shared by all cases, so no case may have shown any message.
    EXPECT_TRUE(ui.messages().empty());
}

// After a file of two full lines, the short first line of the next file must read 0 in column 2,
// not the 2 left from before.
TEST_F(DataTables, ShortLineDoesNotKeepThePreviousFilesValues) {
    set_csv_layout(1, 2, 1);
    ASSERT_TRUE(Load_Data_File(store, ui, windows, write("big.csv", "A,B\r\n1,2\r\n3,4\r\n")));
    ASSERT_TRUE(Load_Data_File(store, ui, windows, write("small.csv", "A,B\r\n5\r\n6,7\r\n")));
    EXPECT_EQ(store.Counts(1, 2), 0.0);
    EXPECT_EQ(store.Counts(2, 2), 7.0);
}

// Bytes from a fixed seed, as a file of no text format holds them.
std::string random_bytes(std::size_t count) {
    // A fixed seed gives the same bytes on every run; each byte is the top eight bits of the state
    // after one step.
    std::uint64_t state = 2024;
    std::string bytes;
    for (std::size_t n = 0; n < count; ++n) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        bytes += static_cast<char>(state >> 56);
    }
    return bytes;
}

// Little-endian UTF-16 with its byte order mark, as some editors save text.
std::string utf16(const std::string& text) {
    // Each character is followed by a zero byte, which is the little-endian code unit of any ASCII
    // character; the first two bytes are the byte order mark.
    std::string bytes = "\xFF\xFE";
    for (char c : text) bytes += std::string{c, '\0'};
    return bytes;
}

// The three header lines of the kit's exports; the names follow on line 4.
const std::string kHead = "D:\\Data\\run.d\r\nIntensity Vs Time,CPS\r\nAcquired : test\r\n";

// What a failure case puts at its path: a written file, nothing, a folder, or a symbolic link that
// names itself.
enum class Made { File, Nothing, Folder, LinkLoop };

struct FailureCase {
    const char* what;
    const char* name;
    int iso_line, dat_line, first_col;
    std::string content;
    std::string reason;  // "%" stands for the mode's import-settings hint
    // File is the default, so only the path cases have to name another kind.
    Made made = Made::File;
};

// Replaces the first % with the hint of the mode: method 1 points to Defaults, any other method to
// Settings. A reason without % comes back unchanged.
std::string with_hint(std::string reason, int method) {
    const std::size_t at = reason.find('%');
    if (at == std::string::npos) return reason;
    return reason.replace(at, 1,
                          method == 1 ? "Check the import settings: Defaults, \"Specify import filter for the data files\"."
                                      : "Check the import settings: Settings, \"Set import for the format of data files\".");
}

TEST_F(DataTables, AFileWithoutAUsableTableFailsNamingItsPathAndReason) {
    // The reasons cover the file ending before the names or data line; more than 100 columns or
    // 6000 slices; binary or UTF-16 content; a names line yielding no name through a wrong
    // separator, numbers, empties or a first column past them; an overflowing number with its line
    // and column; and failures of the path itself.
    const std::vector<FailureCase> cases = {
        {"ends before the name line", "a.csv", 4, 5, 2, "a\r\nb\r\n", "No isotope names on line 4: the file ends before it. %"},
        {"an empty file", "a.csv", 4, 5, 2, "", "No isotope names on line 4: the file ends before it. %"},
        {"ends before the first data line", "a.csv", 1, 4, 1, "A\r\nskipped\r\n",
         "No data line: the file ends before line 4. %"},
        {"101 names", "a.csv", 1, 2, 1, fields(101, "n") + "\r\n1\r\n", "More than 100 columns on line 1."},
        {"a data line of 101 fields", "a.csv", 1, 2, 1, "A\r\n1\r\n" + fields(101, "") + "\r\n2\r\n",
         "More than 100 columns on line 3."},
        {"6001 slices", "a.csv", 1, 2, 1, "A\r\n" + repeat("1\r\n", 6001), "More than 6000 time slices."},
        {"names without a data line", "a.csv", 4, 5, 2, kHead + "Time [Sec],Pb206,U238\r\n",
         "No data line: no line from line 5 on holds a number."},
        {"names and a footer without numbers", "a.xl", 4, 5, 2,
         kHead + "Time [Sec],Pb206,U238\r\n,,\r\n\r\n          Printed: 9/30/2015 2:35:14 PM,,\r\n",
         "No data line: no line from line 5 on holds a number."},
        {"random bytes", "a.csv", 4, 5, 2, random_bytes(4096),
         "The file is not a text table: it holds binary data or UTF-16 text."},
        {"UTF-16 text", "a.txt", 4, 5, 2, utf16(kHead + "Time [Sec]\tPb206\tU238\r\n0.5\t100\t5\r\n"),
         "The file is not a text table: it holds binary data or UTF-16 text."},
        {"spreadsheet bytes named .csv", "a.csv", 4, 5, 2,
         std::string("PK\x03\x04\x14\x00\x06\x00\x08\x00\x00\x00!\x00", 14) + "[Content_Types].xml\r\nxl/workbook",
         "The file is not a text table: it holds binary data or UTF-16 text."},
        {"a semicolon file", "a.csv", 4, 5, 2, kHead + "Time [Sec];Pb206;U238\r\n0.5;100;5\r\n1.0;120;6\r\n",
         "No isotope names on line 4. %"},
        {"a Tab table read as CSV", "a.csv", 1, 2, 2, "Time\tPb206\tU238\r\n0.1\t100\t5\r\n",
         "No isotope names on line 1. %"},
        {"a Thermo export read at the kit's lines", "a.csv", 4, 5, 2,
         "Thermo Fisher Raw Data\r\nMonday, November 22, 2021\r\nrun-02.FIN\r\n400\r\n0\r\n2,2,2\r\nCPS\r\n"
         "Time,206Pb,232Th,238U\r\n0.000,8484.3,17445.1,3919.0\r\n",
         "No isotope names on line 4. %"},
        {"an export whose line 4 gives empty names", "a.csv", 4, 5, 2,
         "run:11/08/2022;,,,\r\nSoftware:Name=Qtegra;,,,\r\nConfiguration:Machine=iCAP TQ;,,,\r\n"
         "U1-TQ-NH3:Gas Flow=0;Q1 Entry Lens=-126.8,,,\r\nRF Generator:RF Plasma=1;,,,\r\n",
         "No isotope names on line 4. %"},
        {"a Perkin-Elmer export whose line 4 gives numbers", "a.xl", 4, 5, 2,
         "Sample ID,run 7\r\nMethod,trace\r\nReplicates,1\r\n0.,700.017,  0. ,700.017\r\n1,2,3,4\r\n",
         "No isotope names on line 4. %"},
        {"firstCOL past the names", "a.csv", 1, 2, 3, "T,A\r\n1,2\r\n", "No isotope names on line 1. %"},
        {"only empty and blank names", "a.csv", 1, 2, 2, "T,, ,\t\r\n1,2,3,4\r\n", "No isotope names on line 1. %"},
        {"1e400", "a.csv", 4, 5, 2, kHead + "Time [Sec],Pb206,U238\r\n0.5,100,5\r\n1.0,6,-1e400\r\n",
         "A number too large to store on line 6, column 3."},
        {"a 10 MB run of digits", "a.txt", 4, 5, 2,
         kHead + "Time [Sec]\tPb206\tU238\r\n0.5\t" + std::string(10 << 20, '9') + "\t5\r\n",
         "A number too large to store on line 5, column 2."},
        {"a file that is not there", "gone.csv", 4, 5, 2, "", "The file does not exist.", Made::Nothing},
        {"a folder", "folder.csv", 4, 5, 2, "", "The file cannot be read: it is a folder.", Made::Folder},
        {"a symbolic link that leads to itself", "loop.csv", 4, 5, 2, "",
         "The file cannot be read: too many symbolic links.", Made::LinkLoop},
        {"an ending no reader takes", "run.dat", 4, 5, 2, kHead + "Time [Sec],Pb206\r\n0.5,100\r\n",
         "Only data files ending in .csv, .txt or .xl can be loaded."},
    };
    // Both modes run because mode 1 also fills Pos_U238 from the names, so its reset is seen where
    // it had been set.
    for (int method : {0, 1}) {
        for (const FailureCase& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " in mode " + std::to_string(method));
            store.Method = method;
            set_all_layouts(1, 2, 1);
            // A good load fills names, slices and positions, and the next lines set the selection
            // fields by hand, so the failed load can be seen to clear each of them.
            ASSERT_TRUE(Load_Data_File(store, ui, windows, write("good.csv", "Pb206,Pb207,Pb208,U238\r\n1,2,3,4\r\n")));
            ASSERT_EQ(store.Pos_U238, method == 1 ? 4 : 0);
            store.IS_Index1 = 2;
            store.Sel_Start = 1;
            store.Blank_End = 1;

            set_all_layouts(c.iso_line, c.dat_line, c.first_col);
            // Only File cases write content; the others only take their name inside the temporary
            // folder.
            const std::string path = c.made == Made::File ? write(c.name, c.content) : this->path(c.name);
            if (c.made == Made::Folder) std::filesystem::create_directories(path);
            // The link names itself, so following it loops; the check stops the second mode from
            // creating it again.
            if (c.made == Made::LinkLoop && !std::filesystem::is_symlink(path)) std::filesystem::create_symlink(c.name, path);
            // A fresh ui per case, so exactly one message is expected.
            ui = ScriptedUi();
            const int settings_shown = windows.settings_shown;
            EXPECT_FALSE(Load_Data_File(store, ui, windows, path));
            ASSERT_EQ(ui.messages().size(), 1u);
            const MessageRequest& shown = ui.messages().back().request;
            // The message is a fixed head with the path, then two carriage returns and the reason.
            EXPECT_EQ(shown.text, "Error occurred while trying to load file: " + path +
                                      " , please retry or check the file.\r\r" + with_hint(c.reason, method));
            EXPECT_EQ(shown.icon, MsgIcon::Exclamation);
            EXPECT_EQ(shown.title, "TARVIK");
            EXPECT_EQ(store.Num_Iso, 0);
            EXPECT_EQ(store.Num_Slices, 0);
            EXPECT_EQ(store.Data_File, "");
            EXPECT_EQ(store.Data_File_Path, "");
            EXPECT_EQ(store.Iso_Name[1], "");
            EXPECT_EQ(store.Pos_U238, 0);
            EXPECT_EQ(store.Pos_Pb206, 0);
            EXPECT_EQ(store.IS_Index1, 0);
            EXPECT_FALSE(store.Sel_Start);
            EXPECT_FALSE(store.Blank_End);
            EXPECT_EQ(windows.settings_shown, settings_shown);  // no post-load processing
        }
    }
}

// A read that the system refuses midway stops the load with the system's
// reason: here the memory of the loading process, whose first page is
// mapped nowhere (EIO).
TEST_F(DataTables, AReadThatFailsGivesTheSystemsReason) {
    // Opening succeeds, so the failure comes from the read, and the system's text follows "cannot
    // be read:".
    const std::string file = path("memory.csv");
    std::filesystem::create_symlink("/proc/self/mem", file);
    set_csv_layout(1, 2, 2);
    EXPECT_FALSE(Load_Data_File(store, ui, windows, file));
    EXPECT_EQ(ui.message_texts(), (std::vector<std::string>{
                                       "Error occurred while trying to load file: " + file +
                                       " , please retry or check the file.\r\rThe file cannot be read: Input/output "
                                       "error.",
                                   }));
}

// The roads hand the store's own path field to the reader, which the
// no-data state empties: the message still names the file.
TEST_F(DataTables, TheMessageNamesTheFileWhenThePathIsTheStoresOwn) {
    set_all_layouts(4, 5, 2);
    for (const char* name : {"short.csv", "short.TXT", "short.xl", "short.dat"}) {
        SCOPED_TRACE(name);
        ui = ScriptedUi();
        store.Data_File_Path = write(name, "one line only\r\n");
        // The path is copied before the load, since the store's own field is emptied on failure;
        // the message must start with the copy's value.
        const std::string chosen = store.Data_File_Path;
        EXPECT_FALSE(Load_Data_File(store, ui, windows, store.Data_File_Path));
        ASSERT_EQ(ui.messages().size(), 1u);
        EXPECT_EQ(ui.messages()[0].request.text.rfind("Error occurred while trying to load file: " + chosen +
                                                          " , please retry or check the file.\r\r",
                                                      0),
                  0u);
    }
}

TEST_F(DataTables, MissingFileIsAFailedLoad) {
    // A direct Load_Data_CSV call reports a missing file as Load_Data_File does, and runs no
    // post-load processing.
    const std::string path = (folder_ / "nowhere.csv").string();
    EXPECT_FALSE(Load_Data_CSV(store, ui, windows, path));
    EXPECT_EQ(ui.message_texts(),
              std::vector<std::string>{"Error occurred while trying to load file: " + path +
                                       " , please retry or check the file.\r\rThe file does not exist."});
    EXPECT_EQ(windows.settings_shown, 0);  // no post-load processing
}

TEST_F(DataTables, TheEndingChoosesTheReaderInAnyCase) {
    // The same bytes give 3 slices as CSV, 2 as XL (empty line skipped), one column as TXT.
    const std::string content = "Time,A\r\n1,2\r\n\r\n3,4\r\n";
    set_all_layouts(1, 2, 1);
    struct Ending {
        const char* name;
        int iso, slices;
    };
    // Endings match without regard to case: .CSV, .Csv, .TxT and .xL each pick the same reader as
    // the lowercase ending, and Data_File keeps the name as written.
    for (const Ending& e : {Ending{"a.csv", 2, 3}, Ending{"a.CSV", 2, 3}, Ending{"a.Csv", 2, 3},
                            Ending{"a.txt", 1, 2}, Ending{"a.TxT", 1, 2}, Ending{"a.xl", 2, 2},
                            Ending{"a.XL", 2, 2}, Ending{"a.xL", 2, 2}}) {
        SCOPED_TRACE(e.name);
        ASSERT_TRUE(Load_Data_File(store, ui, windows, write(e.name, content)));
        EXPECT_EQ(store.Num_Iso, e.iso);
        EXPECT_EQ(store.Num_Slices, e.slices);
        EXPECT_EQ(store.Data_File, e.name);
    }
}

TEST_F(DataTables, AnUnknownEndingIsAFailedLoadWithItsOwnMessage) {
    set_all_layouts(1, 2, 1);
    ASSERT_TRUE(Load_Data_File(store, ui, windows, write("a.csv", "A\r\n1\r\n")));
    // "cv" has no dot at all, and .xls is refused although .xl loads, so the whole ending must
    // match; each failure clears the earlier good load.
    for (const char* name : {"run.dat", "run.xls", "cv"}) {
        const std::string path = write(name, "A\r\n1\r\n");
        EXPECT_FALSE(Load_Data_File(store, ui, windows, path));
        EXPECT_EQ(ui.message_texts().back(),
                  "Error occurred while trying to load file: " + path +
                      " , please retry or check the file.\r\rOnly data files ending in .csv, .txt or .xl can be loaded.");
        EXPECT_EQ(store.Num_Iso, 0);
        EXPECT_EQ(store.Data_File, "");
    }
}

// Counts(2,2) was loaded as 4 and Net_Counts(2,2) set to 9; after Clear_Data_Arrays both read 1.0.
// Flags, ratios and Zizi values read 0 and names are empty, while Num_Iso stays 2.
TEST_F(DataTables, ClearDataArraysResetsThePreviousRange) {
    set_csv_layout(1, 2, 1);
    ASSERT_TRUE(Load_Data_CSV(store, ui, windows, write("a.csv", "A,B\r\n1,2\r\n3,4\r\n")));
    store.Net_Counts(2, 2) = 9;
    store.Outlier_Flag[2] = 3;
    store.Ratio_76[1] = 0.5;
    store.Zizi_Z68[2] = 0.25;
    Clear_Data_Arrays(store);
    EXPECT_EQ(store.Counts(2, 2), 1.0);
    EXPECT_EQ(store.Net_Counts(2, 2), 1.0);
    EXPECT_EQ(store.Outlier_Flag[2], 0);
    EXPECT_EQ(store.Ratio_76[1], 0.0);
    EXPECT_EQ(store.Zizi_Z68[2], 0.0);
    EXPECT_EQ(store.Iso_Name[1], "");
    EXPECT_EQ(store.Iso_Norm[2], "");
    EXPECT_EQ(store.Num_Iso, 2);  // the counts of the data stay until the next reader runs
}

// Both files have three slices, so the second load must leave 3 in Prev_Num_Slices.
TEST_F(DataTables, ReaderKeepsThePreviousSliceCount) {
    set_csv_layout(1, 2, 1);
    ASSERT_TRUE(Load_Data_CSV(store, ui, windows, write("a.csv", "A\r\n1\r\n2\r\n3\r\n")));
    ASSERT_TRUE(Load_Data_CSV(store, ui, windows, write("b.csv", "A\r\n1\r\n2\r\n3\r\n")));
    EXPECT_EQ(store.Prev_Num_Slices, 3);
}

// Every real instrument export loads with the layout its description gives.
struct RealFile {
    const char* name;
    int iso_line, dat_line;
    std::vector<std::string> names;
    int slices;
};

TEST_F(DataTables, RealInstrumentExportsLoad) {
    // Without the folder, TARVIK_SKIP_UNLESS_CI decides whether the test is skipped.
    const std::filesystem::path dir = TARVIK_REALDATA_DIR;
    if (!std::filesystem::is_directory(dir)) TARVIK_SKIP_UNLESS_CI("no real data at " + dir.string());
    const std::vector<std::string> upb2015 = {"Si29",  "Zr91",  "Zr96",  "Hf178", "Pb204",
                                              "Pb206", "Pb207", "Pb208", "Th232", "U238"};
    const std::vector<std::string> carbonate = {"Al27",  "Si29",  "Ca43",  "Mn55",  "Fe57",  "Ga71",
                                                "Rb85",  "Sr88",  "Zr90",  "Ba137", "Ce140", "Hg202",
                                                "Pb204", "Pb206", "Pb207", "Pb208", "Th232", "U238"};
    const std::vector<std::string> zircon2014 = {
        "Li7",   "Mg24",  "Al27",  "Si29",  "P31",   "Ca43",  "Ti49",  "Y89",   "La139", "Ce140",
        "Pr141", "Nd146", "Sm147", "Eu153", "Gd157", "Tb159", "Dy163", "Ho165", "Er166", "Tm169",
        "Yb172", "Lu175", "Hf177", "Pb206", "Th232", "U238"};
    const std::vector<std::string> glass2021 = {"Li7",  "Be9",  "B11",  "Na23", "Al27", "Si29", "Ti47", "Ti49",
                                                "Mn55", "Fe57", "Ga69", "Ga71", "Ge72", "Ge73", "Sn118"};
    // Names that begin with the mass, or that are numbers such as 223.25, stay exactly as written.
    const std::vector<std::string> fin2 = {"206Pb", "223.25", "232Th", "238U", "207Pb", "202Hg", "204Pb", "208Pb"};
    // Each export is read with its own names and data lines and must give exactly these names, in
    // order, and this slice count.
    const std::vector<RealFile> files = {
        {"agilent_cps_2015_91500_spot9.csv", 4, 5, upb2015, 147},
        {"agilent_cps_2015_GJ1_spot9.csv", 4, 5, upb2015, 147},
        {"agilent_cps_2015_Plesovice_spot9.csv", 4, 5, upb2015, 147},
        {"agilent_cps_2015_NIST610_spot9.csv", 4, 5, upb2015, 147},
        {"agilent_cps_2023_NIST612_spot2.csv", 4, 5, carbonate, 170},
        {"agilent_cps_2023_WC1_calcite_spot1.csv", 4, 5, carbonate, 170},
        {"qtegra_icaptq_2022_NIST610_spot2.csv", 14, 16,
         {"27Al", "43Ca", "90Zr", "172Yb", "177Yb", "175Lu", "177Lu", "176Hf", "177Hf", "178Hf"}, 69},
        {"element_fin2_2021_blank_Blk01.FIN2", 8, 9, fin2, 200},
        {"element_fin2_2021_91500_spot02.FIN2", 8, 9, fin2, 400},
        {"agilent_counts_2014_Temora_spot6.csv", 4, 5, zircon2014, 122},
        {"agilent_counts_2014_NIST610_spot02.csv", 4, 5, zircon2014, 122},
        {"agilent_counts_2014_zircon_0126.csv", 4, 5, zircon2014, 122},
        {"agilent_cps_2015_glass_3spots_STD-3.csv", 4, 5,
         {"Mg24", "Mg25", "Al27", "Ca43", "Ca44", "Mn55", "Sr88", "Ba137", "Ba138"}, 699},
        {"agilent_cps_2021_NIST610_a01.csv", 4, 5, glass2021, 400},
        {"agilent_cps_2021_quartz_a17.csv", 4, 5, glass2021, 400},
    };
    for (const RealFile& f : files) {
        SCOPED_TRACE(f.name);
        // First column 2 for every file, so each export's leading column is never read as a name.
        set_csv_layout(f.iso_line, f.dat_line, 2);
        ASSERT_TRUE(Load_Data_CSV(store, ui, windows, (dir / f.name).string()));
        EXPECT_EQ(store.Num_Iso, static_cast<int>(f.names.size()));
        for (std::size_t i = 0; i < f.names.size(); ++i) EXPECT_EQ(store.Iso_Name[i + 1], f.names[i]);
        EXPECT_EQ(store.Num_Slices, f.slices);
    }
    // The ui is shared through the loop, so no export may have shown a message.
    EXPECT_TRUE(ui.messages().empty());
}

}  // namespace
}  // namespace tarvik
