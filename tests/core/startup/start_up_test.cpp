/*
 * Tests the program start. Main reads the statistical tables from the program folder and the start
 * kit folder from a start_path file, then the settings and the files they name from that folder,
 * reporting each failure in turn through a ScriptedUi. Each StartUp test runs in a private
 * temporary folder, with HOME, XDG_CONFIG_HOME and the working directory pointed inside it.
 * Further tests cover start_path precedence, size limits and saving, the signal dispositions Main
 * leaves, waits for files stamped ahead of the clock, and how stored paths resolve against the
 * working folder.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/store/data_store.h"
#include "core/base/file_io.h"
#include "core/calc/post_load_windows.h"
#include "core/files/load_messages.h"
#include "core/startup/start_up.h"
#include "core/startup/working_folder.h"
#include "forms/scripted_ui.h"
#include "core/base/file_version.h"
#include "core/support/file_clock.h"
#include "core/support/loop_file_system.h"
#include "core/support/skip_unless_ci.h"
#include "core/support/startup_fixtures.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;
using testing::read_text;

// The start kit folder the tests start from; start_path files written here point at it.
const std::string kKit = TARVIK_STARTKIT_DIR;

// The leading quote closes the one opened before the table's name in the message.
const std::string kTableHint = "'\r\rThis statistical table must be in the directory where the EXE file is placed.";
// Every start_path failure message begins with this, followed by the reason if there is one.
const std::string kStartPathMessage =
    "Error occurred while trying to load file: 'start_path' \r\rThis file contains the path to the necessary start "
    "kit of Tarvik and must be in the work directory of the EXE program.\r\r";
const std::string kSettingsHint =
    "\r\rSpecify the path using the menu of 'File Selection' window: [Settings] / [Specify the path to the "
    "StartKit directory].";

// An environment variable set for one test and restored afterwards.
class ScopedEnv {
public:
    // The old value is saved before the change, so the destructor restores it, or unsets the
    // variable if it had none.
    ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        set(value);
    }
    ~ScopedEnv() { set(old_); }
    // An empty optional unsets the variable instead of setting it to an empty string.
    void set(const std::optional<std::string>& value) {
        if (value) ::setenv(name_, value->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

// A program folder, a user's home and configuration folder and a working
// directory, all private to the test, so no real configuration is read.
class StartUp : public testing::TempFolderTest {
protected:
    // The variables point into folders that already exist, and the process moves into cwd so that
    // files looked for in the working directory are the test's own.
    void SetUp() override {
        TempFolderTest::SetUp();
        for (const char* dir : {"prog", "home", "config", "cwd"}) fs::create_directories(folder_ / dir);
        home_.emplace("HOME", (folder_ / "home").string());
        config_.emplace("XDG_CONFIG_HOME", (folder_ / "config").string());
        old_cwd_ = fs::current_path();
        fs::current_path(folder_ / "cwd");
    }
    // The working directory is restored before the base teardown runs, and the variables are
    // restored by destroying their ScopedEnv objects.
    void TearDown() override {
        fs::current_path(old_cwd_);
        config_.reset();
        home_.reset();
        TempFolderTest::TearDown();
    }

    fs::path prog() const { return folder_ / "prog"; }
    // The folder is written as one quoted field ending in CRLF, the form Load_Start_Path reads
    // back.
    static void write_start_path(const fs::path& file, const std::string& folder) {
        fs::create_directories(file.parent_path());
        // An ASSERT here returns from this helper only, and the calling test carries on.
        ASSERT_TRUE(write_file_atomically(file, "\"" + folder + "\"\r\n"));
    }
    void copy_tables_into_program_folder() const {
        for (const char* table : {"grubbs.dat", "student.dat"})
            fs::copy_file(fs::path(TARVIK_PROGRAM_DIR) / table, prog() / table);
    }

    // Optional so that the variables are set in SetUp and restored in TearDown rather than at
    // construction.
    std::optional<ScopedEnv> home_, config_;
    fs::path old_cwd_;
    std::unique_ptr<DataStore> store_ = std::make_unique<DataStore>();
    ScriptedUi ui_;
    NoPostLoadWindows windows_;
};

TEST_F(StartUp, WithoutStartPathEachStartFileIsReportedInOrderAndNothingElseIsRead) {
    // Files of the right names beside the process and in the home folder must not be read.
    for (const fs::path& dir : {folder_ / "cwd", folder_ / "home"}) {
        std::string set = read_text(kKit + "/Tarvik-default-h.set");
        // The first character of the settings file is the method, so Method would read 1 if this
        // copy were loaded.
        set.replace(0, 1, "1");  // Method 1
        ASSERT_TRUE(write_file_atomically(dir / "Tarvik-default-h.set", set));
        fs::copy_file(fs::path(TARVIK_PROGRAM_DIR) / "grubbs.dat", dir / "grubbs.dat");
        write_start_path(dir / "start_path", kKit);
    }

    // The program folder is empty: no tables and no start_path.
    Main(*store_, ui_, windows_, prog());

    const std::string kMissing = "\r\rThe file does not exist.";
    // Nine messages in order: the two tables, start_path, the settings, the dwell-time and
    // composition files the settings would name, then the blank, standard and data files.
    EXPECT_EQ(ui_.message_texts(),
              (std::vector<std::string>{
                  "Error occurred while trying to load file: 'grubbs.dat" + kTableHint + kMissing,
                  "Error occurred while trying to load file: 'student.dat" + kTableHint + kMissing,
                  kStartPathMessage + "The file does not exist.",
                  // No working folder: no file was looked for.
                  "Error occurred while trying to load file: Tarvik-default-h.set" + kSettingsHint,
                  // Unread settings name no dwell-time or composition file.
                  "Error occurred while trying to load file: .\r\rProbably the path or the file name of the Dwell "
                  "file in the Settings is not correct.\r\rOpen Settings, browse and select an existing DWE file "
                  "and save the settings. At the next start Tarv will find it.\r\rThe file does not exist.",
                  "Error occurred while trying to load file: .\r\rProbably the path or the file name of the Std "
                  "Composition File in the Settings is not correct.\r\rOpen Settings, browse and select an "
                  "existing STC file and save the settings. At the next start Tarv will find it.\r\rThe file does "
                  "not exist.",
                  "Error occurred while trying to load file: 2004-12-19-a.blk , please retry or check the file.",
                  "Error occurred while trying to load file: nbs-610-2004-12-19-1.stm , please retry or check the "
                  "file.",
                  "Error occurred while trying to load file: example-1.csv , please retry or check the file.",
              }));
    for (const ScriptedUi::Shown& shown : ui_.messages()) {
        EXPECT_EQ(shown.request.icon, MsgIcon::Exclamation);
        EXPECT_EQ(shown.request.buttons, MsgButtons::Ok);
        EXPECT_EQ(shown.request.title, "TARVIK");
    }
    // None of the decoys was read: Start_Dir stays empty and Method stays 0.
    EXPECT_EQ(store_->Start_Dir, "");
    EXPECT_EQ(store_->Settings_File, "Tarvik-default-h.set");
    EXPECT_EQ(store_->Settings_File_Path, "");
    EXPECT_EQ(store_->Method, 0);
    // Without grubbs.dat, Grubbs_5 holds no value.
    EXPECT_FALSE(store_->Grubbs_5[10].has_value());
    EXPECT_EQ(store_->Dwell[1], 0.0);  // no uniform dwell time was read
    EXPECT_EQ(store_->Dwell[100], 0.0);
    EXPECT_EQ(store_->Num_Iso, 0);
    EXPECT_EQ(store_->Data_File, "");
    EXPECT_EQ(store_->Blk_File, "");
    EXPECT_EQ(store_->Stm_File, "");
}

TEST_F(StartUp, StartsFromTheStartKit) {
    copy_tables_into_program_folder();
    write_start_path(prog() / "start_path", kKit);

    Main(*store_, ui_, windows_, prog());

    // front() is reached only on failure, when a message exists to print.
    EXPECT_TRUE(ui_.messages().empty()) << ui_.message_texts().front();
    EXPECT_EQ(store_->Prog_Dir, prog().string());
    EXPECT_EQ(store_->Data_Dir, prog().string());
    EXPECT_EQ(store_->Start_Dir, kKit);
    EXPECT_EQ(store_->Settings_File_Path, kKit + "/Tarvik-default-h.set");
    EXPECT_EQ(store_->Method, 0);
    EXPECT_NEAR(*store_->Grubbs_5[10], 2.2900, 5e-5);
    EXPECT_NEAR(*store_->Student_T3[10], 2.2281, 5e-5);
    // Dwell is indexed from 1: each of the 100 entries takes the uniform 10 ms, and entry 0 stays
    // without a value.
    for (std::size_t i = 1; i <= 100; ++i) EXPECT_EQ(store_->Dwell[i], 0.01) << i;
    EXPECT_FALSE(store_->Dwell[0].has_value());
    EXPECT_EQ(store_->IS_Name1, "Ca43");
    EXPECT_EQ(store_->Blank_From_Data, 1);

    // The reference files the settings name, and the example data.
    EXPECT_EQ(store_->Dwe_File, kKit + "/Tarvik-default.dwe");
    EXPECT_EQ(store_->Stc_File, kKit + "/NIST610-GeoReM.stc");
    EXPECT_GT(store_->Stc_Count, 50);
    EXPECT_EQ(store_->Blk_File, "2004-12-19-a.blk");
    EXPECT_EQ(store_->Blk_File_Path, kKit + "/2004-12-19-a.blk");
    EXPECT_EQ(store_->Stm_File, "nbs-610-2004-12-19-1.stm");
    // The standard file gives one count per data column read from example-1.csv.
    EXPECT_EQ(store_->Stm_Count, store_->Num_Iso);
    EXPECT_EQ(store_->Data_File, "example-1.csv");
    EXPECT_EQ(store_->Data_File_Path, kKit + "/example-1.csv");
    EXPECT_GT(store_->Num_Iso, 20);
    EXPECT_GT(store_->Num_Slices, 100);
    // IS_Index1 is tested before indexing, so an index of 0 compares an empty name.
    EXPECT_EQ(store_->IS_Index1 > 0 ? store_->Iso_Name[store_->IS_Index1] : "", "Ca43");

    // The start values.
    EXPECT_EQ(store_->Interf_Name[1], "ThO248");
    EXPECT_EQ(store_->Interf_Name[4], "Ca43");
    EXPECT_EQ(store_->Interf_Name[12], "U235");
    // Both constants are compared exactly against the same products.
    EXPECT_EQ(store_->Lambda_238, 1e-10 * 1.55125);
    EXPECT_EQ(store_->Lambda_235, 1e-10 * 9.8485);
    EXPECT_EQ(store_->Uniform_Dwell, 0.01);  // the settings' setIS_Dwell, 10 ms
    EXPECT_EQ(store_->Grubbs_Prob, " 5");
    EXPECT_EQ(store_->Ratio_Zoom, 20);
    EXPECT_EQ(store_->Resize_State, ResizeState::Elso);
    EXPECT_TRUE(store_->Hg_Choice_Done);
    EXPECT_FALSE(store_->Seq_Run.has_value());
    EXPECT_EQ(store_->setPasteDat, Value(1));
    EXPECT_EQ(store_->setBzzPlot, Value(0));
    EXPECT_TRUE(store_->Iso_Show[1]);
    EXPECT_TRUE(store_->Iso_Show[50]);
    EXPECT_FALSE(store_->Iso_Show[0]);
    for (std::size_t i = 1; i <= 6; ++i) EXPECT_EQ(store_->setRatioShow[i], Value(1));
    EXPECT_EQ(store_->Fresh_Load, 0);
}

// A program folder and start kit stamped an hour later than this machine's
// clock: on a stick that a computer whose clock runs ahead wrote (its
// change times too, which no program can set; with nanosecond or with
// whole-second times), or copied from it keeping its modification times.
// On the system's clock the start waits once for the stick's file system,
// at its first file, and once per folder for the copies, whose times teach
// nothing of a clock; every other file is read at once after those waits,
// and nothing is refused.
TEST_F(StartUp, AStartKitStampedAnHourAheadWaitsOncePerClockOrFolder) {
    using Times = testing::LoopFileSystem::Times;
    struct Case {
        const char* what;
        std::optional<Times> stick;  // none: copied into the test's folder keeping the times
        std::vector<std::string> waited_for;
    };
    // On a stick the only wait is at the first file read, prog/grubbs.dat; copied folders are each
    // waited for once, at the first file read in them.
    const Case cases[] = {
        {"on a stick", Times::Nanoseconds, {"prog/grubbs.dat"}},
        {"on a stick stamping whole seconds", Times::WholeSeconds, {"prog/grubbs.dat"}},
        {"copied keeping the times", std::nullopt, {"prog/grubbs.dat", "kit/Tarvik-default-h.set"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own folder, named after it, so cases share no files.
        const fs::path place = folder_ / c.what;
        fs::create_directories(place);
        std::optional<testing::LoopFileSystem> stick;
        if (c.stick) {
            stick.emplace(place, *c.stick);
            if (!stick->unavailable().empty()) TARVIK_SKIP_UNLESS_CI(stick->unavailable());
        }
        // Files go onto the stick's root, or straight into the case's folder when copying.
        const fs::path root = stick ? stick->root() : place;
        fs::copy(kKit, root / "kit", fs::copy_options::recursive);
        fs::create_directories(root / "prog");
        for (const char* table : {"grubbs.dat", "student.dat"})
            fs::copy_file(fs::path(TARVIK_PROGRAM_DIR) / table, root / "prog" / table);
        write_start_path(root / "prog" / "start_path", (root / "kit").string());
        if (stick) {
            ASSERT_TRUE(stick->stamp_everything_ahead(std::chrono::hours(1)));
        } else {
            // The copies get every file's and folder's modification time set an hour ahead.
            for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
                ASSERT_TRUE(testing::stamp_ahead(entry.path().string(), std::chrono::hours(1))) << entry.path();
        }
        auto store = std::make_unique<DataStore>();
        ScriptedUi ui;
        ui.files_on_system_clock();

        Main(*store, ui, windows_, root / "prog");

        EXPECT_TRUE(ui.messages().empty()) << ui.message_texts().front();
        EXPECT_NEAR(*store->Grubbs_5[10], 2.2900, 5e-5);
        EXPECT_EQ(store->Settings_File_Path, (root / "kit" / "Tarvik-default-h.set").string());
        EXPECT_EQ(store->Stc_File, (root / "kit" / "NIST610-GeoReM.stc").string());
        EXPECT_EQ(store->Stm_File, "nbs-610-2004-12-19-1.stm");
        EXPECT_EQ(store->Data_File, "example-1.csv");
        std::vector<std::string> waited_for;
        for (const ScriptedUi::HeldFileWait& wait : ui.held_file_waits()) {
            // Paths are made relative to root so that the three cases compare alike.
            waited_for.push_back(fs::path(wait.file).lexically_relative(root).string());
            EXPECT_EQ(wait.waits_for, HeldFileWaitFor::StandStill);
            // Each wait lasts the stand-still time, with 100 ms allowed below it.
            EXPECT_GE(wait.ended_at, kStandStill - std::chrono::milliseconds(100));
        }
        EXPECT_EQ(waited_for, c.waited_for);
    }
}

TEST_F(StartUp, SettingFileWithMode1StartsInUPbMode) {
    copy_tables_into_program_folder();
    std::string set = read_text(kKit + "/Tarvik-default-h.set");
    // Method 1 is written as the settings' first character.
    set.replace(0, 1, "1");
    fs::copy(kKit, folder_ / "kit");
    ASSERT_TRUE(write_file_atomically(folder_ / "kit" / "Tarvik-default-h.set", set));
    write_start_path(prog() / "start_path", (folder_ / "kit").string());

    Main(*store_, ui_, windows_, prog());
    EXPECT_EQ(store_->Method, 1);
    EXPECT_TRUE(ui_.messages().empty()) << ui_.message_texts().front();
    EXPECT_EQ(store_->Data_File, "example-1.csv");  // the start files are those of every mode
}

// A write beyond the file-size limit must fail with its reason rather than
// end the program: after the start the signal of such a write is ignored.
// A signal that ends the program during a write first removes the write's
// files (EndedWrite), one that the program was started to ignore (nohup)
// stays ignored.
TEST_F(StartUp, AfterTheStartTheFileSizeSignalIsIgnoredAndTheEndingSignalsRemoveUnfinishedFiles) {
    struct Case {
        int signal;
        void (*before)(int);  // as the program was started
        bool handled_after;   // by a handler of the program's; otherwise ignored
    };
    const Case cases[] = {
        {SIGXFSZ, SIG_DFL, false},
        {SIGTERM, SIG_DFL, true},
        {SIGINT, SIG_DFL, true},
        {SIGHUP, SIG_IGN, false},
    };
    // The test runner's own dispositions, restored after Main.
    struct sigaction test_runners[std::size(cases)] {};
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        struct sigaction given {};
        given.sa_handler = cases[k].before;
        // Each signal is given the disposition the program is taken to start with, and the
        // runner's previous one is saved.
        ASSERT_EQ(::sigaction(cases[k].signal, &given, &test_runners[k]), 0);
    }

    // No start kit is set up; only the dispositions Main leaves are checked, not its messages.
    Main(*store_, ui_, windows_, prog());

    for (std::size_t k = 0; k < std::size(cases); ++k) {
        SCOPED_TRACE(::strsignal(cases[k].signal));
        struct sigaction after {};
        // One call restores the runner's disposition and returns the one Main left, which is then
        // checked.
        ASSERT_EQ(::sigaction(cases[k].signal, &test_runners[k], &after), 0);
        if (cases[k].handled_after) {
            EXPECT_NE(after.sa_handler, SIG_DFL);
            EXPECT_NE(after.sa_handler, SIG_IGN);
        } else {
            EXPECT_EQ(after.sa_handler, SIG_IGN);
        }
    }
}

// A start_path under XDG_CONFIG_HOME/tarvik wins over one under HOME/.config/tarvik, which wins
// over the program folder's.
TEST_F(StartUp, UserStartPathIsPreferredToTheProgramFolders) {
    write_start_path(prog() / "start_path", "/from/program/folder");
    write_start_path(folder_ / "config" / "tarvik" / "start_path", "/from/xdg/config");
    write_start_path(folder_ / "home" / ".config" / "tarvik" / "start_path", "/from/home/config");

    ASSERT_TRUE(Load_Start_Path(*store_, ui_, prog()));
    EXPECT_EQ(store_->Start_Dir, "/from/xdg/config");

    // Unsetting XDG_CONFIG_HOME falls back to HOME's .config.
    config_->set(std::nullopt);
    ASSERT_TRUE(Load_Start_Path(*store_, ui_, prog()));
    EXPECT_EQ(store_->Start_Dir, "/from/home/config");

    fs::remove(folder_ / "home" / ".config" / "tarvik" / "start_path");
    ASSERT_TRUE(Load_Start_Path(*store_, ui_, prog()));
    EXPECT_EQ(store_->Start_Dir, "/from/program/folder");
    EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(StartUp, EmptyStartPathFileKeepsTheFolderAndIsReported) {
    ASSERT_TRUE(write_file_atomically(prog() / "start_path", ""));
    store_->Start_Dir = "/before";
    // An empty file is reported with no reason appended and keeps the previous folder.
    EXPECT_FALSE(Load_Start_Path(*store_, ui_, prog()));
    EXPECT_EQ(store_->Start_Dir, "/before");
    EXPECT_EQ(ui_.message_texts(), std::vector<std::string>{kStartPathMessage});
}

// A start_path that is missing, a folder or larger than one folder path
// with room after it (64 kB) is reported with the reason; the largest is read.
TEST_F(StartUp, AStartPathFileIsReadUpToItsLimitAndOtherwiseReportedWithTheReason) {
    const fs::path file = prog() / "start_path";
    store_->Start_Dir = "/before";
    // No file yet: reported as missing.
    EXPECT_FALSE(Load_Start_Path(*store_, ui_, prog()));
    fs::create_directory(file);
    EXPECT_FALSE(Load_Start_Path(*store_, ui_, prog()));
    fs::remove(file);
    std::string largest = "\"/lab/kit\"\r\n";
    // The padding makes the file exactly 64 000 bytes, which is read; one byte more is refused and
    // keeps the last folder read.
    largest += std::string(64'000 - largest.size(), 'x');
    ASSERT_TRUE(write_file_atomically(file, largest));
    EXPECT_TRUE(Load_Start_Path(*store_, ui_, prog()));
    EXPECT_EQ(store_->Start_Dir, "/lab/kit");
    ASSERT_TRUE(write_file_atomically(file, largest + "x"));
    EXPECT_FALSE(Load_Start_Path(*store_, ui_, prog()));
    EXPECT_EQ(store_->Start_Dir, "/lab/kit");
    EXPECT_EQ(ui_.message_texts(),
              (std::vector<std::string>{
                  kStartPathMessage + "The file does not exist.",
                  kStartPathMessage + "The file cannot be read: it is a folder.",
                  kStartPathMessage + "The file is larger than a start_path file can be (at most 64 kB).",
              }));
}

TEST_F(StartUp, TheWorkingFolderIsSavedWhereTheStartReadsIt) {
    const fs::path user = folder_ / "config" / "tarvik" / "start_path";
    // An empty folder is saved and read back as empty too.
    for (const std::string& chosen : {std::string("/lab/kit"), std::string()}) {
        ASSERT_TRUE(Save_Start_Path(ui_, prog(), chosen));
        EXPECT_EQ(read_file(user), "\"" + chosen + "\"\r\n");
        store_->Start_Dir = "/before";
        ASSERT_TRUE(Load_Start_Path(*store_, ui_, prog()));
        EXPECT_EQ(store_->Start_Dir, chosen);
    }
    // With a user configuration folder available, the program folder's file is not written.
    EXPECT_FALSE(fs::exists(prog() / "start_path"));

    // Without a user folder the program folder's file is written.
    config_->set(std::nullopt);
    home_->set(std::nullopt);
    ASSERT_TRUE(Save_Start_Path(ui_, prog(), "/lab/kit"));
    EXPECT_EQ(read_file(prog() / "start_path"), "\"/lab/kit\"\r\n");
    EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(StartUp, AStartPathWhoseFolderCannotBeMadeIsReported) {
    fs::remove_all(folder_ / "config");
    // A plain file where the configuration folder should be means the user folder cannot be made.
    ASSERT_TRUE(write_file_atomically(folder_ / "config", "a file where the folder should be"));
    EXPECT_FALSE(Save_Start_Path(ui_, prog(), "/lab/kit"));
    const fs::path user = folder_ / "config" / "tarvik" / "start_path";
    EXPECT_EQ(ui_.message_texts(),
              std::vector<std::string>{std::string(kSaveFailed) + "\r\r" + user.string() + ": no such folder."});
    // The failure does not fall back to the program folder.
    EXPECT_FALSE(fs::exists(prog() / "start_path"));
}

// The folder is stored as one quoted field: a double quote or a line break
// in it would read back as another folder, so it is refused, and nothing
// is written.
TEST_F(StartUp, AStartKitFolderAQuotedFieldCannotHoldIsRefused) {
    const fs::path user = folder_ / "config" / "tarvik" / "start_path";
    ASSERT_TRUE(Save_Start_Path(ui_, prog(), "/lab/kit"));
    for (const std::string folder : {"/lab/\"kit\"", "/lab/kit\r\n2"}) {
        // A fresh ScriptedUi for each folder, so each message list holds only that folder's
        // message.
        ScriptedUi ui;
        EXPECT_FALSE(Save_Start_Path(ui, prog(), folder));
        EXPECT_EQ(ui.message_texts(), std::vector<std::string>{"The folder " + folder +
                                                               " holds a double quote (\") or a line break, which "
                                                               "the start_path file cannot store. Nothing was "
                                                               "saved.\r\rChoose a start kit folder whose path "
                                                               "holds neither, please."});
        // The file saved first is left unchanged.
        EXPECT_EQ(read_file(user), "\"/lab/kit\"\r\n");
    }
}

TEST(WorkingFolder, PathsAreFormedOnlyWithAWorkingFolder) {
    DirSet none;
    DirSet kit;
    // The trailing slash is not doubled when a name is joined to the folder.
    kit.Start_Dir = "/lab/kit/";
    struct Case {
        const DirSet& dirs;
        const char* stored;
        std::optional<std::string> resolved;
    };
    // Without a working folder a relative name gives nothing; absolute and empty names come back
    // unchanged in both cases.
    const Case cases[] = {
        {none, "NIST610-GeoReM.stc", std::nullopt},
        {none, "/data/ref/NIST610-GeoReM.stc", "/data/ref/NIST610-GeoReM.stc"},
        {none, "", ""},
        {kit, "Tarvik-default.dwe", "/lab/kit/Tarvik-default.dwe"},
        {kit, "/data/ref/a.dwe", "/data/ref/a.dwe"},
        {kit, "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(resolve_reference_path(c.dirs, c.stored), c.resolved) << c.stored;

    // A working-folder path is formed only when Start_Dir is set.
    EXPECT_EQ(working_folder_path(none, "example-1.csv"), std::nullopt);
    EXPECT_EQ(working_folder_path(kit, "example-1.csv"), "/lab/kit/example-1.csv");
}

}  // namespace
}  // namespace tarvik
