#pragma once
// What the fuzz targets share: a Ui that answers every box with its default
// and keeps nothing, windows that do nothing, a private folder for the
// files that the writers write, and values compared as the files keep them.
// The readers take each input from memory, through the same line and text
// readers as a file; the files the targets write themselves are read back
// at once, as files that have stood still.

#include <unistd.h>

#include <array>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/base/file_input.h"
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
    bool pause_for_held_file(const HeldFilePause&) override { return true; }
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

// The path of a file of the given name in a folder private to the process,
// where nothing stands yet; the files that the program writes there are its
// own and are read again at once. The folder goes as the process ends,
// so that the replays of every test run leave none.
inline std::string written_file(const std::string& name) {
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
    std::filesystem::remove(path);
    return path.string();
}

// The bytes as the input of a reader: a file of that name holding them.
inline FileInput in_memory(const std::string& name, std::string_view bytes) {
    return FileInput::held_in_memory(name, bytes);
}

}  // namespace tarvik::fuzz
