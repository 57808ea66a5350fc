// Every reader of a file that the user or the working folder gives takes a
// file up to the size its kind can hold and refuses one byte more, naming
// the limit; and names what stands there instead of a file: nothing, a
// folder, a named pipe, a device or a socket.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/files/data_import.h"
#include "core/files/master_file.h"
#include "core/files/reference_files.h"
#include "core/files/reference_files_blank_data.h"
#include "core/files/settings_file.h"
#include "core/files/stat_tables.h"
#include "core/support/import_test_support.h"
#include "core/support/socket_file.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;

const std::string kLoadError = "Error occurred while trying to load file: ";

std::string please_retry(const std::string& path) {
    return kLoadError + path + " , please retry or check the file.\r\r";
}

std::string settings_reference(const std::string& path, const char* file, const char* ending) {
    return kLoadError + path + ".\r\rProbably the path or the file name of the " + file +
           " in the Settings is not correct.\r\rOpen Settings, browse and select an existing " + ending +
           " file and save the settings. At the next start Tarv will find it.\r\r";
}

// A reader as a load road calls it, and its message up to the line of the reason.
struct Reader {
    const char* name;  // the file's name, whose ending chooses the data reader
    bool (*load)(DataStore&, Ui&, PostLoadWindows&, const std::string&);
    std::string (*message)(const std::string& path);
};

// A reader that opens no window after its load.
template <auto load>
bool without_windows(DataStore& store, Ui& ui, PostLoadWindows&, const std::string& path) {
    return load(store, ui, path);
}

bool data_file(DataStore& store, Ui& ui, PostLoadWindows& windows, const std::string& path) {
    return Load_Data_File(store, ui, windows, path);
}

const std::vector<Reader>& readers() {
    static const std::vector<Reader> all = {
        {"data.csv", data_file, please_retry},
        {"blank.xl", without_windows<Blank_From_Data_File>, please_retry},
        {"settings.set", without_windows<Load_Settings_IS>,
         [](const std::string& p) {
             return kLoadError + p +
                    "\r\rSpecify the path using the menu of 'File Selection' window: [Settings] / [Specify the path "
                    "to the StartKit directory].\r\r";
         }},
        {"defaults.def", without_windows<Load_Defaults_UP>,
         [](const std::string& p) { return kLoadError + p + "\r\r"; }},
        {"standard.stc", without_windows<Load_Std_Composition>,
         [](const std::string& p) { return settings_reference(p, "Std Composition File", "STC"); }},
        {"standard.stm", without_windows<Load_Std_Measurement>, please_retry},
        {"blank.blk", without_windows<Load_Blank_File>, please_retry},
        {"times.dwe", without_windows<Load_Dwell_File>,
         [](const std::string& p) { return settings_reference(p, "Dwell file", "DWE"); }},
        {"batch.msf", without_windows<Load_Master_File>, please_retry},
        {"grubbs.dat", without_windows<Load_Grubbs_Table>,
         [](const std::string&) {
             return kLoadError +
                    "'grubbs.dat'\r\rThis statistical table must be in the directory where the EXE file is placed.\r\r";
         }},
    };
    return all;
}

const Reader& reader(const std::string& name) {
    for (const Reader& r : readers())
        if (name == r.name) return r;
    throw std::invalid_argument(name);
}

std::string file_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Written as a copy tool writes it, without waiting for the disk.
void put_file(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    ASSERT_TRUE(out.flush()) << path;
}

class FileKinds : public testing::ImportTest {
protected:
    void SetUp() override {
        ImportTest::SetUp();
        set_all_layouts(4, 5, 2);  // the start kit's
    }

    bool load(const Reader& r, const std::string& path) {
        ui = ScriptedUi();
        return r.load(store, ui, windows, path);
    }
};

// A legal file of each kind, lengthened within a field that takes any length
// (a name, a title, a comment, a line read past) to exactly the limit, is
// read; one byte more is refused, the message naming the kind and its limit.
TEST_F(FileKinds, EachKindReadsItsLargestFileAndRefusesOneByteMore) {
    const fs::path kit = TARVIK_STARTKIT_DIR;
    struct Case {
        const char* reader;
        std::string content;
        std::string lengthened_after;
        std::uintmax_t limit;
        std::string refusal;
    };
    const Case cases[] = {
        {"data.csv", file_text(kit / "example-1.csv"), "D:\\Data", 64'000'000,
         "The file is larger than a data file can be (at most 64 MB)."},
        {"blank.xl", "blank run\r\nTime,Li7,Na23\r\n0.1,10,20\r\n0.2,11,21\r\n0.3,12,22\r\n0.4,13,23\r\n0.5,14,24\r\n",
         "blank run", 128'000'000, "The file is larger than a blank measurement file can be (at most 128 MB)."},
        {"settings.set", file_text(kit / "Tarvik-default-h.set"), "\"TARVIK start kit: ", 1'000'000,
         "The file is larger than a Setting File can be (at most 1 MB)."},
        {"defaults.def", file_text(kit / "Tarvik-default-UPb.def"), "\"TARVIK start kit: ", 1'000'000,
         "The file is larger than a Default File can be (at most 1 MB)."},
        {"standard.stc", file_text(kit / "NIST610-GeoReM.stc"), "\"NIST SRM 610", 1'000'000,
         "The file is larger than a Standard Composition File can be (at most 1 MB)."},
        {"standard.stm", file_text(kit / "nbs-610-2004-12-19-1.stm"), "\"Li7", 250'000,
         "The file is larger than a Standard Measurement File can be (at most 250 kB)."},
        {"blank.blk", file_text(kit / "2004-12-19-a.blk"), "\"Li7", 250'000,
         "The file is larger than a Blank File can be (at most 250 kB)."},
        {"times.dwe", file_text(kit / "Tarvik-default.dwe"), "\"Tarvik default dwell times", 250'000,
         "The file is larger than a Dwell Time File can be (at most 250 kB)."},
        {"batch.msf", file_text(fs::path(TARVIK_SOURCE_DIR) / "fuzz/seeds/master/stored.msf"), "\"No.", 10'000'000,
         "The file is larger than a master file can be (at most 10 MB)."},
        {"grubbs.dat", file_text(fs::path(TARVIK_PROGRAM_DIR) / "grubbs.dat"), "Two-sided", 64'000,
         "The file is larger than a statistical table can be (at most 64 kB)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reader);
        const Reader& r = reader(c.reader);
        const std::string path = this->path(c.reader);
        std::string content = c.content;
        const std::size_t at = content.find(c.lengthened_after);
        ASSERT_NE(at, std::string::npos);
        ASSERT_LT(content.size(), c.limit);
        content.insert(at + c.lengthened_after.size(), c.limit - content.size(), 'x');

        put_file(path, content);
        EXPECT_TRUE(load(r, path));
        EXPECT_EQ(ui.message_texts(), std::vector<std::string>{});

        content.insert(at + c.lengthened_after.size(), 1, 'x');
        put_file(path, content);
        EXPECT_FALSE(load(r, path));
        EXPECT_EQ(ui.message_texts(), std::vector<std::string>{r.message(path) + c.refusal});
    }
}

// What stands under the name instead of a file is named on the message's
// last line by every reader; a named pipe without a writer is refused at
// once, and the device is not read.
TEST_F(FileKinds, EveryReaderNamesWhatStandsInsteadOfAFile) {
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> make;
        std::string reason;
    };
    const Case cases[] = {
        {"missing", [](const std::string&) {}, "The file does not exist."},
        {"folder", [](const std::string& p) { fs::create_directory(p); }, "The file cannot be read: it is a folder."},
        {"pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "The file cannot be read: it is a named pipe (FIFO), not a regular file."},
        {"device", [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
         "The file cannot be read: it is a device, not a regular file."},
        {"socket", testing::make_socket, "The file cannot be read: it is a socket, not a regular file."},
    };
    for (const Reader& r : readers()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(r.name) + ", " + c.what);
            const std::string path = this->path(std::string(c.what) + "-" + r.name);
            c.make(path);
            EXPECT_FALSE(load(r, path));
            EXPECT_EQ(ui.message_texts(), std::vector<std::string>{r.message(path) + c.reason});
        }
    }
}

}  // namespace
}  // namespace tarvik
