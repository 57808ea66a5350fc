#include "qt_pool_tasks.h"

#include <dlfcn.h>

#include <QRunnable>
#include <QThreadPool>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <utility>

namespace {

std::atomic<long> started{0};

// Qt's own function of the same name, which the definitions below hide.
template <class Function>
Function qt_function(const char* mangled_name) {
    void* function = dlsym(RTLD_NEXT, mangled_name);
    if (function == nullptr) std::abort();
    return reinterpret_cast<Function>(function);
}

}  // namespace

namespace tarvik::testing {

long qt_pool_tasks_started() { return started.load(); }

}  // namespace tarvik::testing

// Qt's painting calls these through the dynamic linker, which finds the
// program's definitions first.
void QThreadPool::start(QRunnable* runnable, int priority) {
    static const auto qt_start =
        qt_function<void (*)(QThreadPool*, QRunnable*, int)>("_ZN11QThreadPool5startEP9QRunnablei");
    ++started;
    qt_start(this, runnable, priority);
}

void QThreadPool::start(std::function<void()> function, int priority) {
    static const auto qt_start =
        qt_function<void (*)(QThreadPool*, std::function<void()>, int)>("_ZN11QThreadPool5startESt8functionIFvvEEi");
    ++started;
    qt_start(this, std::move(function), priority);
}
