#pragma once
// The tasks Qt's code hands to any thread pool, counted: this test program
// stands in front of Qt's QThreadPool::start and passes every call on.

namespace tarvik::testing {

long qt_pool_tasks_started();

}  // namespace tarvik::testing
