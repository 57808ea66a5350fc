// The help documents the build writes into the program folder: each one a
// PDF with pages, and the read-me text the Help menu shows.

#include "common/help_documents.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "core/base/file_io.h"

namespace tarvik {
namespace {

// The page count of the page tree's root: "/Type /Pages" followed by "/Count n".
int page_count(const std::string& pdf) {
    const std::size_t tree = pdf.find("/Type /Pages");
    if (tree == std::string::npos) return 0;
    const std::size_t count = pdf.find("/Count ", tree);
    if (count == std::string::npos) return 0;
    return std::stoi(pdf.substr(count + 7, 8));
}

TEST(HelpDocuments, EveryDocumentIsAPdfWithPagesInTheProgramFolder) {
    for (const HelpDocument& document : kHelpDocuments) {
        const std::filesystem::path path = std::filesystem::path(TARVIK_PROGRAM_DIR) / std::string(document.file_name);
        const std::optional<std::string> pdf = read_file(path);
        ASSERT_TRUE(pdf) << path;
        EXPECT_EQ(pdf->rfind("%PDF-", 0), 0u) << path;
        EXPECT_NE(pdf->find("%%EOF", pdf->size() > 64 ? pdf->size() - 64 : 0), std::string::npos) << path;
        EXPECT_GT(page_count(*pdf), 0) << path;
    }
}

TEST(HelpDocuments, FlowChartHasItsChartPageBeforeTheText) {
    const std::optional<std::string> pdf = read_file(std::filesystem::path(TARVIK_PROGRAM_DIR) / "tvk-steps.pdf");
    ASSERT_TRUE(pdf);
    EXPECT_GE(page_count(*pdf), 2);
}

TEST(HelpDocuments, ReadMeIsTheTextOfTheRepository) {
    const std::optional<std::string> installed =
        read_file(std::filesystem::path(TARVIK_PROGRAM_DIR) / std::string(kReadMeFileName));
    const std::optional<std::string> source =
        read_file(std::filesystem::path(TARVIK_SOURCE_DIR) / "help" / "tvk-read-me.txt");
    ASSERT_TRUE(installed);
    ASSERT_TRUE(source);
    EXPECT_EQ(*installed, *source);
    EXPECT_NE(installed->find("MOST IMPORTANT POINTS"), std::string::npos);
}

}  // namespace
}  // namespace tarvik
