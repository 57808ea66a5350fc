// The reference-file readers on any bytes, then a reference file written
// from what they left and read back.

#include <fuzzer/FuzzedDataProvider.h>

#include <memory>

#include "core/store/data_store.h"
#include "core/files/reference_files.h"
#include "core/files/reference_files_blank_data.h"
#include "core/files/reference_files_writer.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarvik;
    static auto store = std::make_unique<DataStore>();
    static fuzz::QuietUi ui;
    FuzzedDataProvider input(data, size);
    const int reader = input.ConsumeIntegralInRange(0, 4);
    const std::string path = fuzz::as_file(input.ConsumeRemainingBytesAsString(), "reference");
    switch (reader) {
        case 0: Load_Dwell_File(*store, ui, path); break;
        case 1: Load_Std_Composition(*store, ui, path); break;
        case 2: Load_Std_Measurement(*store, ui, path); break;
        case 3: Load_Blank_File(*store, ui, path); break;
        default: Blank_From_Data_File(*store, ui, path); break;
    }
    // The blank as a new reference file, then read back.
    store->Num_Iso = store->Blk_Count;
    for (int i = 1; i <= store->Blk_Count; ++i) {
        store->Iso_Name[i] = store->Blk_Iso[i];
        store->Acc_Mean_Cps[i] = ResultCell::number(store->Blk_Val[i]);
        store->Acc_SE_Cps[i] = ResultCell::number(store->Blk_Err[i]);
    }
    const std::string written = fuzz::as_file("", "written.blk");
    Save_Ref_File(*store, ui, written);
    Load_Blank_File(*store, ui, written);
    store->Num_Iso = 0;
    return 0;
}
