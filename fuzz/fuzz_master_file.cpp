// The master-file reader on any bytes. A file it takes, written back and
// read again, is taken again with the same counts, state and values, and
// written again gives the same bytes: the written file is a fixed point.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/base/file_io.h"
#include "core/files/master_file.h"
#include "core/store/data_store.h"
#include "fuzz_support.h"

namespace {

using namespace tarvik;

// A table read from bytes in memory comes from no file: it is written as a new file.
std::string save(DataStore& store, Ui& ui, const char* name) {
    const std::string path = fuzz::written_file(name);
    std::filesystem::remove(path);
    store.List_Mode = 1;
    if (!Save_Master_File(store, ui, path)) std::abort();
    return read_file(path).value_or("");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static auto first = std::make_unique<DataStore>();
    static auto again = std::make_unique<DataStore>();
    static fuzz::QuietUi ui;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (!Load_Master_File(*first, ui, fuzz::in_memory("batch.msf", bytes))) return 0;

    const std::string written = save(*first, ui, "written.msf");
    if (!Load_Master_File(*again, ui, fuzz::in_memory("written.msf", written))) std::abort();
    if (again->Num_Files != first->Num_Files || again->Num_Done != first->Num_Done ||
        again->Num_Std != first->Num_Std || again->Num_Std_Done != first->Num_Std_Done ||
        again->Master_State != first->Master_State)
        std::abort();
    for (int row = 0; row <= first->Num_Files; ++row)
        for (int field = 0; field < kMasterFields; ++field)
            if (!fuzz::same_written_value(first->master(row, field), again->master(row, field))) std::abort();
    if (save(*again, ui, "rewritten.msf") != written) std::abort();
    return 0;
}
