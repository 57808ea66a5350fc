// The data-file readers on any bytes, with any layout settings and mode,
// twice in a row so that the post-load steps meet a previous load.

#include <fuzzer/FuzzedDataProvider.h>

#include <memory>

#include "core/files/data_import.h"
#include "core/store/data_store.h"
#include "fuzz_support.h"

namespace {

tarvik::Value layout_setting(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 7)) {
        case 0: return tarvik::Value();
        case 1: return tarvik::Value("x");
        case 2: return tarvik::Value(input.ConsumeFloatingPoint<double>());
        default: return tarvik::Value(input.ConsumeIntegralInRange(-2, 20));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarvik;
    static auto store = std::make_unique<DataStore>();
    static fuzz::QuietUi ui;
    static NoPostLoadWindows windows;
    FuzzedDataProvider input(data, size);
    Clear_Loaded_Data(*store);
    const int modes[] = {0, 1, 3, 2};
    store->Method = modes[input.ConsumeIntegralInRange(0, 3)];
    store->setCPS_IS = input.ConsumeIntegralInRange(0, 1);
    store->setIS_Dwell = layout_setting(input);
    store->Dwell_From_File = input.ConsumeIntegralInRange(0, 1);
    store->setFormer_Sel = input.ConsumeIntegralInRange(0, 1);
    store->Blank_From_Data = 1;
    store->IS_Name1 = "A";
    store->setCSVisoLINE = store->setTXTisoLINE = store->setXLisoLINE = layout_setting(input);
    store->setCSVdatLINE = store->setTXTdatLINE = store->setXLdatLINE = layout_setting(input);
    store->setCSVfirstCOL = store->setTXTfirstCOL = store->setXLfirstCOL = layout_setting(input);
    const char* names[] = {"data.csv", "data.TXT", "data.xl", "data.dat"};
    const std::string first = input.ConsumeRandomLengthString();
    const std::string second = input.ConsumeRemainingBytesAsString();
    for (const std::string* bytes : {&first, &second}) {
        const std::string path = fuzz::as_file(*bytes, names[bytes->size() % 4]);
        if (Load_Data_File(*store, ui, windows, path)) {
            // Mark intervals inside the data so that the next load may keep them.
            if (store->Num_Slices >= 2) {
                store->Blank_Start = store->Sel_Start = 1;
                store->Blank_End = store->Sel_End = 2;
                store->Blank_Count = store->Sel_Count = 2;
            }
        }
    }
    return 0;
}
