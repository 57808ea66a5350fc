#pragma once
// The batch windows opened in the U-Pb mode as the program opens them: the
// start kit's U-Pb defaults read (abbreviation "STD", the four reference
// standards, serial number rule 2 with 3 characters), and batch folders of
// small exports made in the test's folder.

#include <filesystem>
#include <string>
#include <vector>

#include "core/files/settings_file.h"
#include "forms/window_layout_check.h"
#include "setup/step1_fixture.h"

namespace tarvik::testing {

class SequenceWindowTest : public Step1Test {
protected:
    void start_upb() {
        start_up(1);
        const std::string path = (kit() / "Tarvik-default-UPb.def").string();
        ASSERT_TRUE(Load_Defaults_UP(*store, ui, path));
        store->Settings_File = "Tarvik-default-UPb.def";
        store->Settings_File_Path = path;
    }

    // A folder of the test's own holding `files` (name, content); returns its path.
    std::filesystem::path batch_folder(const std::string& name,
                                       const std::vector<std::pair<std::string, std::string>>& files) {
        const std::filesystem::path folder = folder_ / name;
        std::filesystem::create_directories(folder);
        for (const auto& [file, content] : files) EXPECT_TRUE(write_file_atomically(folder / file, content));
        return folder;
    }

    // A U-Pb export; without Th232 when `th232` is false.
    static std::string upb_export(bool th232 = true) {
        std::vector<std::string> isotopes = {"Hg202", "Pb204", "Pb206", "Pb207", "Pb208", "U238"};
        if (th232) isotopes.push_back("Th232");
        return csv_export(isotopes);
    }

    std::vector<std::string> messages() const { return ui.message_texts(); }
};

}  // namespace tarvik::testing
