// Writes the start kit's example data and reference files into a folder:
//   make_example_data <folder>
// The output is fixed by the truth and the seed in example_data.h.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "example_data.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <start-kit folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    for (const tarvik::example::StartKitFile& file : tarvik::example::kStartKitFiles) {
        const std::string content = file.content();
        std::ofstream out(folder / std::string(file.name), std::ios::binary);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", (folder / std::string(file.name)).c_str());
            return 1;
        }
    }
    return 0;
}
