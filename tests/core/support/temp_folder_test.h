#pragma once
// Private temporary folders: a new one per test run, so that runs at the
// same time never share a file and no file of an earlier run is found.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace tarvik::testing {

// A folder of its own in the system's temporary folder, named after the
// running test and made unique by the system; removed with the object.
class TempFolder {
public:
    TempFolder() {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = test ? test->name() : "test";
        std::replace(name.begin(), name.end(), '/', '_');  // a parameterised test's name holds one
        std::string pattern = (std::filesystem::temp_directory_path() / ("tarvik-" + name + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::filesystem::filesystem_error("mkdtemp", pattern,
                                                    std::error_code(errno, std::generic_category()));
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A fixture with a private temporary folder per test.
class TempFolderTest : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return (folder_ / name).string(); }

    // Every file and folder in the folder, by its path inside it, sorted:
    // what a write left behind.
    std::vector<std::string> names_inside() const {
        std::vector<std::string> found;
        for (const std::filesystem::directory_entry& entry : std::filesystem::recursive_directory_iterator(folder_))
            found.push_back(std::filesystem::relative(entry.path(), folder_).string());
        std::sort(found.begin(), found.end());
        return found;
    }

    TempFolder temp_;
    const std::filesystem::path folder_ = temp_.path();
};

}  // namespace tarvik::testing
