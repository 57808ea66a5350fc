#pragma once
// The largest data file the program takes, 6000 slices by 100 isotopes in
// CSV, and its load with the layout it is written in.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>

#include "core/base/file_io.h"
#include "core/base/file_version.h"
#include "core/calc/post_load_windows.h"
#include "core/files/data_import.h"
#include "core/store/data_store.h"
#include "forms/scripted_ui.h"

namespace tarvik {

// Agilent-like: three header lines, names on line 4, values with two
// decimals over several decades, and the usual footer.
inline std::string largest_csv() {
    std::string text = "D:\\bench.d\r\nIntensity Vs Time,Counts\r\nAcquired : bench\r\n";
    for (int i = 1; i <= kMaxIso; ++i) text += (i > 1 ? ",X" : "X") + std::to_string(100 + i);
    text += "\r\n";
    std::uint64_t state = 2024;
    char buffer[32];
    for (int t = 1; t <= kMaxSlices; ++t) {
        for (int i = 1; i <= kMaxIso; ++i) {
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            const double value = static_cast<double>(state >> 40) / (1 << (i % 20));
            const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2).ptr;
            if (i > 1) text += ',';
            text.append(buffer, end);
        }
        text += "\r\n";
    }
    text += ",,\r\n,,\r\n          Printed: 1/1/2024 0:00:00 AM\r\n";
    return text;
}

// A file's modification time set an hour back, fractional or on the whole
// second, as a file system that keeps no more stamps it.
inline void stamp_an_hour_back(const std::filesystem::path& file, bool whole_second) {
    const timespec an_hour_back[2] = {{0, UTIME_OMIT}, {std::time(nullptr) - 3600, whole_second ? 0 : 123456789}};
    ::utimensat(AT_FDCWD, file.c_str(), an_hour_back, 0);
}

// Until the change times of the files stamped before, which no program may
// set back, lie far enough back that the files have stood still.
inline void wait_until_stood_still() { std::this_thread::sleep_for(kStandStill + std::chrono::milliseconds(100)); }

// The file written once per benchmark process into a private folder, and a
// copy of it with its time on a whole second. The loads measured are of
// files that are not being written: both have stood still, and a load
// reads each once, without a wait.
struct LargestCsvFile {
    LargestCsvFile() {
        folder = std::filesystem::temp_directory_path() / ("tarvik-bench-import-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        path = (folder / "largest.csv").string();
        path_in_whole_seconds = (folder / "largest-in-whole-seconds.csv").string();
        const std::string content = largest_csv();
        content_size = static_cast<std::int64_t>(content.size());
        write_file_atomically(path, content);
        write_file_atomically(path_in_whole_seconds, content);
        stamp_an_hour_back(path, false);
        stamp_an_hour_back(path_in_whole_seconds, true);
        wait_until_stood_still();
    }
    ~LargestCsvFile() { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
    std::string path;
    std::string path_in_whole_seconds;
    std::int64_t content_size = 0;
};

inline const LargestCsvFile& largest_csv_file() {
    static const LargestCsvFile file;
    return file;
}

// The import settings of the file's layout; cps_setting 1 reads the values as cps.
inline void set_largest_csv_layout(DataStore& store, int cps_setting) {
    store.setCSVisoLINE = 4;
    store.setCSVdatLINE = 5;
    store.setCSVfirstCOL = 1;
    store.setCPS_IS = cps_setting;
    store.setIS_Dwell = "10";
}

// True when the whole file loaded at once, without a wait for it to stand still.
inline bool loads_largest_csv(DataStore& store, const std::string& path) {
    ScriptedUi ui;
    NoPostLoadWindows windows;
    return Load_Data_File(store, ui, windows, path) && store.Num_Slices == kMaxSlices && store.Num_Iso == kMaxIso &&
           ui.held_file_waits().empty();
}

}  // namespace tarvik
