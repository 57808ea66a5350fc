#pragma once
// Shared fixture of the import tests: a fresh store, a scripted Ui, windows
// that record what the post-load processing asked of them, and a temporary
// folder for the files a test writes.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/files/clipboard_table_window.h"
#include "core/store/data_store.h"
#include "core/base/file_io.h"
#include "core/calc/post_load_windows.h"
#include "forms/scripted_ui.h"
#include "core/support/temp_folder_test.h"

namespace tarvik::testing {

class RecordingWindows : public PostLoadWindows, public PasteInstructionWindow {
public:
    void show_settings_window() override { ++settings_shown; }
    void reset_upb_window() override { ++upb_resets; }
    void end_upb_rejection() override {}
    void clear_refinement_display() override { ++refinement_clears; }
    void show_paste_instructions() override { ++paste_instructions_shown; }

    int settings_shown = 0;
    int upb_resets = 0;
    int refinement_clears = 0;
    int paste_instructions_shown = 0;
};

class ImportTest : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        store_->Method = 0;
        store_->setCPS_IS = 1;  // cps unless a test says counts
        for (int i = 1; i <= 12; ++i) store_->Interf_Name[i] = kInterfNames[i - 1];
    }

    // Writes a file into the test's folder and returns its path.
    std::string write(const std::string& name, const std::string& content) {
        const std::string file = path(name);
        EXPECT_TRUE(write_file_atomically(file, content));
        return file;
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

    std::unique_ptr<DataStore> store_ = std::make_unique<DataStore>();
    DataStore& store = *store_;
    ScriptedUi ui;
    RecordingWindows windows;
};

}  // namespace tarvik::testing
