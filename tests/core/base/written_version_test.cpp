// The version a write-back remembers is the one its file's name shows, on
// every file system and by whichever way the new file got its name: the
// rename, the hard link where the file system refuses RENAME_NOREPLACE
// (bindfs, as some network shares), or the claimed empty file where it has
// no hard links either (an exFAT stick). The file is then read at once, as
// the program's own, and the next write-back to it is taken.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "core/base/file_io.h"
#include "core/support/deadline.h"
#include "core/support/mounted_file_system.h"
#include "core/support/skip_unless_ci.h"
#include "core/support/temp_folder_test.h"
#include "forms/scripted_ui.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;

struct Place {
    const char* name;
    std::optional<testing::MountKind> mount;  // none: the test's temporary folder
};

void PrintTo(const Place& place, std::ostream* out) { *out << place.name; }

class WrittenVersion : public testing::TempFolderTest, public ::testing::WithParamInterface<Place> {
protected:
    void SetUp() override {
        if (!GetParam().mount) return;
        mounted_ = std::make_unique<testing::MountedFileSystem>(*GetParam().mount, folder_);
        if (!mounted_->unavailable().empty()) TARVIK_SKIP_UNLESS_CI(mounted_->unavailable());
    }
    fs::path place() const { return mounted_ ? mounted_->folder() : folder_; }

    std::unique_ptr<testing::MountedFileSystem> mounted_;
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
                         ::testing::Values(Place{"LocalDisk", std::nullopt},
                                           Place{"Bindfs", testing::MountKind::Bindfs},
                                           Place{"ExfatStick", testing::MountKind::ExfatStick}),
                         [](const ::testing::TestParamInfo<Place>& info) { return info.param.name; });

}  // namespace
}  // namespace tarvik
