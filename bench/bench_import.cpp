// Loading the largest data file: 6000 slices by 100 isotopes in CSV, read,
// parsed and turned into cps, into a store that held the same file before.
// Goal: under 30 ms per load (Release build). The first load of a fresh
// process is timed in bench_cold_start.cpp. The same file with its time on
// a whole second, as a file system that keeps no more stamps it, is read
// once too: it has stood still.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench_largest_csv.h"

namespace tarvik {
namespace {

void load_largest_csv(benchmark::State& state, int cps_setting, bool whole_seconds = false) {
    const LargestCsvFile& file = largest_csv_file();
    auto store = std::make_unique<DataStore>();
    set_largest_csv_layout(*store, cps_setting);
    for (auto _ : state) {
        if (!loads_largest_csv(*store, whole_seconds ? file.path_in_whole_seconds : file.path)) {
            state.SkipWithError("the benchmark file did not load");
            break;
        }
        benchmark::DoNotOptimize(store->Counts(kMaxSlices, kMaxIso));
    }
    state.SetBytesProcessed(state.iterations() * file.content_size);
}

void BM_LoadLargestCsvInCps(benchmark::State& state) { load_largest_csv(state, 1); }
void BM_LoadLargestCsvInCounts(benchmark::State& state) { load_largest_csv(state, 0); }
void BM_LoadLargestCsvOnWholeSeconds(benchmark::State& state) { load_largest_csv(state, 1, true); }

BENCHMARK(BM_LoadLargestCsvInCps)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadLargestCsvInCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadLargestCsvOnWholeSeconds)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvik
