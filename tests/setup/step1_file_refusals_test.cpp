// Step 1's file roads refuse what is no settings file with its reason: a
// named pipe and a file of a quarter gigabyte chosen for "Load settings from
// file", a Default File that is not there chosen in the U-Pb mode. The
// settings in force stay.

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/store/data_store.h"
#include "step1_fixture.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;

using Step1FileRefusals = testing::Step1Test;

TEST_F(Step1FileRefusals, LoadSettingsFromFileNamesAPipeAndAFileTooLargeAndKeepsTheSettings) {
    start(0);
    const std::string pipe = (folder_ / "data" / "pipe.set").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // A file of NUL bytes, as a disk image or a broken copy leaves one.
    const std::string huge = (folder_ / "data" / "huge.set").string();
    fs::resize_file(data_file("huge.set", ""), 256'000'000);
    const std::string hint =
        "\r\rSpecify the path using the menu of 'File Selection' window: [Settings] / [Specify the path to the "
        "StartKit directory].\r\r";
    const std::vector<std::string> expected = {
        "Error occurred while trying to load file: " + pipe + hint +
            "The file cannot be read: it is a named pipe (FIFO), not a regular file.",
        "Error occurred while trying to load file: " + huge + hint +
            "The file is larger than a Setting File can be (at most 1 MB).",
    };
    for (const std::string& chosen : {pipe, huge}) {
        ui.queue_path(chosen);
        step1().mnuSettingsItem(0).click();
        settle();
    }
    EXPECT_EQ(ui.message_texts(), expected);
    EXPECT_EQ(store->Method, 0);
    EXPECT_EQ(store->Settings_File, "Tarvik-default-h.set");
    EXPECT_EQ(store->setCSVisoLINE, Value(4.0));
}

TEST_F(Step1FileRefusals, AMissingDefaultFileIsNamedWithItsReason) {
    frm1_Settings& w = start(1);
    const std::string missing = (folder_ / "data" / "gone.def").string();
    ui.queue_path(missing);
    w.cmdChooseSET.click();
    settle();
    EXPECT_EQ(ui.message_texts(), std::vector<std::string>{"Error occurred while trying to load file: " + missing +
                                                           "\r\rThe file does not exist."});
    EXPECT_EQ(store->Method, 1);
}

}  // namespace
}  // namespace tarvik
