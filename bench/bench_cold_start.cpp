// The start at its coldest: each measurement is a fresh process of the
// tarvik_cold_start driver, whose memory and libraries nothing has touched
// before. Goals (Release build): a new data store within 2 ms; a new store
// with the largest file (6000 slices by 100 isotopes) loaded within 30 ms,
// also where the file is read twice with the pause between (changed within
// the last two seconds, or on a file system that keeps whole seconds);
// from the launch to the Step 1 window shown within 80 ms, on the offscreen
// platform the driver forces (a real X server adds its own time); the
// refinement at its cap after a redraw of the trace plots within 1.2 times
// the refinement as the process's first work; Step 2's Next on the largest
// file until Step 3 is painted, the first Step 3 of the process, within
// 50 ms; a double click on the U-Pb Step 2 window at 6000 slices by 100
// isotopes until the average concentrations are painted, the first look of
// its process, within a click (50 ms). Each runs 20 processes and reports
// their median, spread and extremes.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "bench_largest_csv.h"

extern char** environ;

namespace tarvik {
namespace {

// The seconds the driver printed; none when it failed.
std::optional<double> run_driver(std::vector<std::string> args) {
    args.insert(args.begin(), TARVIK_COLD_START);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    int out[2];
    if (::pipe(out) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string printed;
    char buffer[256];
    for (ssize_t n; spawned == 0 && (n = ::read(out[0], buffer, sizeof buffer)) > 0;) printed.append(buffer, n);
    ::close(out[0]);
    int status = 0;
    if (spawned != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return std::stod(printed);
}

long long monotonic_ns() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

void time_fresh_processes(benchmark::State& state, const std::vector<std::string>& args) {
    for (auto _ : state) {
        std::vector<std::string> with_launch = args;
        if (args.front() == "launch") with_launch.push_back(std::to_string(monotonic_ns()));
        const std::optional<double> seconds = run_driver(with_launch);
        if (!seconds) {
            state.SkipWithError("the cold-start driver failed");
            break;
        }
        state.SetIterationTime(*seconds);
    }
}

void BM_NewStore(benchmark::State& state) { time_fresh_processes(state, {"store"}); }
void BM_FirstLoadIntoNewStore(benchmark::State& state) {
    time_fresh_processes(state, {"load", largest_csv_file().path});
}
void BM_FirstLoadIntoNewStoreReadTwice(benchmark::State& state) {
    time_fresh_processes(state, {"load", largest_csv_file().path_in_whole_seconds});
}
void BM_LaunchToStep1ShownOffscreen(benchmark::State& state) { time_fresh_processes(state, {"launch"}); }
void BM_RefinementFirstInProcess(benchmark::State& state) { time_fresh_processes(state, {"refine"}); }
void BM_RefinementAfterTraceRedraw(benchmark::State& state) { time_fresh_processes(state, {"refine-after-redraw"}); }
void BM_Step3FirstOpening(benchmark::State& state) { time_fresh_processes(state, {"step3"}); }
void BM_UPbDoubleClickToConcentrationsFirstInProcess(benchmark::State& state) { time_fresh_processes(state, {"look"}); }

double smallest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double largest(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

// One process per repetition.
void fresh_processes(benchmark::internal::Benchmark* b) {
    b->UseManualTime()
        ->Iterations(1)
        ->Repetitions(20)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("min", smallest)
        ->ComputeStatistics("max", largest)
        ->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_NewStore)->Apply(fresh_processes);
BENCHMARK(BM_FirstLoadIntoNewStore)->Apply(fresh_processes);
BENCHMARK(BM_FirstLoadIntoNewStoreReadTwice)->Apply(fresh_processes);
BENCHMARK(BM_LaunchToStep1ShownOffscreen)->Apply(fresh_processes);
BENCHMARK(BM_RefinementFirstInProcess)->Apply(fresh_processes);
BENCHMARK(BM_RefinementAfterTraceRedraw)->Apply(fresh_processes);
BENCHMARK(BM_Step3FirstOpening)->Apply(fresh_processes);
BENCHMARK(BM_UPbDoubleClickToConcentrationsFirstInProcess)->Apply(fresh_processes);

}  // namespace
}  // namespace tarvik
