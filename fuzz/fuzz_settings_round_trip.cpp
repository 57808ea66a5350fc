// The settings and defaults files on any bytes, read as either kind. A
// file the reader takes, written and read again, is taken again with the
// same values, and written again gives the same bytes: the written file is
// a fixed point. Each dialog's control table shows the settings read and
// takes them back: a second unchanged Apply changes nothing.

#include <cstdlib>
#include <memory>
#include <string>

#include "core/base/file_io.h"
#include "core/files/settings_file.h"
#include "core/files/settings_layout.h"
#include "core/settings/control_tables.h"
#include "core/store/data_store.h"
#include "fuzz_support.h"

namespace {

using namespace tarvik;

std::string save(DataStore& store, Ui& ui, bool defaults, const char* name) {
    store.Dlg_File = fuzz::written_file(name);  // none there: no "Overwrite existing file?"
    if (!(defaults ? Save_Defaults_UP(store, ui, "") : Save_Settings_IS(store, ui, ""))) std::abort();
    return read_file(store.Dlg_File).value_or("");
}

// An unchanged Apply: every control shows its setting, then gives it back.
// A dwell box that shows a time the dialog refuses stops the Apply.
Settings applied(const Settings& before, const std::vector<ControlRow>& table) {
    Settings shown = before, after = before;
    for (const ControlRow& row : table) {
        const Value& value = row.variable(shown);
        if (row.rule == ControlRule::Milliseconds && !dwell_accepted(shown_text(value, row.rule))) return before;
    }
    for (const ControlRow& row : table) {
        if (!row.stored) continue;
        const Value& value = row.variable(shown);
        Value& taken = row.variable(after);
        switch (row.rule) {
            case ControlRule::Text:
            case ControlRule::Number:
            case ControlRule::Milliseconds: taken = taken_text(shown_text(value, row.rule), row.rule, taken); break;
            case ControlRule::Check: taken = taken_check(shown_check(value)); break;
            case ControlRule::Option: taken = taken_option(shown_option(value, row.options), taken); break;
            case ControlRule::List: taken = taken_list(shown_list_position(value, row.entries), row.entries, taken); break;
        }
    }
    return after;
}

// Read as the file of its kind; a file taken goes round.
void round_trip(const FileInput& path, bool defaults) {
    static auto first = std::make_unique<DataStore>();
    static auto again = std::make_unique<DataStore>();
    static fuzz::QuietUi ui;
    static const std::vector<ControlRow> tables[] = {upb_control_table(), drom_control_table(), trace_control_table()};
    if (!(defaults ? Load_Defaults_UP(*first, ui, path) : Load_Settings_IS(*first, ui, path))) return;

    const std::string written = save(*first, ui, defaults, "written");
    const FileInput copy = fuzz::in_memory("written-copy", written);
    if (!(defaults ? Load_Defaults_UP(*again, ui, copy) : Load_Settings_IS(*again, ui, copy))) std::abort();
    const std::vector<SettingsLine> lines =
        defaults ? default_file_lines(static_cast<int>(first->setNumSTD.num())) : setting_file_lines();
    if (again->Method != first->Method) std::abort();
    for (const SettingsLine& line : lines)
        for (const SettingsCell& cell : line)
            if (cell.kind == SettingsCell::Kind::Setting &&
                !fuzz::same_written_value(cell.view(*first), cell.view(*again)))
                std::abort();
    if (save(*again, ui, defaults, "rewritten") != written) std::abort();

    for (const std::vector<ControlRow>& table : tables) {
        const Settings once = applied(*again, table);
        if (!(applied(once, table) == once)) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FileInput path =
        fuzz::in_memory("settings", std::string_view(reinterpret_cast<const char*>(data), size));
    round_trip(path, true);
    round_trip(path, false);
    return 0;
}
