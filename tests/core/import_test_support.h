#pragma once
// Shared fixture of the import tests: a fresh store, a scripted Ui, windows
// that record what the post-load processing asked of them, and a temporary
// folder for the files a test writes.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/clipboard_table_window.h"
#include "core/data_store.h"
#include "core/file_io.h"
#include "core/post_load_windows.h"
#include "forms/scripted_ui.h"

namespace tarvik::testing {

class RecordingWindows : public PostLoadWindows, public PasteInstructionWindow {
public:
    void show_settings_window() override { ++settings_shown; }
    void reset_upb_window() override { ++upb_resets; }
    void show() override { ++paste_instructions_shown; }

    int settings_shown = 0;
    int upb_resets = 0;
    int paste_instructions_shown = 0;
};

class ImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("tarvik-import-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
        store_->Method = 0;
        static const Value kCps(1);
        store_->setCPS_IS = kCps;  // cps unless a test says counts
        for (int i = 1; i <= 12; ++i) store_->Interf_Name[i] = kInterfNames[i - 1];
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Writes a file into the test's folder and returns its path.
    std::string write(const std::string& name, const std::string& content) {
        const std::filesystem::path path = folder_ / name;
        EXPECT_TRUE(write_file_atomically(path, content));
        return path.string();
    }

    void set_csv_layout(int iso_line, int dat_line, int first_col) {
        store_->setCSVisoLINE = iso_line;
        store_->setCSVdatLINE = dat_line;
        store_->setCSVfirstCOL = first_col;
    }
    void set_all_layouts(int iso_line, int dat_line, int first_col) {
        set_csv_layout(iso_line, dat_line, first_col);
        store_->setTXTisoLINE = store_->setXLisoLINE = iso_line;
        store_->setTXTdatLINE = store_->setXLdatLINE = dat_line;
        store_->setTXTfirstCOL = store_->setXLfirstCOL = first_col;
    }

    static constexpr const char* kInterfNames[12] = {"ThO248", "UO254", "Zr91",  "Ca43",  "Sm147", "Pt195",
                                                     "Pt198",  "U238",  "Th230", "Th232", "U233",  "U235"};

    std::filesystem::path folder_;
    std::unique_ptr<DataStore> store_ = std::make_unique<DataStore>();
    DataStore& store = *store_;
    ScriptedUi ui;
    RecordingWindows windows;
};

}  // namespace tarvik::testing
