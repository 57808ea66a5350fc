// The settings and defaults readers on any bytes.

#include <fuzzer/FuzzedDataProvider.h>

#include <memory>

#include "core/store/data_store.h"
#include "core/files/settings_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarvik;
    static auto store = std::make_unique<DataStore>();
    static fuzz::QuietUi ui;
    FuzzedDataProvider input(data, size);
    const bool defaults = input.ConsumeBool();
    const std::string path = fuzz::as_file(input.ConsumeRemainingBytesAsString(), "settings");
    if (defaults) {
        Load_Defaults_UP(*store, ui, path);
    } else {
        Load_Settings_IS(*store, ui, path);
    }
    return 0;
}
