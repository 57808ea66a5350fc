#include "core/base/parallel_blocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <thread>
#include <vector>

namespace tarvik {
namespace {

// Every index is handed out once, in whole blocks of the asked size, to a
// worker number below parallel_workers(); one call after another reuses
// the same threads.
TEST(ParallelBlocks, EveryIndexOnceInBlocksOfTheAskedSize) {
    struct Case {
        std::size_t count, block;
    };
    const Case cases[] = {{0, 4}, {1, 4}, {4, 4}, {5, 4}, {1000, 1}, {10201, 16}, {100000, 7}};
    for (const Case& c : cases) {
        std::vector<std::atomic<int>> visits(c.count);
        std::atomic<int> misplaced{0};
        parallel_blocks(c.count, c.block, [&](unsigned worker, std::size_t first, std::size_t end) {
            if (worker >= parallel_workers() || first % c.block != 0 || first >= end || end > c.count ||
                (end - first != c.block && end != c.count))
                ++misplaced;
            for (std::size_t k = first; k < end; ++k) ++visits[k];
        });
        EXPECT_EQ(misplaced.load(), 0) << c.count << " by " << c.block;
        for (std::size_t k = 0; k < c.count; ++k) ASSERT_EQ(visits[k].load(), 1) << k << " of " << c.count;
    }
}

// Columns 1..n each once; a job that would keep one core busy for less than
// the helpers' threshold stays on the calling thread.
TEST(ParallelColumns, EveryColumnOnceAndSmallTablesOnTheCallingThread) {
    struct Case {
        int columns;
        std::size_t cells;
        CellTime cell_time;
        bool calling_thread_only;
    };
    // 100 x 6000 cells: 0.24 ms at 0.4 ns a cell, 0.3 ms at 0.5 ns.
    const Case cases[] = {{0, 6000, CellTime{10.0}, true},   {3, 6000, CellTime{10.0}, true},
                          {100, 10, CellTime{10.0}, true},   {100, 6000, CellTime{0.4}, true},
                          {100, 6000, CellTime{0.5}, false}, {100, 6000, CellTime{10.0}, false}};
    for (const Case& c : cases) {
        std::vector<std::atomic<int>> visits(static_cast<std::size_t>(c.columns) + 1);
        std::atomic<int> helped{0};
        parallel_columns(c.columns, c.cells, c.cell_time, [&](unsigned worker, int column) {
            if (worker != 0) ++helped;
            ++visits[static_cast<std::size_t>(column)];
        });
        EXPECT_EQ(visits[0].load(), 0);
        for (int i = 1; i <= c.columns; ++i) ASSERT_EQ(visits[static_cast<std::size_t>(i)].load(), 1) << i;
        if (c.calling_thread_only) {
            EXPECT_EQ(helped.load(), 0) << c.columns << " columns of " << c.cells;
        }
    }
}

// A table large enough for threads is worked by every thread, each column
// once: a thread that skipped the columns it took would leave them unworked.
// Each thread holds its first column until every thread has one, so that
// the work is shared however the threads are scheduled; on one core the
// calling thread works alone.
TEST(ParallelColumns, ALargeTableIsWorkedByEveryThread) {
    struct Case {
        int columns;
        CellTime cell_time;
    };
    // 1000 x 6000 cells at 10 ns; 100 x 6000 at 0.5 ns, just past the threshold.
    const Case cases[] = {{1000, CellTime{10.0}}, {100, CellTime{0.5}}};
    constexpr std::size_t kCells = 6000;
    for (const Case& c : cases) {
        // The columns go out in blocks of at least two.
        const int threads_wanted = static_cast<int>(std::min(parallel_workers(), static_cast<unsigned>(c.columns / 2)));
        std::vector<std::atomic<int>> visits(static_cast<std::size_t>(c.columns) + 1);
        std::vector<std::atomic<bool>> worked(parallel_workers());
        std::atomic<int> threads{0};
        parallel_columns(c.columns, kCells, c.cell_time, [&](unsigned worker, int column) {
            ++visits[static_cast<std::size_t>(column)];
            if (worker >= worked.size() || worked[worker].exchange(true)) return;
            ++threads;
            const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (threads.load() < threads_wanted && std::chrono::steady_clock::now() < give_up)
                std::this_thread::yield();
        });
        EXPECT_EQ(visits[0].load(), 0);
        for (int i = 1; i <= c.columns; ++i) ASSERT_EQ(visits[static_cast<std::size_t>(i)].load(), 1) << "column " << i;
        EXPECT_EQ(threads.load(), threads_wanted) << c.columns << " columns: threads of " << parallel_workers();
    }
}

}  // namespace
}  // namespace tarvik
