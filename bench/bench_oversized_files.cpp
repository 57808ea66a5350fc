// A gigabyte of NUL bytes, as a disk image or a broken copy leaves one,
// given as a file of each kind that was slowest to refuse (26-91 s and 3-4 GB
// of memory when it was read whole): a Setting File, a Default File, a
// Standard Measurement File, a master file, a data file, and the
// quick-results file an export appends to (7.6-8.7 s and 3.1 GB). Goal:
// refused at once, under 10 ms, the file never read, with the message of
// its kind's limit. The file has stood still, so that no wait is measured.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench_largest_csv.h"
#include "core/files/master_file.h"
#include "core/files/reference_files.h"
#include "core/files/settings_file.h"
#include "core/output/quick_results.h"

namespace tarvik {
namespace {

struct OversizedFile {
    OversizedFile() {
        folder = std::filesystem::temp_directory_path() / ("tarvik-bench-oversized-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        path = (folder / "gigabyte.csv").string();
        write_file_atomically(path, "");
        std::filesystem::resize_file(path, 1'000'000'000);  // sparse: no disk, NUL bytes when read
        stamp_an_hour_back(path, false);
        std::filesystem::create_hard_link(path, folder / kQuickResultsFile);
        wait_until_stood_still();
    }
    ~OversizedFile() { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
    std::string path;
};

const std::string& oversized_file() {
    static const OversizedFile file;
    return file.path;
}

const std::string kLoadError = "Error occurred while trying to load file: ";

// The message of a reader that asks to retry, before its reason.
std::string please_retry(const std::string& path) {
    return kLoadError + path + " , please retry or check the file.\r\r";
}

// `load` refuses the file with exactly `message` (given the file's path), and waits for nothing.
void refuse(benchmark::State& state, const std::function<bool(DataStore&, Ui&, const std::string&)>& load,
            const std::function<std::string(const std::string& path)>& message) {
    const std::string& path = oversized_file();
    const std::vector<std::string> expected{message(path)};
    auto store = std::make_unique<DataStore>();
    set_largest_csv_layout(*store, 1);
    for (auto _ : state) {
        ScriptedUi ui;
        if (load(*store, ui, path) || ui.message_texts() != expected || !ui.held_file_waits().empty()) {
            state.SkipWithError("the file was not refused with its limit's message and without a wait");
            break;
        }
    }
}

void BM_GigabyteRefusedAsSettingFile(benchmark::State& state) {
    refuse(state, Load_Settings_IS, [](const std::string& path) {
        return kLoadError + path +
               "\r\rSpecify the path using the menu of 'File Selection' window: [Settings] / [Specify the path to the "
               "StartKit directory].\r\rThe file is larger than a Setting File can be (at most 1 MB).";
    });
}
void BM_GigabyteRefusedAsDefaultFile(benchmark::State& state) {
    refuse(state, Load_Defaults_UP, [](const std::string& path) {
        return kLoadError + path + "\r\rThe file is larger than a Default File can be (at most 1 MB).";
    });
}
void BM_GigabyteRefusedAsStandardMeasurementFile(benchmark::State& state) {
    refuse(state, Load_Std_Measurement, [](const std::string& path) {
        return please_retry(path) + "The file is larger than a Standard Measurement File can be (at most 250 kB).";
    });
}
void BM_GigabyteRefusedAsMasterFile(benchmark::State& state) {
    refuse(state, Load_Master_File, [](const std::string& path) {
        return please_retry(path) + "The file is larger than a master file can be (at most 10 MB).";
    });
}
void BM_GigabyteRefusedAsDataFile(benchmark::State& state) {
    refuse(
        state,
        [](DataStore& store, Ui& ui, const std::string& path) {
            NoPostLoadWindows windows;
            return Load_Data_File(store, ui, windows, path);
        },
        [](const std::string& path) {
            return please_retry(path) + "The file is larger than a data file can be (at most 64 MB).";
        });
}
void BM_GigabyteRefusedAsQuickResultsFile(benchmark::State& state) {
    refuse(
        state,
        [](DataStore& store, Ui& ui, const std::string& path) {
            store.Data_Dir = std::filesystem::path(path).parent_path().string();
            return Append_Quick_Results(store, ui);
        },
        [](const std::string& path) {
            const std::string file = (std::filesystem::path(path).parent_path() / kQuickResultsFile).string();
            return "Error encountered while trying to save the Quick Result file. Maybe there is a 'Permission "
                   "denided error' because the file is already opened by an other program. Check, close the other "
                   "application and retry, please.\r\r" +
                   file + ": the file is larger than a quick-results file can be (at most 64 MB).";
        });
}

BENCHMARK(BM_GigabyteRefusedAsSettingFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GigabyteRefusedAsDefaultFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GigabyteRefusedAsStandardMeasurementFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GigabyteRefusedAsMasterFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GigabyteRefusedAsDataFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GigabyteRefusedAsQuickResultsFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvik
