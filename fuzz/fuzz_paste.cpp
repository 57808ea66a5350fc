// The clipboard count table on any text, in every mode. A paste that
// succeeds gives a table that a paste of it, copied as a spreadsheet
// copies it, gives again: the same names, sizes and values.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <memory>

#include "core/files/clipboard_table.h"
#include "core/files/data_import.h"
#include "core/store/data_store.h"
#include "fuzz_support.h"

namespace {

using namespace tarvik;

// The mode and count settings of the paste; nothing else is read.
void set_up(DataStore& store, int method, int cps, int dwell_ms) {
    Clear_Loaded_Data(store);
    store.Method = method;
    store.setCPS_IS = cps;
    store.setIS_Dwell = dwell_ms;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static auto store = std::make_unique<DataStore>();
    static auto again = std::make_unique<DataStore>();
    static NoPostLoadWindows windows;
    static fuzz::NoPasteInstructions instructions;
    FuzzedDataProvider input(data, size);
    const int modes[] = {0, 1, 3, 2};
    const int method = modes[input.ConsumeIntegralInRange(0, 3)];
    const int cps = input.ConsumeIntegralInRange(0, 1);
    const int dwell_ms = input.ConsumeIntegralInRange(0, 20);
    set_up(*store, method, cps, dwell_ms);
    fuzz::QuietUi ui(input.ConsumeRemainingBytesAsString());
    if (!Paste_Clipboard_Data(*store, ui, windows, instructions)) return 0;

    set_up(*again, method, cps, dwell_ms);
    fuzz::QuietUi copied(fuzz::table_text(*store, '\t'));
    if (!Paste_Clipboard_Data(*again, copied, windows, instructions)) std::abort();
    if (again->Num_Iso != store->Num_Iso || again->Num_Slices != store->Num_Slices) std::abort();
    for (int i = 1; i <= store->Num_Iso; ++i) {
        if (again->Iso_Name[i] != store->Iso_Name[i]) std::abort();
        for (int t = 1; t <= store->Num_Slices; ++t)
            if (again->Raw_Counts(t, i) != store->Raw_Counts(t, i)) std::abort();
    }
    return 0;
}
