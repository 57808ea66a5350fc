// Feeds a fuzz target every file of its corpus, one call each, as libFuzzer
// does with the files it is given, after the empty input it begins with.
// Built with the tests' compiler and sanitizers: a crash, a sanitizer's
// report or a failed check of the target stops the replay, and the file
// printed last is the one it stopped on.
//   replay_fuzz_<target> --at-least N --bytes B folder... [--where-present folder...]
// N is the number of files the build found in the folders before
// --where-present and B the sum of their sizes: a replay that fed the target
// fewer files, or none, fails, and so does one whose inputs from those
// folders do not come to B bytes as the target received them, so that a
// corpus that was not walked or read whole, or fed empty, never passes for
// one that found nothing. The bytes are counted from the arguments of each
// call as the target gets them: the replay links with
// --wrap=LLVMFuzzerTestOneInput, so that its calls pass through
// __wrap_LLVMFuzzerTestOneInput below. A folder that holds no file, and an
// entry that is neither a file nor a folder (a link that leads nowhere), fail
// too. A folder after --where-present (the real exports beside the
// repository) is replayed where it is there; with TARVIK_CI set it must be.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/support/running_in_ci.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" int __real_LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// The bytes the target has received, over all its calls.
std::uintmax_t received_bytes = 0;

}  // namespace

// Every call of the target from this file, with the arguments the target gets.
extern "C" int __wrap_LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    received_bytes += size;
    return __real_LLVMFuzzerTestOneInput(data, size);
}

namespace {

namespace fs = std::filesystem;

// The files in the folder and the folders within it, in the order of their
// paths; nothing where an entry is neither, which is named.
std::optional<std::vector<fs::path>> corpus_files(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_directory()) continue;
        if (!entry.is_regular_file()) {
            std::fprintf(stderr, "%s: neither a file nor a folder, not replayed\n", entry.path().c_str());
            return std::nullopt;
        }
        files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The input handed to the target.
void feed(std::string_view input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

// The file fed to the target; false where it cannot be read whole.
bool replay(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (error || !in.is_open() || in.bad() || bytes.size() != size) {
        std::fprintf(stderr, "%s: cannot be read whole\n", file.c_str());
        return false;
    }
    std::printf("%s\n", file.c_str());
    std::fflush(stdout);
    feed(bytes);
    return true;
}

std::optional<std::uintmax_t> whole_number(std::string_view text) {
    std::uintmax_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

int main(int argc, char* argv[]) {
    std::optional<std::uintmax_t> at_least, corpus_bytes;
    if (argc >= 5 && std::string_view(argv[1]) == "--at-least" && std::string_view(argv[3]) == "--bytes") {
        at_least = whole_number(argv[2]);
        corpus_bytes = whole_number(argv[4]);
    }
    if (!at_least || !corpus_bytes) {
        std::fprintf(stderr, "usage: %s --at-least N --bytes B folder... [--where-present folder...]\n", argv[0]);
        return 2;
    }
    std::vector<fs::path> files;
    std::size_t counted_files = 0;  // the first ones, from the folders the build counted
    bool where_present = false;
    for (int a = 5; a < argc; ++a) {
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
        const std::optional<std::vector<fs::path>> found = corpus_files(folder);
        if (!found) return 1;
        if (found->empty()) {
            std::fprintf(stderr, "%s: the corpus folder holds no file\n", folder.c_str());
            return 1;
        }
        files.insert(files.end(), found->begin(), found->end());
        if (!where_present) counted_files = files.size();
    }
    feed(std::string_view("", 0));
    std::uintmax_t fed_from_counted = 0;
    std::size_t replayed = 0;
    for (const fs::path& file : files) {
        if (!replay(file)) return 1;
        if (++replayed == counted_files) fed_from_counted = received_bytes;
    }
    std::printf("%zu files replayed, %ju bytes\n", replayed, received_bytes);
    if (replayed == 0) {
        std::fprintf(stderr, "no file replayed\n");
        return 1;
    }
    if (replayed < *at_least) {
        std::fprintf(stderr,
                     "only %zu files replayed of the %zu that the corpus folders held when the build was "
                     "configured\n",
                     replayed, *at_least);
        return 1;
    }
    if (fed_from_counted != *corpus_bytes) {
        std::fprintf(stderr,
                     "%ju bytes fed from the corpus folders, not the %ju that their files held when the build was "
                     "configured\n",
                     fed_from_counted, *corpus_bytes);
        return 1;
    }
    return 0;
}
