#pragma once
// A time limit for a test that waits for a lock: where the program's wait
// regresses and never ends, the test's process ends with a message naming
// the test, instead of holding the run up. The child processes that the
// test started end with it (processes.h). An alarm signal rather than a
// watching thread, which a fork meanwhile could leave holding a lock in
// the child; one deadline at a time.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>

namespace tarvik::testing {

class Deadline {
public:
    explicit Deadline(std::chrono::seconds limit) {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string text = (test ? std::string(test->test_suite_name()) + "." + test->name() : "the test") +
                                 " did not end within " + std::to_string(limit.count()) +
                                 " s: a wait that does not end\n";
        std::strncpy(message(), text.c_str(), kMessageSize - 1);
        struct sigaction action {};
        action.sa_handler = [](int) {
            (void)::write(STDERR_FILENO, message(), std::strlen(message()));
            ::_exit(EXIT_FAILURE);
        };
        ::sigaction(SIGALRM, &action, &before_);
        ::alarm(static_cast<unsigned>(limit.count()));
    }
    ~Deadline() {
        ::alarm(0);
        ::sigaction(SIGALRM, &before_, nullptr);
    }
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;

private:
    static constexpr std::size_t kMessageSize = 512;
    // Written before the alarm, read by its handler, which may not allocate.
    static char* message() {
        static char text[kMessageSize];
        return text;
    }

    struct sigaction before_ {};
};

}  // namespace tarvik::testing
