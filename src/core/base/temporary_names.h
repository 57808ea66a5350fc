#pragma once
// The names of a write's temporary files, which tell the writer that made
// them: its machine, the boot in which it ran, its process (pid namespace,
// pid and start time). A later write in the folder removes a file so
// named whose writer is gone (killed, or ended by a power cut), and never
// another program's file or a file whose writer may still run.

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tarvik {

// A writer as its temporary files name it.
struct Writer {
    std::string machine, boot;  // 32 hexadecimal digits each
    unsigned long long pid_namespace = 0;
    pid_t pid = 0;
    unsigned long long started = 0;  // in clock ticks since the boot
};

// The writer this process is; nothing where the system does not tell it
// all (no machine id), and then its files are named as no writer's.
const std::optional<Writer>& this_writer();

// The mkstemp pattern of a temporary file in `folder`.
std::string temporary_file_pattern(const std::filesystem::path& folder, const std::optional<Writer>& writer);

// The writer that a temporary file's name tells; nothing for a name of
// another shape.
std::optional<Writer> writer_named_by(std::string_view file_name);

// When the process `pid` of this boot and pid namespace started; nothing
// where no such process runs.
using ProcessStart = std::function<std::optional<unsigned long long>(pid_t pid)>;

// Whether the file so named was left by a writer that is gone: one of this
// machine that ran in an earlier boot, or in this boot and pid namespace
// with no process of its pid and start time running now. A writer of
// another machine or pid namespace may run: its files are left.
bool left_by_gone_writer(std::string_view file_name, const Writer& self, const ProcessStart& running_since);

// The start of a process of this boot, as the system tells it.
std::optional<unsigned long long> process_start(pid_t pid);

// Removes from `folder` the temporary files of gone writers. Only names
// are read, of the first kLeftoverNamesRead entries: no file is looked at.
void remove_leftovers(const std::filesystem::path& folder);
inline constexpr int kLeftoverNamesRead = 10000;

}  // namespace tarvik
