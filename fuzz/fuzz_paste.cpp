// The clipboard count table on any text, in every mode.

#include <fuzzer/FuzzedDataProvider.h>

#include <memory>

#include "core/files/clipboard_table.h"
#include "core/files/data_import.h"
#include "core/store/data_store.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarvik;
    static auto store = std::make_unique<DataStore>();
    static NoPostLoadWindows windows;
    static fuzz::NoPasteInstructions instructions;
    FuzzedDataProvider input(data, size);
    Clear_Loaded_Data(*store);
    const int modes[] = {0, 1, 3, 2};
    store->Method = modes[input.ConsumeIntegralInRange(0, 3)];
    store->setCPS_IS = input.ConsumeIntegralInRange(0, 1);
    store->setIS_Dwell = input.ConsumeIntegralInRange(0, 20);
    fuzz::QuietUi ui(input.ConsumeRemainingBytesAsString());
    Paste_Clipboard_Data(*store, ui, windows, instructions);
    return 0;
}
