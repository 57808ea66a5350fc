// The reference-file readers on any bytes. A file a reader takes gives a
// table that the same reader gives again from a file written from it: the
// same title, count, names and values. Then the blank is written as a new
// reference file and read back.

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/store/data_store.h"
#include "core/files/reference_files.h"
#include "core/files/reference_files_blank_data.h"
#include "core/files/reference_files_writer.h"
#include "fuzz_support.h"

namespace {

using namespace tarvik;

enum class Reader { Dwell, Composition, Measurement, Blank, BlankData };

bool load(Reader reader, DataStore& store, Ui& ui, const FileInput& path) {
    switch (reader) {
        case Reader::Dwell: return Load_Dwell_File(store, ui, path);
        case Reader::Composition: return Load_Std_Composition(store, ui, path);
        case Reader::Measurement: return Load_Std_Measurement(store, ui, path);
        case Reader::Blank: return Load_Blank_File(store, ui, path);
        case Reader::BlankData: return Blank_From_Data_File(store, ui, path);
    }
    return false;
}

std::string number(double value) {
    std::array<char, 32> digits;
    return std::string(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr);
}

// A text field as the file held it: quoted, or bare when a quote would end it.
std::string text_field(const std::string& text) {
    return text.find('"') == std::string::npos ? "\"" + text + "\"" : text;
}

// One table of the store as a reader sees it: title, names, values, errors.
struct Table {
    std::string title;
    int count = 0;
    const std::string* names = nullptr;
    const double* values = nullptr;
    const double* errors = nullptr;  // none for dwell times
};

Table table(Reader reader, const DataStore& s) {
    switch (reader) {
        case Reader::Dwell: return {s.Dwe_Title, s.Dwe_Count, s.Dwe_Iso.data(), s.Dwe_Time.data(), nullptr};
        case Reader::Composition:
            return {s.Stc_Std_Name, s.Stc_Count, s.Stc_Iso.data(), s.Stc_Conc.data(), s.Stc_Err.data()};
        case Reader::Measurement: return {"", s.Stm_Count, s.Stm_Iso.data(), s.Stm_Val.data(), s.Stm_Err.data()};
        default: return {"", s.Blk_Count, s.Blk_Iso.data(), s.Blk_Val.data(), s.Blk_Err.data()};
    }
}

// The table as a file of its format: the header of the dwell-time and
// composition files, then a record per line.
std::string list_text(Reader reader, const Table& t) {
    std::string text;
    if (reader == Reader::Dwell) text += text_field(t.title) + ",\r\n";
    if (reader == Reader::Composition) text += text_field(t.title) + ",,\r\n";
    for (int k = 1; k <= t.count; ++k) {
        text += text_field(t.names[k]) + "," + number(t.values[k]);
        if (t.errors != nullptr) text += "," + number(t.errors[k]);
        text += "\r\n";
    }
    return text;
}

// The used lines of a blank measurement file, each followed by a skipped one.
std::string blank_data_text(const DataStore& s) {
    std::string text = "x\r\n";
    for (int i = 0; i <= s.Blk_Count; ++i) text += (i > 0 ? "," : "") + s.Blk_Iso[i];
    for (int row = 1; row <= s.Blk_Rows; ++row) {
        text += row > 1 ? "\r\nskipped\r\n" : "\r\n";
        for (int i = 0; i <= s.Blk_Count; ++i) text += (i > 0 ? "," : "") + number(s.Blk_Data(row, i));
    }
    return text + "\r\n";
}

void expect_same_table(Reader reader, const DataStore& read, const DataStore& again) {
    const Table a = table(reader, read), b = table(reader, again);
    if (a.title != b.title || a.count != b.count) std::abort();
    for (int k = 1; k <= a.count; ++k) {
        if (a.names[k] != b.names[k] || a.values[k] != b.values[k]) std::abort();
        if (a.errors != nullptr && a.errors[k] != b.errors[k]) std::abort();
    }
    if (reader != Reader::BlankData) return;
    if (again.Blk_Rows != read.Blk_Rows || again.Blk_Iso[0] != read.Blk_Iso[0]) std::abort();
    for (int row = 1; row <= read.Blk_Rows; ++row)
        for (int i = 0; i <= read.Blk_Count; ++i)
            if (again.Blk_Data(row, i) != read.Blk_Data(row, i)) std::abort();
}

// A text as a support file keeps it: a quote as ', a line break as a blank.
std::string as_written(std::string text) {
    for (char& c : text) c = c == '"' ? '\'' : c == '\r' || c == '\n' ? ' ' : c;
    return text;
}

// `read` is `value` rounded to three decimals as a file of 15 significant
// digits keeps it, and never 0 (0.001 in place of 0).
bool rounded_to_three_decimals(double read, double value) {
    if (read == 0.0 || !std::isfinite(read)) return false;
    return std::fabs(read - value) <= 0.0015 + 1e-14 * std::fabs(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static auto store = std::make_unique<DataStore>();
    static auto again = std::make_unique<DataStore>();
    static fuzz::QuietUi ui;
    FuzzedDataProvider input(data, size);
    const auto reader = static_cast<Reader>(input.ConsumeIntegralInRange(0, 4));
    const std::string bytes = input.ConsumeRemainingBytesAsString();
    if (load(reader, *store, ui, fuzz::in_memory("reference", bytes))) {
        const std::string text =
            reader == Reader::BlankData ? blank_data_text(*store) : list_text(reader, table(reader, *store));
        if (!load(reader, *again, ui, fuzz::in_memory("written", text))) std::abort();
        expect_same_table(reader, *store, *again);
    }
    // The blank as a new reference file, then read back: the same names as
    // the writer keeps texts, and each value and error to three decimals,
    // never 0.
    const int n = store->Blk_Count;
    store->Num_Iso = n;
    for (int i = 1; i <= n; ++i) {
        store->Iso_Name[i] = store->Blk_Iso[i];
        store->Acc_Mean_Cps[i] = ResultCell::number(store->Blk_Val[i]);
        store->Acc_SE_Cps[i] = ResultCell::number(store->Blk_Err[i]);
    }
    const std::string written = fuzz::written_file("written.blk");
    if (!Save_Ref_File(*store, ui, written) || !Load_Blank_File(*again, ui, written) || again->Blk_Count != n)
        std::abort();
    for (int i = 1; i <= n; ++i) {
        if (again->Blk_Iso[i] != as_written(store->Iso_Name[i])) std::abort();
        if (!rounded_to_three_decimals(again->Blk_Val[i], store->Blk_Val[i])) std::abort();
        if (!rounded_to_three_decimals(again->Blk_Err[i], store->Blk_Err[i])) std::abort();
    }
    store->Num_Iso = 0;
    return 0;
}
