// The settings and defaults readers on any bytes, into a store that holds
// what the inputs before left there. A read takes the file whole or
// changes nothing: a refused file leaves every setting and the working
// values that follow them as they were, and a file taken gives the same
// settings to a store that has read nothing before.

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/files/settings_file.h"
#include "core/files/settings_layout.h"
#include "core/store/data_store.h"
#include "fuzz_support.h"

namespace {

using namespace tarvik;

// The store's values outside the settings that a read sets.
struct Followers {
    std::array<std::string, 3> is_names;
    std::array<double, 6> is_values;
    int blank_from_data, dwell_from_file;
    bool lin_scale;
    double uniform_dwell;
    std::string defaults_file;

    explicit Followers(const DataStore& s)
        : is_names{s.IS_Name1, s.IS_Name2, s.IS_Name3},
          is_values{s.IS_Conc1, s.IS_Conc2, s.IS_Conc3, s.IS_Err1, s.IS_Err2, s.IS_Err3},
          blank_from_data(s.Blank_From_Data),
          dwell_from_file(s.Dwell_From_File),
          lin_scale(s.Lin_Scale),
          uniform_dwell(s.Uniform_Dwell),
          defaults_file(s.Defaults_File) {}
    bool operator==(const Followers&) const = default;
};

bool load(DataStore& store, Ui& ui, bool defaults, const FileInput& path) {
    return defaults ? Load_Defaults_UP(store, ui, path) : Load_Settings_IS(store, ui, path);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static auto store = std::make_unique<DataStore>();
    static fuzz::QuietUi ui;
    FuzzedDataProvider input(data, size);
    const bool defaults = input.ConsumeBool();
    const std::string bytes = input.ConsumeRemainingBytesAsString();
    const FileInput path = fuzz::in_memory("settings", bytes);

    const auto settings_before = std::make_unique<Settings>(*store);
    const Followers followers_before(*store);
    if (!load(*store, ui, defaults, path)) {
        if (!(static_cast<const Settings&>(*store) == *settings_before) || !(Followers(*store) == followers_before))
            std::abort();
        return 0;
    }
    const auto fresh = std::make_unique<DataStore>();
    if (!load(*fresh, ui, defaults, path)) std::abort();
    const std::vector<SettingsLine> lines =
        defaults ? default_file_lines(static_cast<int>(store->setNumSTD.num())) : setting_file_lines();
    if (fresh->Method != store->Method) std::abort();
    for (const SettingsLine& line : lines)
        for (const SettingsCell& cell : line)
            if (cell.kind == SettingsCell::Kind::Setting && !(cell.view(*fresh) == cell.view(*store))) std::abort();
    return 0;
}
