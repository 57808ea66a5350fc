#pragma once
// What the fuzz targets share: a Ui that answers every box with its default
// and keeps nothing, windows that do nothing, the input as a file for the
// readers that take a path, and values compared as the files keep them.

#include <unistd.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>

#include "core/files/clipboard_table_window.h"
#include "core/calc/post_load_windows.h"
#include "core/base/number_text.h"
#include "core/base/ui.h"
#include "core/store/store_measurement.h"
#include "core/base/value.h"

namespace tarvik::fuzz {

class QuietUi : public Ui {
public:
    explicit QuietUi(std::string clipboard = {}) : clipboard_(std::move(clipboard)) {}
    MsgAnswer message_box(const MessageRequest& request) override {
        switch (request.buttons) {
            case MsgButtons::YesNo:
            case MsgButtons::YesNoCancel: return request.default_button == 2 ? MsgAnswer::No : MsgAnswer::Yes;
            default: return MsgAnswer::Ok;
        }
    }
    std::string open_file_dialog(const FileDialogRequest&) override { return {}; }
    std::string save_file_dialog(const FileDialogRequest&) override { return {}; }
    void clipboard_clear() override { clipboard_.clear(); }
    void clipboard_set_text(const std::string& text) override { clipboard_ = text; }
    std::string clipboard_text() override { return clipboard_; }
    void open_document(const std::string&) override {}
    void show_busy(bool) override {}
    // No other program holds the targets' private files: a wait is a plain pause.
    bool pause_for_held_file(const HeldFilePause& pause) override {
        std::this_thread::sleep_for(pause.length);
        return true;
    }
    void held_file_wait_over() override {}

private:
    std::string clipboard_;
};

class NoPasteInstructions : public PasteInstructionWindow {
public:
    void show_paste_instructions() override {}
};

// The same value as a support file keeps it: the same kind, numbers to the
// writer's 15 digits.
inline bool same_written_value(const Value& a, const Value& b) {
    if (a.is_number() != b.is_number() || a.is_text() != b.is_text()) return false;
    return a.is_number() ? general_number_text(a.num()) == general_number_text(b.num()) : a == b;
}

// The measurement as a text table: the names on the first line, then a
// line per slice, each value in its shortest form that reads back exactly.
inline std::string table_text(const DataSet& data, char separator) {
    std::string text;
    for (int i = 1; i <= data.Num_Iso; ++i) text += (i > 1 ? std::string(1, separator) : "") + data.Iso_Name[i];
    for (int t = 1; t <= data.Num_Slices; ++t) {
        text += "\r\n";
        for (int i = 1; i <= data.Num_Iso; ++i) {
            if (i > 1) text += separator;
            std::array<char, 32> digits;
            const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), data.Raw_Counts(t, i));
            text.append(digits.data(), written.ptr);
        }
    }
    return text + "\r\n";
}

// The bytes as a file of the given name in a folder private to the process,
// removed as the process ends, so that replays in every test run leave none.
inline std::string as_file(std::string_view bytes, const std::string& name) {
    struct PrivateFolder {
        std::filesystem::path path;
        PrivateFolder() {
            const std::filesystem::path shm = "/dev/shm";
            const std::filesystem::path base =
                std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
            path = base / ("tarvik-fuzz-" + std::to_string(::getpid()));
            std::filesystem::create_directories(path);
        }
        ~PrivateFolder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const PrivateFolder folder;
    const std::filesystem::path path = folder.path / name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path.string();
}

}  // namespace tarvik::fuzz
