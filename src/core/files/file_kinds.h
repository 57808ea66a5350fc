#pragma once
// The kinds of file the program reads, each with the most bytes a file of
// its kind can hold, so that a file far larger (a disk image, a device's
// dump, a file of NUL bytes) is refused before it is read, at once and
// without taking the memory of its size. Each limit follows from its
// format, with room for long numbers, names and headers.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace tarvik {

struct FileKind {
    const char* name;          // as the messages name it: "a Setting File"
    std::uintmax_t max_bytes;  // a whole number of kB or MB
};

// 6000 time slices of 100 fields of up to 100 bytes each (a number with its
// blanks), and the lines before the names.
inline constexpr FileKind kDataFile{"a data file", 64'000'000};
// Two lines, then 6000 used lines of 101 fields of up to 100 bytes each,
// and the lines skipped between them.
inline constexpr FileKind kBlankMeasurementFile{"a blank measurement file", 128'000'000};
// 183 lines of a value and its key, none longer than a path of 4096 bytes
// with its key.
inline constexpr FileKind kSettingFile{"a Setting File", 1'000'000};
// 86 lines and two for each of at most 30 standards, none longer than 4096
// bytes with its key.
inline constexpr FileKind kDefaultFile{"a Default File", 1'000'000};
// A header and at most 500 records of a name and two numbers, 2 kB a record.
inline constexpr FileKind kCompositionFile{"a Standard Composition File", 1'000'000};
// At most 100 records of a name and two numbers, 2 kB a record.
inline constexpr FileKind kMeasurementFile{"a Standard Measurement File", 250'000};
inline constexpr FileKind kBlankFile{"a Blank File", 250'000};
// A header and at most 100 records of a name and a number, 2 kB a record.
inline constexpr FileKind kDwellFile{"a Dwell Time File", 250'000};
// A header and at most 500 records of 70 fields of up to 256 bytes each (a
// file name of 255 bytes in quotes).
inline constexpr FileKind kMasterFile{"a master file", 10'000'000};
// A header line and at most 101 records of seven numbers, 500 bytes a record.
inline constexpr FileKind kStatisticalTable{"a statistical table", 64'000};
// One quoted folder path of at most 4096 bytes, and what follows it unread.
inline constexpr FileKind kStartPathFile{"a start_path file", 64'000};
// A help text of some pages, shown whole in a window.
inline constexpr FileKind kReadMeText{"the read-me text", 1'000'000};
// The files the exports append to, which keep a header and a line for each
// analysis of at most 5000 (ten batches of 500). Quick results: a title,
// then a header and a data line of 8 fields, three for each of 100
// isotopes and 6 ratio pairs, about 320 fields of up to 20 bytes (6.4 kB)
// a line.
inline constexpr FileKind kQuickResultsKind{"a quick-results file", 64'000'000};
// U-Pb or DROM results: a title, a header and a line of at most 63 fields
// of up to 50 bytes (3.2 kB) for each analysis.
inline constexpr FileKind kSummaryKind{"a summary file", 16'000'000};

// "larger than a Setting File can be (at most 1 MB)".
std::string beyond_limit_text(const FileKind& kind);

// Why a file of the kind could not be read, as a sentence: "The file is
// larger than a Setting File can be (at most 1 MB).", or the reason
// read_failure_text gives.
std::string read_failure_text(const std::error_code& error, const FileKind& kind);

// A write failure message as with_write_failure gives it, where a file
// larger than its kind can be is named with the kind and its limit:
// "...\r\r/lab/a.set: the file would be larger than a Setting File can be
// (at most 1 MB)."
std::string with_write_failure(std::string_view message, const std::filesystem::path& path,
                               const std::error_code& error, const FileKind& kind);

}  // namespace tarvik
