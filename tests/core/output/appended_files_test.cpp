// The files the exports append to, "0_quick-results" and "0_summary": what
// stands under their names instead of a file is named as the reads name it
// and left as it is, also through a symbolic link and when the program
// runs as root (and so for the Save As of a Setting File); a file is taken
// up to the size its kind can hold, and one larger is refused before it is
// read, naming the kind and its limit.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/base/file_io.h"
#include "core/exports/results_text.h"
#include "core/exports/upb_results_fixture.h"
#include "core/files/load_messages.h"
#include "core/files/settings_file.h"
#include "core/output/quick_results.h"
#include "core/support/quick_results_failure.h"
#include "core/support/skip_unless_ci.h"
#include "core/support/socket_file.h"
#include "core/support/temp_folder_test.h"
#include "forms/scripted_ui.h"
#include "report_fixture.h"

namespace tarvik {
namespace {

using testing::kQuickResultsFailure;

namespace fs = std::filesystem;

// A writer as the user starts it, on `file`, and its message up to the file's line.
struct Writer {
    const char* what;
    const char* file_name;
    std::function<void(const fs::path& file, ScriptedUi& ui)> write;
    std::function<std::string(const fs::path& file)> message;
};

const Writer kQuickResults{"quick results", kQuickResultsFile,
                           [](const fs::path& file, ScriptedUi& ui) {
                               auto store = testing::handed_over_store();
                               store->Data_Dir = file.parent_path().string();
                               store->setOneLine_IS = 1;
                               Append_Quick_Results(*store, ui);
                           },
                           [](const fs::path&) { return std::string(kQuickResultsFailure); }};
const Writer kSummary{
    "summary", kSummaryFile,
    [](const fs::path& file, ScriptedUi& ui) {
        auto store = testing::upb_results_store();
        store->Data_Dir = file.parent_path().string();
        Results_Button_Click(*store, ui, ResultsButton::Append, {"0 / 5", 3.0});
    },
    [](const fs::path& file) { return "Error occurred while trying to save file: " + file.string(); }};
const Writer kSettingsSaveAs{"Save As of a Setting File", "a.set",
                             [](const fs::path& file, ScriptedUi& ui) {
                                 auto store = std::make_unique<DataStore>();
                                 store->Dlg_File = file.string();
                                 Save_Settings_IS(*store, ui, "");
                             },
                             [](const fs::path&) { return std::string(kSaveFailed); }};

class AppendedFiles : public testing::TempFolderTest {
protected:
    std::vector<std::string> write(const Writer& writer, const fs::path& file) {
        ScriptedUi ui;
        ui.set_local_time(testing::kReportTime);
        writer.write(file, ui);
        return ui.message_texts();
    }
};

// A named pipe, a socket, a device, or a symbolic link to a device, under
// the name of the file: each writer says what stands there, and writes
// nothing, neither the file nor a lock or temporary file beside it.
TEST_F(AppendedFiles, WhatIsNoRegularFileIsNamedAndLeftAsItIs) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& file)> make;
        std::string reason;
    };
    const fs::path device = folder_ / "devices" / "null";
    const auto make_device = [](const fs::path& at) {
        fs::create_directories(at.parent_path());
        ASSERT_EQ(::mknod(at.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0) << at;
    };
    const Case cases[] = {
        {"named pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0666), 0); },
         "it is a named pipe (FIFO), not a regular file"},
        {"socket", [](const fs::path& f) { testing::make_socket(f.string()); }, "it is a socket, not a regular file"},
        {"device", make_device, "it is a device, not a regular file"},
        {"link to a device",
         [&](const fs::path& f) {
             make_device(device);
             fs::create_symlink(fs::path("devices") / "null", f);
         },
         "it is a device, not a regular file"},
    };
    if (::geteuid() != 0) TARVIK_SKIP_UNLESS_CI("making a device needs root");
    for (const Writer& writer : {kQuickResults, kSummary, kSettingsSaveAs}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(writer.what) + ", " + c.what);
            fs::remove_all(folder_);
            fs::create_directories(folder_);
            const fs::path file = folder_ / writer.file_name;
            c.make(file);
            struct stat before {};
            ASSERT_EQ(::stat(file.c_str(), &before), 0);
            const std::vector<std::string> names_before = names_inside();

            EXPECT_EQ(write(writer, file),
                      std::vector<std::string>{writer.message(file) + "\r\r" + file.string() + ": " + c.reason + "."});
            struct stat after {};
            ASSERT_EQ(::stat(file.c_str(), &after), 0);
            EXPECT_EQ(after.st_mode, before.st_mode);
            EXPECT_EQ(after.st_rdev, before.st_rdev);
            EXPECT_EQ(after.st_ino, before.st_ino);
            EXPECT_EQ(names_inside(), names_before);
        }
    }
}

// A file at exactly its kind's limit after the append is written; an
// append that would make it larger is refused, and so is a file already
// larger, before a byte of it is read; neither is changed.
TEST_F(AppendedFiles, EachKindTakesAFileUpToItsLimitAndRefusesOneByteMore) {
    struct Case {
        const Writer& writer;
        std::uintmax_t limit;
        std::string refusal;  // after "the file is" or "the file would be"
    };
    const Case cases[] = {
        {kQuickResults, 64'000'000, " larger than a quick-results file can be (at most 64 MB)."},
        {kSummary, 16'000'000, " larger than a summary file can be (at most 16 MB)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.writer.what);
        const fs::path file = folder_ / c.writer.file_name;
        // The bytes one append adds to an old file.
        const std::string first = "TARVIK results\r\n";
        ASSERT_TRUE(write_file_atomically(file, first));
        ASSERT_TRUE(write(c.writer, file).empty());
        const std::uintmax_t added = fs::file_size(file) - first.size();

        const std::string largest = first + std::string(c.limit - added - first.size() - 2, 'x') + "\r\n";
        ASSERT_TRUE(write_file_atomically(file, largest));
        EXPECT_TRUE(write(c.writer, file).empty());
        EXPECT_EQ(fs::file_size(file), c.limit);

        const std::string at_limit = read_file(file).value_or("");
        EXPECT_EQ(write(c.writer, file), std::vector<std::string>{c.writer.message(file) + "\r\r" + file.string() +
                                                                  ": the file would be" + c.refusal});
        EXPECT_TRUE(read_file(file) == at_limit);

        ASSERT_TRUE(write_file_atomically(file, at_limit + "y"));
        EXPECT_EQ(write(c.writer, file), std::vector<std::string>{c.writer.message(file) + "\r\r" + file.string() +
                                                                  ": the file is" + c.refusal});
        EXPECT_EQ(fs::file_size(file), c.limit + 1);
        EXPECT_EQ(names_inside(), std::vector<std::string>{c.writer.file_name});
        fs::remove(file);
    }
}

}  // namespace
}  // namespace tarvik
