#pragma once
// A test that needs something a developer's host may lack (the real
// exports, a locale) skips there; in CI, where TARVIK_CI is set, the host
// is built to have it, so its absence fails instead of passing unseen.

#include <gtest/gtest.h>

#include "core/support/running_in_ci.h"

// Leaves the test: skipped on a developer's host, failed in CI.
#define TARVIK_SKIP_UNLESS_CI(reason)                                                                               \
    do {                                                                                                            \
        if (::tarvik::testing::running_in_ci()) GTEST_FAIL() << (reason) << " (TARVIK_CI is set: every test runs)"; \
        GTEST_SKIP() << (reason);                                                                                   \
    } while (0)
