/*
 * Builds and reads the names of this program's temporary files, which carry the writer's machine
 * id, boot id, pid namespace, pid and process start time, so a later run can tell whether that
 * writer is gone. this_writer gathers these values once per process. temporary_file_pattern writes
 * them before mkstemp's six X, and writer_named_by parses them back. remove_leftovers deletes the
 * entries whose writer left_by_gone_writer finds no longer running.
 */
#include "core/base/temporary_names.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <mutex>
#include <sstream>
#include <vector>

namespace tarvik {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = ".tarvik-";
constexpr std::size_t kIdDigits = 32;
// What mkstemp puts in place of its six X.
constexpr std::size_t kUniqueChars = 6;

// The first line of a system file with its dashes left out: a machine's or a boot's id.
std::string id_in(const char* file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    // Dropping the dashes gives a boot id written with dashes the same plain hex form as a machine
    // id.
    line.erase(std::remove(line.begin(), line.end(), '-'), line.end());
    return line;
}

bool is_id(std::string_view text) {
    return text.size() == kIdDigits &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

std::optional<unsigned long long> number_in(std::string_view text) {
    unsigned long long number = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number is refused if the text is empty, holds a sign or has any character after the
    // digits.
    if (text.empty() || failure != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// The pid namespace of this process, as /proc names it ("pid:[4026531836]").
std::optional<unsigned long long> pid_namespace() {
    std::array<char, 64> link{};
    // One byte is held back because readlink does not end its text with a NUL.
    const ssize_t n = ::readlink("/proc/self/ns/pid", link.data(), link.size() - 1);
    if (n <= 0) return std::nullopt;
    const std::string_view text(link.data(), static_cast<std::size_t>(n));
    const std::size_t open = text.find('['), close = text.find(']');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) return std::nullopt;
    // Only the digits between the brackets are taken.
    return number_in(text.substr(open + 1, close - open - 1));
}

std::optional<Writer> writer_of_this_process() {
    Writer self{id_in("/etc/machine-id"), id_in("/proc/sys/kernel/random/boot_id")};
    const std::optional<unsigned long long> name_space = pid_namespace();
    self.pid = ::getpid();
    const std::optional<unsigned long long> started = process_start(self.pid);
    // If any piece is missing, no writer is known, and the pattern then carries no writer fields.
    if (!is_id(self.machine) || !is_id(self.boot) || !name_space || !started) return std::nullopt;
    self.pid_namespace = *name_space;
    self.started = *started;
    return self;
}

// The fields of a name, split at its dashes.
std::vector<std::string_view> fields_of(std::string_view name) {
    std::vector<std::string_view> fields;
    for (std::size_t at = 0;;) {
        const std::size_t dash = name.find('-', at);
        fields.push_back(name.substr(at, dash == std::string_view::npos ? dash : dash - at));
        if (dash == std::string_view::npos) return fields;
        at = dash + 1;
    }
}

}  // namespace

const std::optional<Writer>& this_writer() {
    // Asked again after a fork, whose process is another.
    static std::optional<Writer> known;
    static std::mutex mutex;
    const std::lock_guard<std::mutex> lock(mutex);
    // A forked child has another pid, so it gathers its own writer instead of reusing the
    // parent's.
    if (!known || known->pid != ::getpid()) known = writer_of_this_process();
    return known;
}

std::string temporary_file_pattern(const fs::path& folder, const std::optional<Writer>& writer) {
    std::ostringstream name;
    name << kPrefix;
    // The five fields are each ended by a dash before the six characters mkstemp fills, which
    // gives the six fields writer_named_by expects.
    if (writer)
        name << writer->machine << '-' << writer->boot << '-' << writer->pid_namespace << '-' << writer->pid << '-'
             << writer->started << '-';
    name << std::string(kUniqueChars, 'X');
    return (folder / name.str()).string();
}

std::optional<Writer> writer_named_by(std::string_view file_name) {
    if (file_name.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
    const std::vector<std::string_view> fields = fields_of(file_name.substr(kPrefix.size()));
    // The name must have exactly six fields: two 32-digit hex ids, three numbers, and a
    // six-character tail whose characters are not checked.
    if (fields.size() != 6 || !is_id(fields[0]) || !is_id(fields[1]) || fields[5].size() != kUniqueChars)
        return std::nullopt;
    const std::optional<unsigned long long> name_space = number_in(fields[2]), pid = number_in(fields[3]),
                                            started = number_in(fields[4]);
    // A pid of 0 or above INT32_MAX is refused, which keeps the cast to pid_t in range.
    if (!name_space || !pid || !started || *pid == 0 || *pid > static_cast<unsigned long long>(INT32_MAX))
        return std::nullopt;
    return Writer{std::string(fields[0]), std::string(fields[1]), *name_space, static_cast<pid_t>(*pid), *started};
}

bool left_by_gone_writer(std::string_view file_name, const Writer& self, const ProcessStart& running_since) {
    const std::optional<Writer> writer = writer_named_by(file_name);
    // A file of another format or from another machine is never removed, because its writer cannot
    // be checked from here.
    if (!writer || writer->machine != self.machine) return false;
    // On the same machine but another boot, every process of that boot has ended.
    if (writer->boot != self.boot) return true;
    // Pids of another namespace cannot be looked up here, so the file is kept.
    if (writer->pid_namespace != self.pid_namespace) return false;
    // The writer counts as gone when its pid shows no start time or shows a different one, which
    // means another process now holds that pid.
    return running_since(writer->pid) != writer->started;
}

std::optional<unsigned long long> process_start(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(in, line)) return std::nullopt;
    // The command's name, in parentheses, may hold blanks: fields are counted after its closing one.
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    std::istringstream fields(line.substr(close + 1));
    std::string field;
    // Field 22 of the line, the 20th after the name.
    for (int k = 0; k < 20 && fields >> field; ++k) {
    }
    // If the line has fewer fields, the stream fails and no start time is given.
    return fields ? number_in(field) : std::nullopt;
}

void remove_leftovers(const fs::path& folder) {
    const std::optional<Writer>& self = this_writer();
    // Without a known writer of its own there is nothing to compare with, so nothing is removed.
    if (!self) return;
    DIR* entries = ::opendir(folder.c_str());
    if (entries == nullptr) return;
    // Reading stops after kLeftoverNamesRead entries, which bounds the work in a large folder.
    int read = 0;
    for (const dirent* entry; read < kLeftoverNamesRead && (entry = ::readdir(entries)) != nullptr; ++read)
        if (left_by_gone_writer(entry->d_name, *self, process_start)) (void)::unlinkat(::dirfd(entries), entry->d_name, 0);
    ::closedir(entries);
}

}  // namespace tarvik
