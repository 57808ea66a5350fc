// The quick-results file: the lines a new and an existing file receive, the
// columns of the header and the data line, the ratio pairs, and the
// failures that leave the file as it was.

#include "core/output/quick_results.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "core/base/file_io.h"
#include "core/output/report.h"
#include "core/support/another_program_saves.h"
#include "core/support/deadline.h"
#include "core/support/file_clock.h"
#include "core/support/loop_file_system.h"
#include "core/support/mounted_file_system.h"
#include "core/support/processes.h"
#include "core/support/quick_results_failure.h"
#include "core/support/rewritten_in_place.h"
#include "core/support/skip_unless_ci.h"
#include "core/support/temp_folder_test.h"
#include "core/support/writer_process.h"
#include "forms/scripted_ui.h"
#include "report_fixture.h"

namespace tarvik {
namespace {

using testing::fields_of;
using testing::kQuickResultsFailure;
using testing::lines_of;

class QuickResults : public testing::TempFolderTest {
protected:
    QuickResults() {
        store->Data_Dir = folder_.string();
        store->setOneLine_IS = 1;
        store->setMean_IS = 1;
        ui.set_local_time(testing::kReportTime);
    }

    std::string file() const { return read_file(folder_ / kQuickResultsFile).value_or("(no file)"); }
    std::vector<std::string> file_lines() const { return lines_of(file(), "\r\n"); }

    // The label and value fields after the count-rate group.
    std::vector<std::string> ratio_fields() {
        Build_Quick_Results(*store, testing::kReportTime);
        std::vector<std::string> fields = fields_of(store->Export_Line);
        return {fields.begin() + 11 + 3 * store->Num_Iso, fields.end()};
    }

    std::unique_ptr<DataStore> store = testing::handed_over_store();
    ScriptedUi ui;
};

TEST_F(QuickResults, ANewFileGetsThreeLinesThenTwoOrOneByTheSetting) {
    ASSERT_TRUE(Append_Quick_Results(*store, ui));
    std::vector<std::string> lines = file_lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(file().ends_with("\t\r\n"));
    EXPECT_EQ(lines[0], "TARVIK - Quick Export of average concentrations [ppm]\t");
    EXPECT_EQ(lines[1],
              "Data File:\tDate:\tTime slices from:\t...until:\tBlank from:\tBlank until:\tIntern. Std. / conc. "
              "[ppm]:\tAverage calculated as:\tCa43\tMn55\tU238\t\tseCa43\tseMn55\tseU238\t\tCa43 cps\tMn55 cps\tU238 "
              "cps\t\tMean ratio of selected analytes (NBC = no blank correction)");
    EXPECT_EQ(fields_of(lines[1]).size(), 12u + 3 * 3);
    EXPECT_EQ(lines[2],
              "run7.csv\t7 Oct. 2011\t12\t14\t1\t8\tCa / 71500\tMean\t71500.00\t1550.13\t---\t\t0.00\t21.50\t---\t\t"
              "48834.25\t922560.25\t3302.00\t\t");

    ASSERT_TRUE(Append_Quick_Results(*store, ui));
    EXPECT_EQ(file_lines().size(), 5u);
    EXPECT_EQ(file_lines()[3], lines[1]);
    // The same line twice: nothing tells two exports apart.
    EXPECT_EQ(file_lines()[4], lines[2]);
    // The data line alone for 0 (an empty setting counts as 0), nothing for any other value.
    for (const auto& [one_line, added] : {std::pair{Value(0), 1u}, std::pair{Value(), 1u}, std::pair{Value(2), 0u},
                                          std::pair{Value(0.5), 0u}, std::pair{Value("True"), 1u}}) {
        SCOPED_TRACE(one_line.text());
        store->setOneLine_IS = one_line;
        const std::string before = file();
        ASSERT_TRUE(Append_Quick_Results(*store, ui));
        EXPECT_EQ(file_lines().size(), lines_of(before, "\r\n").size() + added);
        if (added == 0) EXPECT_EQ(file(), before);
    }
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(QuickResults, MediansOnlyForZeroAndMeansForAnyOtherValue) {
    store->setMean_IS = 0;
    Build_Quick_Results(*store, testing::kReportTime);
    std::vector<std::string> fields = fields_of(store->Export_Line);
    EXPECT_EQ(fields[7], "Median");
    EXPECT_EQ(fields[9], "1550.00");
    store->setMean_IS = 2;
    Build_Quick_Results(*store, testing::kReportTime);
    fields = fields_of(store->Export_Line);
    EXPECT_EQ(fields[7], "Mean");
    EXPECT_EQ(fields[9], "1550.13");
    EXPECT_EQ(fields.size(), 12u + 3 * 3);
}

TEST_F(QuickResults, TheStandardsOfTheRunAsElementAndConcentration) {
    store->setISnum = 3;
    store->IS_Index2 = 2, store->IS_Conc2 = 1550.5;
    store->IS_Index3 = 3, store->IS_Conc3 = 1.7;
    Build_Quick_Results(*store, testing::kReportTime);
    EXPECT_EQ(fields_of(store->Export_Line)[6], "Ca / 71500, Mn / 1550.5, U / 1.7");
    store->setISnum = 2;
    Build_Quick_Results(*store, testing::kReportTime);
    EXPECT_EQ(fields_of(store->Export_Line)[6], "Ca / 71500, Mn / 1550.5");
}

TEST_F(QuickResults, RatioPairsAreLabelledByTheirBlankCorrection) {
    store->Iso_Name[1] = "Rb85";
    store->Iso_Name[2] = "Sr88";
    store->Acc_Mean_Cps[1] = ResultCell::number(4);
    store->Acc_Mean_Raw[1] = ResultCell::number(5);
    store->Acc_Mean_Cps[2] = ResultCell::number(10);
    store->Acc_Mean_Raw[2] = ResultCell::number(12);
    for (int p = 1; p <= 4; ++p) {
        store->Ratio_Pos[static_cast<std::size_t>(2 * p - 2)] = 2;
        store->Ratio_Pos[static_cast<std::size_t>(2 * p - 1)] = 1;
        store->setRatBLK[static_cast<std::size_t>(p)] = p - 1;
    }
    // Pair 5 lacks its denominator; pair 6 has a correction no table row names.
    store->Ratio_Pos[8] = 2;
    store->Ratio_Pos[10] = 2, store->Ratio_Pos[11] = 1, store->setRatBLK[6] = 4;
    EXPECT_EQ(ratio_fields(), (std::vector<std::string>{"Sr88/Rb85:", "2.5", "Sr88_NBC/Rb85:", "3",
                                                        "Sr88/Rb85_NBC:", "2", "Sr88_NBC/Rb85_NBC:", "2.4", ""}));
}

TEST_F(QuickResults, ARatioWithoutADenominatorIsWrittenAsAMarkerAndTheLineGoesOn) {
    store->Ratio_Pos[0] = 2, store->Ratio_Pos[1] = 1;
    store->Ratio_Pos[2] = 1, store->Ratio_Pos[3] = 3;
    store->Acc_Mean_Cps[1] = ResultCell::number(0);
    store->Acc_Mean_Cps[3] = ResultCell::no_column();
    EXPECT_EQ(ratio_fields(), (std::vector<std::string>{"Mn55/Ca43:", "---", "Ca43/U238:", "---", ""}));
    EXPECT_TRUE(Append_Quick_Results(*store, ui));
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_TRUE(file_lines()[2].ends_with("Mn55/Ca43:\t---\tCa43/U238:\t---\t"));
}

TEST_F(QuickResults, AFailedAppendShowsTheMessageAndLeavesTheFileAsItWas) {
    store->Data_Dir = (folder_ / "missing").string();
    EXPECT_FALSE(Append_Quick_Results(*store, ui));
    const std::string missing = (folder_ / "missing" / kQuickResultsFile).string();
    EXPECT_EQ(ui.message_texts(),
              std::vector<std::string>{std::string(kQuickResultsFailure) + "\r\r" + missing + ": no such folder."});
    EXPECT_EQ(ui.messages()[0].request.icon, MsgIcon::Exclamation);
    EXPECT_EQ(ui.messages()[0].request.title, "TARVIK");
    EXPECT_FALSE(std::filesystem::exists(folder_ / "missing"));

    // A folder under the file's name is named as the reads name it, and stays.
    store->Data_Dir = folder_.string();
    std::filesystem::create_directory(folder_ / kQuickResultsFile);
    EXPECT_FALSE(Append_Quick_Results(*store, ui));
    EXPECT_TRUE(std::filesystem::is_directory(folder_ / kQuickResultsFile));
    EXPECT_EQ(ui.message_texts().back(), std::string(kQuickResultsFailure) + "\r\r" +
                                             (folder_ / kQuickResultsFile).string() + ": it is a folder.");
}

// On the system's clock: an export right after another appends at once,
// without a wait for the file the first one wrote.
TEST_F(QuickResults, AnAppendRightAfterAnotherWaitsForNothing) {
    ui.files_on_system_clock();
    store->setOneLine_IS = 0;
    for (int k = 0; k < 3; ++k) ASSERT_TRUE(Append_Quick_Results(*store, ui));
    EXPECT_EQ(file_lines().size(), 5u);
    EXPECT_TRUE(ui.held_file_waits().empty());
    EXPECT_TRUE(ui.busy_shown().empty());
    EXPECT_TRUE(ui.messages().empty());
}

// Another program saves its own version of the file slowly, cutting it
// short and writing it in pieces 20 ms apart, and has begun when the user
// exports. The export waits until the file has stood still and appends its
// line to the version the other program saved: nothing of it is lost.
TEST_F(QuickResults, AnotherProgramsSlowSaveLosesNothingToAnExport) {
    ui.files_on_system_clock();
    store->setOneLine_IS = 0;
    const std::string old = testing::numbered_export(3000, 6);
    const std::string saved = testing::another_version(old) + "saved by another program\r\n";
    const std::string path = (folder_ / kQuickResultsFile).string();
    ASSERT_TRUE(write_file_atomically(path, old));
    testing::WriterProcess saving(path, [&saved](testing::PieceWriter& writer) {
        return writer.cut_to(0) && writer.write(saved, 0, saved.size(), std::chrono::milliseconds(20));
    });
    ASSERT_TRUE(Append_Quick_Results(*store, ui));
    EXPECT_TRUE(saving.finished_well());
    Build_Quick_Results(*store, testing::kReportTime);
    EXPECT_EQ(file(), saved + store->Export_Line + "\r\n");
    ASSERT_EQ(ui.held_file_waits().size(), 1u);
    EXPECT_EQ(ui.held_file_waits()[0].waits_for, HeldFileWaitFor::StandStill);
    EXPECT_TRUE(ui.messages().empty());
}

// On a disk that stamps whole seconds (ext4 with small inodes, as FAT and
// exFAT): an export writes the file, and in the same second another program
// rewrites it where it stands with as many bytes, in pieces a tenth of a
// second apart. Its times and size are those of the export's own write, but
// its bytes are not: the next export waits until the other program's
// version has stood still and appends to it, losing nothing.
TEST_F(QuickResults, OnAWholeSecondDiskAnotherProgramsRewriteInTheSecondOfAnExportIsKept) {
    testing::LoopFileSystem disk(folder_, testing::LoopFileSystem::Times::WholeSeconds);
    if (!disk.unavailable().empty()) TARVIK_SKIP_UNLESS_CI(disk.unavailable());
    ui.files_on_system_clock();
    store->Data_Dir = disk.root().string();
    store->setOneLine_IS = 0;
    const std::string path = (disk.root() / kQuickResultsFile).string();
    ASSERT_TRUE(write_file_atomically(path, testing::numbered_export(300, 6)));
    // At the start of a second, so that the export and the rewrite share it.
    const auto now = std::chrono::system_clock::now();
    std::this_thread::sleep_until(std::chrono::ceil<std::chrono::seconds>(now) + std::chrono::milliseconds(20));
    ASSERT_TRUE(Append_Quick_Results(*store, ui));
    const std::string saved = testing::another_version(read_file(path).value_or(""));
    testing::WriterProcess saving(path, [&saved](testing::PieceWriter& writer) {
        return writer.write(saved, 0, saved.size(), std::chrono::milliseconds(100));
    });
    ASSERT_TRUE(Append_Quick_Results(*store, ui));
    EXPECT_TRUE(saving.finished_well());
    Build_Quick_Results(*store, testing::kReportTime);
    EXPECT_EQ(read_file(path), saved + store->Export_Line + "\r\n");
    EXPECT_TRUE(ui.messages().empty());
}

// On a disk that stamps whole seconds: an export reads the file that the
// export before it wrote within the same second, and before its rename
// waits, with the busy pointer, until that second has passed. Another
// program saves its own version in place meanwhile: as the export's
// temporary file appears, with as many bytes, so that the file's size and
// times stay those the export read and only its bytes tell; or 20 ms after
// that file is filled, with more bytes. The check sees the save either way,
// and the export reads the file again once it has stood still and appends
// its line to the other program's version.
TEST_F(QuickResults, OnAWholeSecondDiskASaveInTheSecondOfTheReadIsReadAgainAndKept) {
    testing::LoopFileSystem disk(folder_, testing::LoopFileSystem::Times::WholeSeconds);
    if (!disk.unavailable().empty()) TARVIK_SKIP_UNLESS_CI(disk.unavailable());
    store->Data_Dir = disk.root().string();
    store->setOneLine_IS = 0;
    Build_Quick_Results(*store, testing::kReportTime);
    const std::string line = store->Export_Line + "\r\n";
    const std::string path = (disk.root() / kQuickResultsFile).string();
    const std::string old = testing::numbered_export(300, 6);
    const struct {
        const char* what;
        testing::RewriteMoment moment;
        std::string saved;
    } cases[] = {
        {"as many bytes as the temporary file appears", testing::RewriteMoment::TemporaryFileMade,
         testing::another_version(old)},
        {"more bytes once the temporary file is filled", testing::RewriteMoment::TemporaryFileFilled,
         testing::another_version(old) + "saved by another program\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedUi desktop;
        desktop.set_local_time(testing::kReportTime);
        desktop.files_on_system_clock();
        // At the start of a second, so that the write, the read and the save share it.
        std::this_thread::sleep_until(std::chrono::ceil<std::chrono::seconds>(std::chrono::system_clock::now()) +
                                      std::chrono::milliseconds(20));
        ASSERT_TRUE(write_file_atomically(path, old));
        testing::SaveWhenARewriteBegins other(path, c.saved, c.moment);
        ASSERT_TRUE(other.watching());
        ASSERT_TRUE(Append_Quick_Results(*store, desktop));
        EXPECT_TRUE(other.saved());
        EXPECT_EQ(read_file(path), c.saved + line);
        EXPECT_TRUE(desktop.messages().empty());
        ASSERT_EQ(desktop.held_file_waits().size(), 2u);
        EXPECT_EQ(desktop.held_file_waits()[0].waits_for, HeldFileWaitFor::Tick);
        EXPECT_LE(desktop.held_file_waits()[0].ended_at, std::chrono::milliseconds(1100));
        EXPECT_EQ(desktop.held_file_waits()[1].waits_for, HeldFileWaitFor::StandStill);
        EXPECT_EQ(desktop.busy_shown(), (std::vector<bool>{true, false, true, false}));
    }
}

// A 30 MB file on disks that stamp whole seconds: ext4 with 128-byte
// inodes, and an exFAT stick through FUSE. Another program, a process of
// its own, writes its own first 4 KiB over the file where it stands at the
// export's check before the rename: 2 ms after the check opens the file to
// compare its bytes, or at the rename where it does not. Whether the export
// read the version this program had just written, within its second, or one
// that another program saved an hour before, the other program's bytes stay: the export's line follows them,
// or the export says why it wrote nothing.
TEST_F(QuickResults, AnInPlaceWriteAtTheCheckOfA30MegabyteExportIsNeverLost) {
    ui.files_on_system_clock();
    store->setOneLine_IS = 0;
    Build_Quick_Results(*store, testing::kReportTime);
    const std::string line = store->Export_Line + "\r\n";
    const std::string old = testing::numbered_export(600000, 6);
    ASSERT_GT(old.size(), 30000000u);
    const std::string other_start = testing::another_version(old.substr(0, 4096));
    const std::string saved = other_start + old.substr(4096);
    struct Version {
        const char* what;
        bool this_programs;
    };
    const Version versions[] = {{"written by this program just now", true},
                                {"saved by another program an hour ago", false}};
    int number = 0;
    for (const bool exfat : {false, true}) {
        for (const Version& version : versions) {
            SCOPED_TRACE(std::string(exfat ? "exFAT stick, " : "ext4 with 128-byte inodes, ") + version.what);
            const std::filesystem::path at = folder_ / std::to_string(++number);
            std::filesystem::create_directories(at);
            std::optional<testing::LoopFileSystem> disk;
            std::optional<testing::MountedFileSystem> stick;
            if (exfat) stick.emplace(testing::MountKind::ExfatStick, at);
            else disk.emplace(at, testing::LoopFileSystem::Times::WholeSeconds, 128);
            const std::string unavailable = exfat ? stick->unavailable() : disk->unavailable();
            if (!unavailable.empty()) TARVIK_SKIP_UNLESS_CI(unavailable);
            const std::filesystem::path root = exfat ? stick->folder() : disk->root();
            store->Data_Dir = root.string();
            const std::string path = (root / kQuickResultsFile).string();
            if (version.this_programs) {
                ASSERT_TRUE(write_file_atomically(path, old));
            } else {
                ASSERT_TRUE(testing::saved_by_another_program(path, old));
                ASSERT_TRUE(testing::stamp_ahead(path, -std::chrono::hours(1)));
            }
            ScriptedUi desktop;
            desktop.set_local_time(testing::kReportTime);
            desktop.files_on_system_clock();
            testing::WriteAtTheCheckOfARewrite other(path, other_start);
            ASSERT_TRUE(other.watching());
            const bool appended = Append_Quick_Results(*store, desktop);
            EXPECT_TRUE(other.wrote());
            const std::string now = read_file(path).value_or("(unreadable)");
            const std::string lost = now.starts_with(old.substr(0, 4096)) ? "the other program's bytes lost, " : "";
            if (appended) {
                EXPECT_TRUE(desktop.messages().empty());
                EXPECT_TRUE(now == saved + line) << lost << now.size() << " bytes";
            } else {
                ASSERT_EQ(desktop.message_texts().size(), 1u);
                EXPECT_TRUE(desktop.message_texts()[0].starts_with(kQuickResultsFailure)) << desktop.message_texts()[0];
                EXPECT_TRUE(now == saved) << lost << now.size() << " bytes";
            }
        }
    }
}

// Another program rewrites the file where it stands every tenth of a
// second for twelve seconds. The export waits ten seconds, says why it
// wrote nothing, and leaves the file as the other program writes it.
TEST_F(QuickResults, AFileAnotherProgramKeepsRewritingIsLeftToItWithAMessage) {
    ui.files_on_system_clock();
    store->setOneLine_IS = 0;
    const std::string first = testing::numbered_export(300, 6), second = testing::another_version(first);
    const std::string path = (folder_ / kQuickResultsFile).string();
    ASSERT_TRUE(write_file_atomically(path, first));
    testing::WriterProcess rewriting(path, [&](testing::PieceWriter& writer) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(12);
        for (int rewrite = 0; std::chrono::steady_clock::now() < end; ++rewrite) {
            if (!writer.write(rewrite % 2 == 0 ? second : first, 0, first.size())) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return true;
    });
    EXPECT_FALSE(Append_Quick_Results(*store, ui));
    EXPECT_EQ(ui.message_texts(), std::vector<std::string>{std::string(kQuickResultsFailure) + "\r\r" + path +
                                                           ": the file changes while it is read."});
    ASSERT_TRUE(rewriting.finished_well());
    EXPECT_TRUE(file() == first || file() == second) << file().size();
}

// Two program instances on one data folder, each exporting 100 analyses:
// one of them writes the head lines, and every data line is kept.
TEST_F(QuickResults, TwoProgramsAppendingAtOnceKeepEveryLine) {
    const testing::Deadline deadline(std::chrono::seconds(60));
    store->setOneLine_IS = 0;
    constexpr int kExports = 100;
    EXPECT_TRUE(testing::all_succeed_in_processes(2, [&](int p) {
        store->Data_File = "program" + std::to_string(p) + ".csv";
        bool ok = true;
        for (int k = 0; k < kExports; ++k) ok = Append_Quick_Results(*store, ui) && ok;
        return ok;
    }));
    const std::vector<std::string> lines = file_lines();
    ASSERT_EQ(lines.size(), 2u + 2 * kExports);
    EXPECT_TRUE(lines[0].starts_with("TARVIK - Quick Export"));
    EXPECT_TRUE(lines[1].starts_with("Data File:"));
    for (int p = 0; p < 2; ++p) {
        const std::string name = "program" + std::to_string(p) + ".csv\t";
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(name); }),
                  kExports);
    }
}

// An empty setting counts as 0: the pair is written blank-corrected. A
// value that is none of the four choices, however far beyond the whole
// numbers, writes no pair.
TEST_F(QuickResults, ABlankCorrectionOtherThanTheFourChoicesWritesNoPair) {
    store->Ratio_Pos[0] = 2, store->Ratio_Pos[1] = 1;
    store->setRatBLK[1] = 0;
    const std::vector<std::string> corrected = ratio_fields();
    ASSERT_EQ(corrected.size(), 3u);
    EXPECT_EQ(corrected[0], "Mn55/Ca43:");
    store->setRatBLK[1] = Value();
    EXPECT_EQ(ratio_fields(), corrected);
    for (const Value& other : {Value(4), Value(2.5), Value(-1), Value(1e300), Value("7e77"), Value(-9.3e18)}) {
        SCOPED_TRACE(other.text());
        store->setRatBLK[1] = other;
        EXPECT_EQ(ratio_fields(), std::vector<std::string>{""});
    }
}

TEST_F(QuickResults, NamesWithTabsKeepTheColumns) {
    store->Data_File = "run\t7.csv";
    store->Iso_Name[2] = "Mn\r55";
    Build_Quick_Results(*store, testing::kReportTime);
    EXPECT_EQ(fields_of(store->Export_Header).size(), 12u + 3 * 3);
    EXPECT_EQ(fields_of(store->Export_Line)[0], "run 7.csv");
    EXPECT_EQ(fields_of(store->Export_Header)[13], "seMn 55");
}

TEST_F(QuickResults, AnExportChangesNoResult) {
    Comp_Output(*store, testing::kReportTime);
    const std::string before = store->Output_Text;
    ASSERT_TRUE(Append_Quick_Results(*store, ui));
    Comp_Output(*store, testing::kReportTime);
    EXPECT_EQ(store->Output_Text, before);
}

}  // namespace
}  // namespace tarvik
