// Every test runs with the clock of files' times ahead (core/support/file_clock.h).

#include <gtest/gtest.h>

#include "core/base/file_version.h"
#include "core/support/file_clock.h"

namespace {

class FilesStandStill : public ::testing::Environment {
public:
    void SetUp() override { tarvik::set_file_clock_ahead(tarvik::testing::kTestsFileClockAhead); }
};

[[maybe_unused]] const ::testing::Environment* const kFilesStandStill =
    ::testing::AddGlobalTestEnvironment(new FilesStandStill);

}  // namespace
