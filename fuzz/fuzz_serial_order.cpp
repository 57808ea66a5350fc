// Ordering by serial number on any listing and panel: the order holds
// exactly the listed, undeleted data files that have a serial number, by
// that number, files of equal numbers in listing order.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "core/sequence/serial_order.h"
#include "core/store/data_store.h"
#include "fuzz_support.h"

namespace {

using namespace tarvik;

std::string short_text(FuzzedDataProvider& input, std::size_t length) {
    return input.ConsumeBool() ? std::to_string(input.ConsumeIntegralInRange(-2, 30))
                               : input.ConsumeRandomLengthString(length);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static auto store = std::make_unique<DataStore>();
    static fuzz::QuietUi ui;
    FuzzedDataProvider input(data, size);
    SerialPanel panel;
    panel.option = input.ConsumeIntegralInRange(-1, 3);
    panel.count_text = short_text(input, 4);
    panel.start_text = short_text(input, 4);
    panel.special_extension = input.ConsumeBool() ? std::string() : input.ConsumeRandomLengthString(4);

    // A folder listing: names are unique there.
    DataStore& s = *store;
    s.Seq_Dir_Files.fill(std::string());
    s.Seq_Dir_Deleted.fill(false);
    std::set<std::string> seen;
    int listed = 0;
    const int wanted = input.ConsumeIntegralInRange(0, 60);
    while (listed < wanted && input.remaining_bytes() > 0) {
        std::string name = input.ConsumeRandomLengthString(24);
        const bool deleted = input.ConsumeIntegralInRange(0, 7) == 0;
        if (!seen.insert(name).second) continue;
        ++listed;
        s.Seq_Dir_Files[static_cast<std::size_t>(listed)] = std::move(name);
        s.Seq_Dir_Deleted[static_cast<std::size_t>(listed)] = deleted;
    }
    s.Num_Dir_Files = listed;
    s.Num_Files = -1;

    const std::optional<SerialParameters> parameters = read_serial_panel(ui, panel);
    std::map<std::string, std::pair<double, int>> eligible;  // name: serial, listing position
    for (int i = 1; parameters && i <= listed; ++i) {
        const std::string& name = s.Seq_Dir_Files[static_cast<std::size_t>(i)];
        if (s.Seq_Dir_Deleted[static_cast<std::size_t>(i)] || !is_data_file_name(name, panel.special_extension)) continue;
        if (const std::optional<double> serial = serial_number(name, *parameters)) eligible[name] = {*serial, i};
    }
    // Refused for a rule that cannot be read, or when no listed file holds a
    // serial number under it; the list is kept either way.
    if (!Re_Order(s, ui, panel)) {
        if ((parameters && !eligible.empty()) || s.Num_Files != -1) std::abort();
        return 0;
    }
    if (!parameters) std::abort();
    if (s.Num_Files != static_cast<int>(eligible.size()) || s.List_Mode != 0) std::abort();
    std::pair<double, int> previous{-std::numeric_limits<double>::infinity(), 0};
    std::set<std::string> ordered;
    for (int k = 1; k <= s.Num_Files; ++k) {
        const auto it = eligible.find(s.Seq_Files[static_cast<std::size_t>(k)]);
        if (it == eligible.end() || !ordered.insert(it->first).second) std::abort();
        if (it->second < previous) std::abort();  // by number, then by listing position
        previous = it->second;
    }
    for (std::size_t k = static_cast<std::size_t>(s.Num_Files) + 1; k < s.Seq_Files.size(); ++k)
        if (!s.Seq_Files[k].empty()) std::abort();

    // The panel stored as parameters shows the same option again.
    if (Take_Serial_Parameters(s, ui, panel) &&
        serial_option(s.setSerialNo1) != static_cast<int>(parameters->rule))
        std::abort();
    return 0;
}
