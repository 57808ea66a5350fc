// A gigabyte of NUL bytes, as a disk image or a broken copy leaves one,
// given as a file of each kind that was slowest to refuse (26-91 s and 3-4 GB
// of memory when it was read whole): a Setting File, a Default File, a
// Standard Measurement File, a master file, and a data file. Goal: refused
// at once, under 10 ms, the file never read. The file has stood still, so
// that no wait is measured.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "bench_largest_csv.h"
#include "core/files/master_file.h"
#include "core/files/reference_files.h"
#include "core/files/settings_file.h"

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

void refuse(benchmark::State& state, const std::function<bool(DataStore&, Ui&, const std::string&)>& load) {
    const std::string& path = oversized_file();
    auto store = std::make_unique<DataStore>();
    set_largest_csv_layout(*store, 1);
    for (auto _ : state) {
        ScriptedUi ui;
        if (load(*store, ui, path) || ui.messages().size() != 1 || !ui.held_file_waits().empty()) {
            state.SkipWithError("the file was not refused with one message and without a wait");
            break;
        }
    }
}

void BM_GigabyteRefusedAsSettingFile(benchmark::State& state) { refuse(state, Load_Settings_IS); }
void BM_GigabyteRefusedAsDefaultFile(benchmark::State& state) { refuse(state, Load_Defaults_UP); }
void BM_GigabyteRefusedAsStandardMeasurementFile(benchmark::State& state) { refuse(state, Load_Std_Measurement); }
void BM_GigabyteRefusedAsMasterFile(benchmark::State& state) { refuse(state, Load_Master_File); }
void BM_GigabyteRefusedAsDataFile(benchmark::State& state) {
    refuse(state, [](DataStore& store, Ui& ui, const std::string& path) {
        NoPostLoadWindows windows;
        return Load_Data_File(store, ui, windows, path);
    });
}

BENCHMARK(BM_GigabyteRefusedAsSettingFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GigabyteRefusedAsDefaultFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GigabyteRefusedAsStandardMeasurementFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GigabyteRefusedAsMasterFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GigabyteRefusedAsDataFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvik
