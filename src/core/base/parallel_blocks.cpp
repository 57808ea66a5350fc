#include "core/base/parallel_blocks.h"

#include "core/base/vector_state.h"

#include <sched.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace tarvik {

namespace {

using Work = std::function<void(unsigned worker, std::size_t first, std::size_t end)>;

// One call's blocks. Helpers that wake late still hold it, so it outlives
// the call; they find every block taken and never reach `work`.
struct Job {
    const Work* work = nullptr;
    std::size_t count = 0, block = 1, blocks = 0;
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> finished{0};
};

// Threads started once and kept: a new thread for every call costs a
// fresh stack, which here costs more than the calculations it would share.
class HelperPool {
public:
    static HelperPool& instance() {
        static HelperPool pool;
        return pool;
    }

    void run(std::size_t count, std::size_t block, const Work& work) {
        const std::lock_guard one_call_at_a_time(calling_);
        auto job = std::make_shared<Job>();
        job->work = &work;
        job->count = count;
        job->block = block;
        job->blocks = (count + block - 1) / block;
        {
            const std::lock_guard lock(mutex_);
            job_ = job;
        }
        woken_.notify_all();
        take_blocks(*job, 0);
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [&] { return job->finished.load() == job->blocks; });
        job_.reset();
    }

private:
    HelperPool() {
        for (unsigned worker = 1; worker < parallel_workers(); ++worker) {
            // A system that gives no more threads leaves the blocks to those running.
            try {
                helpers_.emplace_back([this, worker] { help(worker); });
            } catch (const std::system_error&) {
                break;
            }
        }
    }

    ~HelperPool() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        woken_.notify_all();
        for (std::thread& helper : helpers_) helper.join();
    }

    // Each thread starts its share of a job with a clean vector state.
    void take_blocks(Job& job, unsigned worker) {
        clear_upper_vector_state();
        for (std::size_t first; (first = job.next.fetch_add(job.block)) < job.count;) {
            (*job.work)(worker, first, std::min(first + job.block, job.count));
            if (job.finished.fetch_add(1) + 1 == job.blocks) {
                const std::lock_guard lock(mutex_);
                finished_.notify_all();
            }
        }
    }

    void help(unsigned worker) {
        std::shared_ptr<Job> seen;
        for (;;) {
            std::shared_ptr<Job> job;
            {
                std::unique_lock lock(mutex_);
                woken_.wait(lock, [&] { return stopping_ || (job_ && job_ != seen); });
                if (stopping_) return;
                job = seen = job_;
            }
            take_blocks(*job, worker);
        }
    }

    std::mutex calling_;
    std::mutex mutex_;
    std::condition_variable woken_, finished_;
    std::shared_ptr<Job> job_;
    bool stopping_ = false;
    std::vector<std::thread> helpers_;
};

}  // namespace

unsigned parallel_workers() {
    // The cores the process may run on, which taskset or a container may
    // make fewer than the machine's; taken once, as the helpers are started once.
    static const unsigned workers = [] {
        cpu_set_t allowed;
        CPU_ZERO(&allowed);
        if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) return static_cast<unsigned>(CPU_COUNT(&allowed));
        return std::thread::hardware_concurrency();
    }();
    return std::max(1u, workers);
}

void parallel_blocks(std::size_t count, std::size_t block, const Work& work) {
    block = std::max<std::size_t>(block, 1);
    if (count == 0) return;
    if (count <= block) {
        clear_upper_vector_state();
        work(0, 0, count);
        return;
    }
    HelperPool::instance().run(count, block, work);
}

void parallel_columns(int columns, std::size_t cells, CellTime cell_time,
                      const std::function<void(unsigned worker, int column)>& work) {
    if (columns <= 0) return;
    const auto count = static_cast<std::size_t>(columns);
    const bool threaded = cell_time * static_cast<double>(count * cells) >= kThreadedFrom;
    const std::size_t block = threaded ? 2 : count;
    parallel_blocks(count, block, [&](unsigned worker, std::size_t first, std::size_t end) {
        for (std::size_t k = first; k < end; ++k) work(worker, static_cast<int>(k) + 1);
    });
}

std::span<double> thread_scratch(int slot, std::size_t count) {
    thread_local std::array<std::vector<double>, 4> scratch;
    std::vector<double>& values = scratch.at(static_cast<std::size_t>(slot));
    if (values.size() < count) values.resize(count);
    return {values.data(), count};
}

}  // namespace tarvik
