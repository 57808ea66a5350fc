#pragma once
// Independent pieces of one calculation spread over the machine's cores,
// for searches that score thousands of candidates alike.

#include <chrono>
#include <cstddef>
#include <functional>
#include <span>

namespace tarvik {

// The threads parallel_blocks uses at most: one per core the process may
// run on when it first asks, at least one.
unsigned parallel_workers();

// Calls work(worker, first, end) for consecutive blocks [first, end) of
// 0..count, `block` indices each, on up to parallel_workers() threads, the
// calling one among them; `worker` (0..parallel_workers() - 1) names the
// thread, for scratch of its own. Returns when every block is done. The
// blocks may run in any order: work must write only what its indices own,
// must not throw, and must not call parallel_blocks itself. The threads are
// started on the first call and kept to the end of the program.
void parallel_blocks(std::size_t count, std::size_t block,
                     const std::function<void(unsigned worker, std::size_t first, std::size_t end)>& work);

// One core's time for one cell of a column job, measured by the job.
using CellTime = std::chrono::duration<double, std::nano>;

// A column job goes to the helpers once it would keep one core busy this
// long. Waking the helpers and waiting for the last of them took 18 us with
// one helper and 44 us with seven as medians, 30 and 100 us at the 90th
// percentile (64 empty blocks, 2000 calls 0.2 to 2 ms apart; Release, 8-core
// AMD EPYC, load average 35). Two threads save half of a job: it pays from
// twice the slower hand-off, 200 us.
inline constexpr std::chrono::microseconds kThreadedFrom{250};

// Calls work(worker, column) for the columns 1..columns of a table, each
// holding `cells` cells of `cell_time` each: on all cores from kThreadedFrom
// of work on one core, else in turn on the calling thread (worker 0).
void parallel_columns(int columns, std::size_t cells, CellTime cell_time,
                      const std::function<void(unsigned worker, int column)>& work);

// `count` values of scratch of the calling thread, number `slot` (0..3) of
// its own: kept for the thread's next call, so that the columns of one run
// and the runs after it allocate nothing afresh.
std::span<double> thread_scratch(int slot, std::size_t count);

}  // namespace tarvik
