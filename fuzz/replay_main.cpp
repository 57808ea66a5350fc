// Feeds a fuzz target every file of its corpus, one call each, as libFuzzer
// does with the files it is given, after the empty input it begins with.
// Built with the tests' compiler and sanitizers: a crash, a sanitizer's
// report or a failed check of the target stops the replay, and the file
// printed last is the one it stopped on.
//   replay_fuzz_<target> folder... [--where-present folder...]
// A folder after --where-present (the real exports beside the repository)
// is replayed where it is there; with TARVIK_CI set it must be.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "core/support/running_in_ci.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

// The files in the folder and the folders within it, in the order of their paths.
std::vector<fs::path> corpus_files(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

bool replay(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) {
        std::fprintf(stderr, "%s: cannot be opened\n", file.c_str());
        return false;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::printf("%s\n", file.c_str());
    std::fflush(stdout);
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    std::vector<fs::path> files;
    bool where_present = false;
    for (int a = 1; a < argc; ++a) {
        const std::string_view argument = argv[a];
        if (argument == "--where-present") {
            where_present = true;
            continue;
        }
        const fs::path folder(argument);
        if (!fs::is_directory(folder)) {
            if (where_present && !tarvik::testing::running_in_ci()) {
                std::printf("%s is not there: not replayed\n", folder.c_str());
                continue;
            }
            std::fprintf(stderr, "%s: no such corpus folder%s\n", folder.c_str(),
                         where_present ? " (TARVIK_CI is set: every corpus folder is replayed)" : "");
            return 1;
        }
        const std::vector<fs::path> found = corpus_files(folder);
        if (found.empty()) {
            std::fprintf(stderr, "%s: the corpus folder holds no file\n", folder.c_str());
            return 1;
        }
        files.insert(files.end(), found.begin(), found.end());
    }
    if (files.empty()) {
        std::fprintf(stderr, "usage: %s folder... [--where-present folder...]\n", argv[0]);
        return 2;
    }
    const std::string empty;
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(empty.data()), 0);
    for (const fs::path& file : files)
        if (!replay(file)) return 1;
    std::printf("%zu files replayed\n", files.size());
    return 0;
}
