// Loading the largest data file: 6000 slices by 100 isotopes in CSV, read,
// parsed and turned into cps. Goal: under 30 ms per load (Release build),
// the first one of a run included.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <memory>
#include <string>

#include "core/files/data_import.h"
#include "core/store/data_store.h"
#include "core/base/file_io.h"
#include "forms/scripted_ui.h"

namespace tarvik {
namespace {

// Agilent-like: three header lines, names on line 4, values with two
// decimals over several decades, and the usual footer.
std::string largest_csv() {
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

struct BenchFile {
    BenchFile() {
        folder = std::filesystem::temp_directory_path() / ("tarvik-bench-import-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        path = (folder / "largest.csv").string();
        const std::string content = largest_csv();
        content_size = static_cast<std::int64_t>(content.size());
        write_file_atomically(path, content);
    }
    ~BenchFile() { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
    std::string path;
    std::int64_t content_size = 0;
};

const BenchFile& largest_file() {
    static const BenchFile file;
    return file;
}

// The import settings of the file's layout.
void set_layout(DataStore& store, int cps_setting) {
    store.setCSVisoLINE = 4;
    store.setCSVdatLINE = 5;
    store.setCSVfirstCOL = 1;
    store.setCPS_IS = cps_setting;
    store.setIS_Dwell = "10";
}

bool loads_whole(DataStore& store, const BenchFile& file) {
    ScriptedUi ui;
    NoPostLoadWindows windows;
    return Load_Data_File(store, ui, windows, file.path) && store.Num_Slices == kMaxSlices &&
           store.Num_Iso == kMaxIso;
}

// A load into a store that held the same file before.
void load_largest_csv(benchmark::State& state, int cps_setting) {
    const BenchFile& file = largest_file();
    auto store = std::make_unique<DataStore>();
    set_layout(*store, cps_setting);
    for (auto _ : state) {
        if (!loads_whole(*store, file)) {
            state.SkipWithError("the benchmark file did not load");
            break;
        }
        benchmark::DoNotOptimize(store->Counts(kMaxSlices, kMaxIso));
    }
    state.SetBytesProcessed(state.iterations() * file.content_size);
}

void BM_LoadLargestCsvInCps(benchmark::State& state) { load_largest_csv(state, 1); }
void BM_LoadLargestCsvInCounts(benchmark::State& state) { load_largest_csv(state, 0); }

BENCHMARK(BM_LoadLargestCsvInCps)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadLargestCsvInCounts)->Unit(benchmark::kMillisecond);

// The first load of a run: a new store, whose tables the load touches for
// the first time, as in a fresh process. Goal: under 30 ms.
void BM_FirstLoadIntoNewStore(benchmark::State& state) {
    const BenchFile& file = largest_file();
    for (auto _ : state) {
        auto store = std::make_unique<DataStore>();
        set_layout(*store, 0);
        if (!loads_whole(*store, file)) {
            state.SkipWithError("the benchmark file did not load");
            break;
        }
        benchmark::DoNotOptimize(store->Counts(kMaxSlices, kMaxIso));
    }
    state.SetBytesProcessed(state.iterations() * file.content_size);
}
BENCHMARK(BM_FirstLoadIntoNewStore)->Unit(benchmark::kMillisecond);

// Creating and dropping the data store with its fixed tables. Goal: under 5 ms.
void BM_NewStore(benchmark::State& state) {
    for (auto _ : state) {
        auto store = std::make_unique<DataStore>();
        benchmark::DoNotOptimize(store.get());
    }
}
BENCHMARK(BM_NewStore)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvik
