// The version a write-back remembers is the one its file's name shows, on
// every file system and by whichever way the new file got its name: the
// rename, the hard link where the file system refuses RENAME_NOREPLACE
// (bindfs, as some network shares), or the claimed empty file where it has
// no hard links either (an exFAT stick); on ext4 with whole-second times too. The file is then read at once, as
// the program's own, and the next write-back to it is taken.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "core/base/file_io.h"
#include "core/support/deadline.h"
#include "core/support/place_of_files.h"
#include "core/support/skip_unless_ci.h"
#include "core/support/temp_folder_test.h"
#include "forms/scripted_ui.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;

class WrittenVersion : public testing::TempFolderTest, public ::testing::WithParamInterface<testing::PlaceKind> {
protected:
    void SetUp() override {
        if (!place_.unavailable().empty()) TARVIK_SKIP_UNLESS_CI(place_.unavailable());
    }
    fs::path place() const { return place_.folder(); }

    testing::PlaceOfFiles place_{GetParam().kind, folder_};
};

TEST_P(WrittenVersion, ANewFileIsReadAtOnceAndItsNextWriteBackIsTaken) {
    const testing::Deadline deadline(std::chrono::seconds(60));
    const fs::path file = place() / "0-run.msf";
    const std::string first = "\"first\"\r\n", second = "\"second\"\r\n", third = "\"third\"\r\n";
    std::error_code error;
    const std::optional<FileVersion> made = write_back_file(file, first, std::nullopt, error);
    ASSERT_TRUE(made) << error.message();

    ScriptedUi desktop;
    desktop.files_on_system_clock();
    EXPECT_EQ(read_file(file, &desktop), first);
    EXPECT_TRUE(desktop.held_file_waits().empty()) << "the program's own new file was waited for";

    const std::optional<FileVersion> rewritten = write_back_file(file, second, made, error);
    ASSERT_TRUE(rewritten) << "the second write-back: " << error.message();
    const std::optional<FileVersion> again = write_back_file(file, third, rewritten, error);
    EXPECT_TRUE(again) << "the third write-back: " << error.message();
    EXPECT_EQ(read_file(file), again ? third : second);
}

INSTANTIATE_TEST_SUITE_P(FileSystems, WrittenVersion,
                         ::testing::Values(testing::PlaceKind{"LocalDisk", testing::PlaceKind::LocalDisk},
                                           testing::PlaceKind{"Ext4WholeSeconds", testing::PlaceKind::Ext4WholeSeconds},
                                           testing::PlaceKind{"ExfatStick", testing::PlaceKind::ExfatStick},
                                           testing::PlaceKind{"Bindfs", testing::PlaceKind::Bindfs}),
                         [](const ::testing::TestParamInfo<testing::PlaceKind>& info) { return info.param.name; });

}  // namespace
}  // namespace tarvik
