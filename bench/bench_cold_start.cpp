// The start at its coldest: each measurement is a fresh process of the
// tarvik_cold_start driver, whose memory and libraries nothing has touched
// before. Goals (Release build): a new data store within 2 ms; a new store
// with the largest file (6000 slices by 100 isotopes) loaded within 30 ms,
// a file that has stood still, its time fractional or on a whole second (as
// a file system that keeps no more stamps it); from the launch to the Step 1
// window shown within 80 ms, on the offscreen platform the driver forces (a
// real X server adds its own time), also with the start kit's files on
// whole seconds; the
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
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench_largest_csv.h"

extern char** environ;

namespace tarvik {
namespace {

// The seconds the driver printed; none when it failed. `environment`: the
// driver's, where not this process's own.
std::optional<double> run_driver(std::vector<std::string> args, char* const* environment = environ) {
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
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environment);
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

// A copy of the start kit whose files have their times on whole seconds, as
// a file system that keeps no more stamps them (tar, zip, FAT, ext4 with
// small inodes), stood still; and the environment in which the program
// finds it, through the user's start path.
struct KitOnWholeSeconds {
    KitOnWholeSeconds() {
        namespace fs = std::filesystem;
        folder = fs::temp_directory_path() / ("tarvik-bench-kit-" + std::to_string(::getpid()));
        const fs::path kit = folder / "kit", config = folder / "config";
        fs::create_directories(config / "tarvik");
        fs::copy(fs::path(TARVIK_SOURCE_DIR) / "startkit", kit, fs::copy_options::recursive);
        write_file_atomically(config / "tarvik" / "start_path", "\"" + kit.string() + "\"\r\n");
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(kit)) stamp_an_hour_back(file.path(), true);
        wait_until_stood_still();
        for (char** variable = environ; *variable != nullptr; ++variable)
            if (!std::string_view(*variable).starts_with("XDG_CONFIG_HOME=")) variables.emplace_back(*variable);
        variables.push_back("XDG_CONFIG_HOME=" + config.string());
        for (std::string& variable : variables) environment.push_back(variable.data());
        environment.push_back(nullptr);
    }
    ~KitOnWholeSeconds() { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
    std::vector<std::string> variables;
    std::vector<char*> environment;
};

const KitOnWholeSeconds& kit_on_whole_seconds() {
    static const KitOnWholeSeconds kit;
    return kit;
}

long long monotonic_ns() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

void time_fresh_processes(benchmark::State& state, const std::vector<std::string>& args,
                          char* const* environment = environ) {
    for (auto _ : state) {
        std::vector<std::string> with_launch = args;
        if (args.front() == "launch") with_launch.push_back(std::to_string(monotonic_ns()));
        const std::optional<double> seconds = run_driver(with_launch, environment);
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
void BM_FirstLoadIntoNewStoreOnWholeSeconds(benchmark::State& state) {
    time_fresh_processes(state, {"load", largest_csv_file().path_in_whole_seconds});
}
void BM_LaunchToStep1ShownOffscreen(benchmark::State& state) { time_fresh_processes(state, {"launch"}); }
void BM_LaunchToStep1ShownOffscreenKitOnWholeSeconds(benchmark::State& state) {
    time_fresh_processes(state, {"launch"}, kit_on_whole_seconds().environment.data());
}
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
BENCHMARK(BM_FirstLoadIntoNewStoreOnWholeSeconds)->Apply(fresh_processes);
BENCHMARK(BM_LaunchToStep1ShownOffscreen)->Apply(fresh_processes);
BENCHMARK(BM_LaunchToStep1ShownOffscreenKitOnWholeSeconds)->Apply(fresh_processes);
BENCHMARK(BM_RefinementFirstInProcess)->Apply(fresh_processes);
BENCHMARK(BM_RefinementAfterTraceRedraw)->Apply(fresh_processes);
BENCHMARK(BM_Step3FirstOpening)->Apply(fresh_processes);
BENCHMARK(BM_UPbDoubleClickToConcentrationsFirstInProcess)->Apply(fresh_processes);

}  // namespace
}  // namespace tarvik
