#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/data_import.h"
#include "core/support/import_test_support.h"
#include "core/support/skip_unless_ci.h"

namespace tarvik {
namespace {

using testing::ImportTest;

enum class Reader { CSV, TXT, XL };

bool load_with(Reader reader, DataStore& store, Ui& ui, PostLoadWindows& windows, const std::string& path) {
    switch (reader) {
        case Reader::CSV: return Load_Data_CSV(store, ui, windows, path);
        case Reader::TXT: return Load_Data_TXT(store, ui, windows, path);
        case Reader::XL: return Load_Data_XL(store, ui, windows, path);
    }
    return false;
}

struct Cell {
    int slice, iso;
    double value;
};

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

std::vector<std::string> names_list(int count, const std::string& prefix) {
    std::vector<std::string> names;
    for (int k = 1; k <= count; ++k) names.push_back(prefix + std::to_string(k));
    return names;
}

std::string fields(int count, const std::string& prefix) {
    std::string line;
    for (int k = 1; k <= count; ++k) line += (k > 1 ? "," : "") + prefix + std::to_string(k);
    return line;
}

const std::vector<TableCase>& table_cases() {
    static const std::vector<TableCase> cases = {
        {"names and values by column", Reader::CSV, 1, 2, 2, "Time,Pb206,U238\r\n0.1,100,5\r\n0.2,120,6\r\n",
         {"Pb206", "U238"}, 2, {{1, 1, 100}, {2, 2, 6}, {1, 2, 5}, {2, 1, 120}}},
        {"the same table with Tabs", Reader::TXT, 1, 2, 2, "Time\tPb206\tU238\r\n0.1\t100\t5\r\n0.2\t120\t6\r\n",
         {"Pb206", "U238"}, 2, {{1, 1, 100}, {2, 2, 6}}},
        {"a Tab table read as CSV is one column, dropped", Reader::CSV, 1, 2, 2,
         "Time\tPb206\tU238\r\n0.1\t100\t5\r\n0.2\t120\t6\r\n", {}, 2, {}},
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
        {"field values", Reader::CSV, 1, 2, 1, "a,b,c,d,e,f,g\r\n1.5E3,1 2 3,12abc,abc,,-4.5e-1,+.5\r\n",
         {"a", "b", "c", "d", "e", "f", "g"}, 1,
         {{1, 1, 1500}, {1, 2, 123}, {1, 3, 12}, {1, 4, 0}, {1, 5, 0}, {1, 6, -0.45}, {1, 7, 0.5}}},
        {"a short line reads 0 where it has no field", Reader::CSV, 1, 2, 1, "A,B,C\r\n1,2,3\r\n4\r\n7,8,9\r\n",
         {"A", "B", "C"}, 3, {{2, 1, 4}, {2, 2, 0}, {2, 3, 0}, {3, 3, 9}}},
        {"fields beyond the names are not data", Reader::CSV, 1, 2, 1, "A\r\n1,2,3\r\n", {"A"}, 1, {{1, 1, 1}}},
        {"firstCOL 1 keeps every column", Reader::CSV, 1, 2, 1, "T,A\r\n1,2\r\n", {"T", "A"}, 1, {{1, 1, 1}}},
        {"firstCOL past the names leaves no isotope", Reader::CSV, 1, 2, 3, "T,A\r\n1,2\r\n", {}, 1, {}},
        {"header lines and a line between names and data", Reader::CSV, 3, 5, 2,
         "path\r\nunit\r\nTime,Li7\r\ndwell\r\n0.5,10\r\n", {"Li7"}, 1, {{1, 1, 10}}},
        {"data start right after the names when datLINE is not below", Reader::CSV, 2, 1, 1, "x\r\nA\r\n3\r\n",
         {"A"}, 1, {{1, 1, 3}}},
        {"a file ending after the names has no slice", Reader::CSV, 1, 3, 1, "A\r\nskipped\r\n", {"A"}, 0, {}},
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
        auto fresh = std::make_unique<DataStore>();
        DataStore& s = *fresh;
        s.setCPS_IS = 1;
        s.setCSVisoLINE = s.setTXTisoLINE = s.setXLisoLINE = c.iso_line;
        s.setCSVdatLINE = s.setTXTdatLINE = s.setXLdatLINE = c.dat_line;
        s.setCSVfirstCOL = s.setTXTfirstCOL = s.setXLfirstCOL = c.first_col;
        const std::string path = write("table.dat", c.content);
        ASSERT_TRUE(load_with(c.reader, s, ui, windows, path));
        if (!c.names.empty() || c.first_col > 1) {
            ASSERT_EQ(s.Num_Iso, static_cast<int>(c.names.size()));
            for (std::size_t i = 0; i < c.names.size(); ++i) EXPECT_EQ(s.Iso_Name[i + 1], c.names[i]);
        }
        EXPECT_EQ(s.Num_Slices, c.slices);
        for (const Cell& cell : c.cells) {
            EXPECT_DOUBLE_EQ(s.Counts(cell.slice, cell.iso), cell.value) << cell.slice << "," << cell.iso;
        }
        EXPECT_EQ(s.Data_File_Path, path);
        EXPECT_EQ(s.Data_File, "table.dat");
    }
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(DataTables, ShortLineDoesNotKeepThePreviousFilesValues) {
    set_csv_layout(1, 2, 1);
    ASSERT_TRUE(Load_Data_File(store, ui, windows, write("big.csv", "A,B\r\n1,2\r\n3,4\r\n")));
    ASSERT_TRUE(Load_Data_File(store, ui, windows, write("small.csv", "A,B\r\n5\r\n6,7\r\n")));
    EXPECT_EQ(store.Counts(1, 2), 0.0);
    EXPECT_EQ(store.Counts(2, 2), 7.0);
}

struct FailureCase {
    const char* what;
    int iso_line, dat_line;
    std::string content;
};

TEST_F(DataTables, FailedLoadLeavesNoData) {
    const std::vector<FailureCase> cases = {
        {"ends before the name line", 3, 4, "a\r\nb\r\n"},
        {"ends before the first data line", 1, 4, "A\r\nskipped\r\n"},
        {"101 names", 1, 2, fields(101, "n") + "\r\n1\r\n"},
        {"a data line of 101 fields", 1, 2, "A\r\n1\r\n" + fields(101, "") + "\r\n2\r\n"},
        {"6001 slices", 1, 2, "A\r\n" + repeat("1\r\n", 6001)},
        {"an empty file", 1, 2, ""},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.what);
        store.Method = 1;
        set_csv_layout(1, 2, 1);
        ASSERT_TRUE(Load_Data_File(store, ui, windows, write("good.csv", "Pb206,Pb207,Pb208,U238\r\n1,2,3,4\r\n")));
        ASSERT_EQ(store.Pos_U238, 4);
        store.IS_Index1 = 2;
        store.Sel_Start = 1;
        store.Blank_End = 1;

        set_csv_layout(c.iso_line, c.dat_line, 1);
        const std::string path = write("bad.csv", c.content);
        EXPECT_FALSE(Load_Data_File(store, ui, windows, path));
        ASSERT_FALSE(ui.messages().empty());
        const MessageRequest& shown = ui.messages().back().request;
        EXPECT_EQ(shown.text, "Error occurred while trying to load file: " + path + " , please retry or check the file.");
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
    }
}

TEST_F(DataTables, MissingFileIsAFailedLoad) {
    const std::string path = (folder_ / "nowhere.csv").string();
    EXPECT_FALSE(Load_Data_CSV(store, ui, windows, path));
    EXPECT_EQ(ui.message_texts(),
              std::vector<std::string>{"Error occurred while trying to load file: " + path +
                                       " , please retry or check the file."});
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
    for (const char* name : {"run.dat", "run.xls", "cv"}) {
        const std::string path = write(name, "A\r\n1\r\n");
        EXPECT_FALSE(Load_Data_File(store, ui, windows, path));
        EXPECT_EQ(ui.message_texts().back(), "Error occurred while trying to load file: " + path +
                                                 "\r\rOnly data files ending in .csv, .txt or .xl can be loaded.");
        EXPECT_EQ(store.Num_Iso, 0);
        EXPECT_EQ(store.Data_File, "");
    }
}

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
    const std::vector<std::string> fin2 = {"206Pb", "223.25", "232Th", "238U", "207Pb", "202Hg", "204Pb", "208Pb"};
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
        set_csv_layout(f.iso_line, f.dat_line, 2);
        ASSERT_TRUE(Load_Data_CSV(store, ui, windows, (dir / f.name).string()));
        EXPECT_EQ(store.Num_Iso, static_cast<int>(f.names.size()));
        for (std::size_t i = 0; i < f.names.size(); ++i) EXPECT_EQ(store.Iso_Name[i + 1], f.names[i]);
        EXPECT_EQ(store.Num_Slices, f.slices);
    }
    EXPECT_TRUE(ui.messages().empty());
}

}  // namespace
}  // namespace tarvik
