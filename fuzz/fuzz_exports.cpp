// The export texts built from any results and settings: the quick results,
// the U-Pb and DROM results text and the Step 4 report. Every data line has
// the columns its header gives, no field holds a line break, and no number
// is written as inf or nan. The store's texts are drawn from characters
// that spell neither, so any such word comes from a number.

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/exports/results_text.h"
#include "core/output/quick_results.h"
#include "core/output/report.h"
#include "core/store/data_store.h"
#include "fuzz_support.h"

namespace {

using namespace tarvik;

// Small caps keep each run short; drawn positions and indexes still reach one below or one above
// these ranges.
constexpr int kMaxFuzzIso = 8;
constexpr int kMaxFuzzSlice = 40;
// One fixed time passed to every builder, so the texts do not depend on the clock.
constexpr LocalTime kNow{2011, 10, 7, 9, 5, 30};

// Turns the fuzzer's bytes into store values, with zero, both infinities, NaN, huge magnitudes and
// ordinary numbers each given its own case.
class Draw {
public:
    explicit Draw(FuzzedDataProvider& input) : in_(input) {}

    // Eight cases: 0 to 5 pick one kind each, while 6 and 7 both draw from -1e6..1e6, so a quarter
    // of the draws are moderate numbers.
    double number() {
        switch (in_.ConsumeIntegralInRange(0, 7)) {
            case 0: return 0.0;
            case 1: return std::numeric_limits<double>::infinity();
            case 2: return -std::numeric_limits<double>::infinity();
            case 3: return std::numeric_limits<double>::quiet_NaN();
            case 4: return in_.ConsumeBool() ? 1e300 : -9.3e18;
            case 5: return in_.ConsumeFloatingPoint<double>();
            default: return in_.ConsumeFloatingPointInRange<double>(-1e6, 1e6);
        }
    }
    int whole(int low, int high) { return in_.ConsumeIntegralInRange(low, high); }
    bool flag() { return in_.ConsumeBool(); }
    // Blanks, Tabs, line ends, quotes, signs, digits and a few letters.
    std::string text() {
        static constexpr std::string_view kAlphabet = " \t\r\n\"',.;:/-+0123456789EexyzXYZ_()";
        std::string t = in_.ConsumeRandomLengthString(12);
        // Each byte becomes the alphabet character at its value modulo the alphabet's size, so a
        // text keeps the drawn length, at most 12, and holds only alphabet characters.
        for (char& c : t) c = kAlphabet[static_cast<unsigned char>(c) % kAlphabet.size()];
        return t;
    }
    // Empty, number, small integer or text, one case in four each.
    Value value() {
        switch (in_.ConsumeIntegralInRange(0, 3)) {
            case 0: return Value();
            case 1: return Value(number());
            case 2: return Value(whole(-2, 4));
            default: return Value(text());
        }
    }
    // Cases 2 to 5 all give a number, so two cells in three hold one, which may itself be infinite
    // or NaN.
    ResultCell cell() {
        switch (in_.ConsumeIntegralInRange(0, 5)) {
            case 0: return ResultCell::no_value();
            case 1: return ResultCell::no_column();
            default: return ResultCell::number(number());
        }
    }
    OptDouble optional() { return flag() ? OptDouble(number()) : std::nullopt; }
    // A present slice lies from -1 to 40, so it may fall before the first slice or past
    // Num_Slices.
    OptInt slice() { return flag() ? OptInt(whole(-1, kMaxFuzzSlice)) : std::nullopt; }

private:
    FuzzedDataProvider& in_;
};

// Fills the method, settings, counts, intervals, file names, per-isotope arrays and U-Pb
// statistics from the draws with nothing tying them together, e.g. Sel_Count need not equal
// Sel_End - Sel_Start + 1.
void fill(DataStore& s, Draw& draw) {
    const int methods[] = {0, 1, 3};
    s.Method = methods[draw.whole(0, 2)];
    for (Value Settings::*setting :
         {&Settings::setPasteDat, &Settings::setAver, &Settings::setMean_UP, &Settings::setTzero, &Settings::setPbAver,
          &Settings::setErr_times, &Settings::setDelay, &Settings::setErr, &Settings::setOneLine_IS,
          &Settings::setMean_IS, &Settings::setISnum, &Settings::setTableFormat, &Settings::Hg8_4, &Settings::Hg9_4,
          &Settings::Hg0_4, &Settings::Hg1_4, &Settings::Hg2_4})
        s.*setting = draw.value();
    for (int p = 1; p <= 6; ++p) s.setRatBLK[static_cast<std::size_t>(p)] = draw.value();
    // Ratio positions may point one before or one past the isotope columns.
    for (int& position : s.Ratio_Pos) position = draw.whole(-1, kMaxFuzzIso + 1);

    // Num_Iso and Num_Iso_Calc are drawn apart, so they may differ; the quick-results header check
    // counts by Num_Iso.
    s.Num_Iso = draw.whole(0, kMaxFuzzIso);
    s.Num_Iso_Calc = draw.whole(0, kMaxFuzzIso);
    s.Num_Slices = draw.whole(0, kMaxFuzzSlice);
    s.Sel_Start = draw.slice(), s.Sel_End = draw.slice();
    s.Blank_Start = draw.slice(), s.Blank_End = draw.slice();
    s.Sel_Count = draw.whole(-1, kMaxFuzzSlice), s.Kept_Count = draw.whole(-1, kMaxFuzzSlice);
    s.Rej_Count = draw.whole(0, 100);
    s.Blank_From_Data = draw.whole(0, 1), s.Dwell_From_File = draw.whole(0, 1);
    s.Uniform_Dwell = draw.number();
    for (std::string* name : {&s.Data_File, &s.Settings_File, &s.Stc_File, &s.Stm_File, &s.Blk_File, &s.Dwe_File,
                              &s.Missing_In_Stc, &s.Missing_In_Stm, &s.Missing_In_Blk, &s.Missing_In_Dwe,
                              &s.SD_Factor_Applied, &s.Grubbs_Applied})
        *name = draw.text();
    s.Manual_Rej = draw.whole(0, 1), s.MinMax_Applied = draw.whole(0, 1);
    s.IS_Index1 = draw.whole(-1, kMaxFuzzIso + 1), s.IS_Index2 = draw.whole(-1, kMaxFuzzIso + 1);
    s.IS_Index3 = draw.whole(-1, kMaxFuzzIso + 1);
    s.IS_Conc1 = draw.number(), s.IS_Conc2 = draw.number(), s.IS_Conc3 = draw.number();
    s.IS_Err1 = draw.number(), s.IS_Err2 = draw.number(), s.IS_Err3 = draw.number();
    for (int* slot : {&s.Pos_Hgused, &s.Pos_Pb204, &s.Pos_Pb206, &s.Pos_Pb207, &s.Pos_Pb208, &s.Pos_Th232,
                      &s.Pos_U235, &s.Pos_U238})
        *slot = draw.whole(0, kMaxFuzzIso);
    s.Hgused_Mass = draw.whole(197, 203);
    s.Reject_Outliers = draw.flag();

    // Index 0 and all entries up to kMaxFuzzIso are drawn whatever Num_Iso is, so the arrays hold
    // values past the isotopes in use.
    for (int i = 0; i <= kMaxFuzzIso; ++i) {
        const auto k = static_cast<std::size_t>(i);
        s.Iso_Name[k] = draw.text(), s.Iso_Elem[k] = draw.text(), s.Conc_LoD[k] = draw.text();
        s.Blank_SD[k] = draw.number();
        s.Blank_Mean[k] = draw.optional(), s.Dwell[k] = draw.optional(), s.Iso_Stm_Val[k] = draw.optional();
        s.Acc_Count[k] = draw.whole(-1, kMaxFuzzSlice);
        for (IsoArray<ResultCell>* cells : {&s.Sel_Mean_Cps, &s.Sel_SD_Cps, &s.Acc_Mean_Cps, &s.Acc_Mean_Raw, &s.Acc_SD_Cps,
                                            &s.Acc_SE_Cps, &s.Conc_Mean, &s.Conc_SE, &s.Conc_SD, &s.Conc_Rel_Err,
                                            &s.Conc_Median, &s.Conc_R2_IS})
            (*cells)[k] = draw.cell();
        // Slice rows 0 to 40 are filled whatever Num_Slices is.
        for (int t = 0; t <= kMaxFuzzSlice; ++t) {
            s.Conc_Slice(t, i) = draw.cell();
            s.Conc_Slice_Err(t, i) = draw.cell();
        }
    }
    for (OptDouble* stat :
         {&s.Mean_68, &s.Mean_75, &s.Mean_82, &s.Mean_UTh, &s.Mean_76, &s.Mean_85, &s.SD_68, &s.SD_75, &s.SD_82,
          &s.SD_UTh, &s.SD_76, &s.SD_85, &s.Err_68, &s.Err_75, &s.Err_82, &s.Err_UTh, &s.Err_76, &s.Err_85,
          &s.Median_68, &s.Median_75, &s.Median_82, &s.Median_UTh, &s.Median_76, &s.Resid_SD_68, &s.Resid_SD_75,
          &s.Resid_SD_82, &s.Resid_SD_UTh, &s.Resid_SD_76, &s.Tz_Err_68, &s.Tz_Err_75, &s.Tz_Err_82, &s.Tz_Err_UTh,
          &s.Tz_Err_76, &s.LR68_T0, &s.LR75_T0, &s.LR082_T0, &s.LR382_T0, &s.LR76_T0})
        *stat = draw.optional();
}

// Splits at every occurrence of end and keeps empty parts: "a\t\tb" gives three parts, and an
// empty text gives one empty part.
std::vector<std::string> split(std::string_view text, std::string_view end) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(end); at != std::string_view::npos; at = text.find(end, start)) {
        parts.emplace_back(text.substr(start, at - start));
        start = at + end.size();
    }
    parts.emplace_back(text.substr(start));
    return parts;
}

// An empty line counts as one field.
std::size_t fields(std::string_view line) { return split(line, "\t").size(); }

// No line break inside a line, and no field spelling inf or nan.
void check_line(std::string_view line) {
    // Line breaks are tested first because the word scan below treats them as mere separators.
    if (line.find_first_of("\r\n") != std::string_view::npos) std::abort();
    std::string word;
    auto check_word = [&word] {
        std::string lower;
        // Only ASCII capitals are lowered, so "INF", "Inf" and "nAn" are all caught.
        for (char c : word) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (lower.find("inf") != std::string::npos || lower.find("nan") != std::string::npos) std::abort();
        word.clear();
    };
    // A word is a run of ASCII letters; digits, signs and punctuation end it, so "-inf" and
    // "1.#INF" both yield a word containing inf.
    for (char c : line) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (letter) word += c;
        else check_word();
    }
    // The last word has no non-letter after it, so it is checked here.
    check_word();
}

void check_quick_results(const DataStore& s) {
    for (const std::string* line : {&s.Export_Title, &s.Export_Header, &s.Export_Line}) check_line(*line);
    // The data line adds a label and a value per ratio pair written, at most six.
    const std::size_t header = fields(s.Export_Header), data = fields(s.Export_Line);
    // Three fields per isotope plus twelve, e.g. Num_Iso 8 needs a 36-field header.
    if (header != 3 * static_cast<std::size_t>(s.Num_Iso) + 12) std::abort();
    // The data line may exceed the header by 0, 2, ... 12 fields; data < header is tested first so
    // the unsigned difference cannot wrap.
    if (data < header || (data - header) % 2 != 0 || data - header > 12) std::abort();
}

void check_results_text(const DataStore& s) {
    for (const std::string* line : {&s.Export_Title, &s.Export_Header, &s.Export_Line}) check_line(*line);
    const std::size_t header = fields(s.Export_Header), data = fields(s.Export_Line);
    // The all-data layouts end the data line with a Tab.
    const bool all_data = !s.Export_Title.empty();
    // The trailing Tab makes one more, empty field through split, e.g. a 10-field header needs 11
    // data fields when a title is set and 10 otherwise.
    if (data != header + (all_data ? 1 : 0)) std::abort();
    if (all_data && fields(s.Export_Title) > header) std::abort();
}

// A table of the report: from its head line to the next empty line, every
// line has the head's number of fields.
void check_report(const DataStore& s) {
    // The report separates its lines with a carriage return alone, so any line feed fails, and
    // splitting on it gives the lines.
    if (s.Output_Text.find('\n') != std::string::npos) std::abort();
    const std::vector<std::string> lines = split(s.Output_Text, "\r");
    for (const std::string& line : lines) check_line(line);
    for (std::size_t l = 0; l < lines.size(); ++l) {
        // A line starting "Part 3" or "Part 4" opens a slice table whose next line is its head;
        // the rows after it must match the head's field count until an empty line.
        const bool slice_table = lines[l].starts_with("Part 3") || lines[l].starts_with("Part 4");
        if (!slice_table || l + 1 >= lines.size()) continue;
        // A Part line that is the last line has no head and is skipped by the test above.
        const std::size_t head = fields(lines[l + 1]);
        for (std::size_t r = l + 2; r < lines.size() && !lines[r].empty(); ++r)
            if (fields(lines[r]) != head) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The store is static and reused across inputs; fill overwrites the fields it draws, and the
    // rest keep what earlier inputs left.
    static auto store = std::make_unique<DataStore>();
    FuzzedDataProvider input(data, size);
    Draw draw(input);
    DataStore& s = *store;
    fill(s, draw);
    // Drawn after fill, from whatever bytes fill left.
    const OutlierControls outliers{draw.text(), draw.optional()};

    // Quick results and the results text both write the Export_ fields, so each check must run
    // right after its own builder, before the next one overwrites them.
    Build_Quick_Results(s, kNow);
    check_quick_results(s);
    // The results text is checked only when its builder returns true.
    if (Build_Results_Text(s, kNow, outliers)) check_results_text(s);
    // Writes Output_Text, which check_report reads.
    Comp_Output(s, kNow);
    check_report(s);
    return 0;
}
