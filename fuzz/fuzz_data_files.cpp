// The data-file readers on any bytes, with any layout settings and mode,
// twice in a row so that the post-load steps meet a previous load. A load
// that succeeds gives a table that the reader gives again from a file of
// the same layout written from it: the same names, sizes and values.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <memory>

#include "core/base/paths.h"
#include "core/files/data_import.h"
#include "core/store/data_store.h"
#include "fuzz_support.h"

namespace {

using namespace tarvik;

Value layout_setting(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 7)) {
        case 0: return Value();
        case 1: return Value("x");
        case 2: return Value(input.ConsumeFloatingPoint<double>());
        default: return Value(input.ConsumeIntegralInRange(-2, 20));
    }
}

// The table loaded into `loaded`, as the text of a file for the reader of
// `name`, read again into a store of the same settings.
void expect_read_again(const DataStore& loaded, const std::string& name) {
    static auto again = std::make_unique<DataStore>();
    static fuzz::QuietUi ui;
    static NoPostLoadWindows windows;
    Clear_Loaded_Data(*again);
    static_cast<Settings&>(*again) = static_cast<const Settings&>(loaded);
    again->Dwell_From_File = loaded.Dwell_From_File;
    again->Blank_From_Data = loaded.Blank_From_Data;
    again->IS_Name1 = loaded.IS_Name1;
    // A line before the names, so that no name begins the file.
    again->setCSVisoLINE = again->setTXTisoLINE = again->setXLisoLINE = 2;
    again->setCSVdatLINE = again->setTXTdatLINE = again->setXLdatLINE = 3;
    again->setCSVfirstCOL = again->setTXTfirstCOL = again->setXLfirstCOL = 1;
    const std::string text = "x\r\n" + fuzz::table_text(loaded, has_ending(name, "txt") ? '\t' : ',');
    if (!Load_Data_File(*again, ui, windows, fuzz::in_memory(name, text))) std::abort();
    if (again->Num_Iso != loaded.Num_Iso || again->Num_Slices != loaded.Num_Slices) std::abort();
    for (int i = 1; i <= loaded.Num_Iso; ++i) {
        if (again->Iso_Name[i] != loaded.Iso_Name[i]) std::abort();
        for (int t = 1; t <= loaded.Num_Slices; ++t)
            if (again->Raw_Counts(t, i) != loaded.Raw_Counts(t, i)) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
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
        const char* name = names[bytes->size() % 4];
        if (Load_Data_File(*store, ui, windows, fuzz::in_memory(name, *bytes))) {
            expect_read_again(*store, std::string("again-") + name);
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
