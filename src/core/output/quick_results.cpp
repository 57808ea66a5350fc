#include "core/output/quick_results.h"

#include <string>

#include "core/base/file_io.h"
#include "core/base/number_text.h"
#include "core/base/paths.h"
#include "core/calc/trace_chain.h"
#include "core/files/file_kinds.h"
#include "core/output/built_text.h"
#include "core/output/text_forms.h"

namespace tarvik {

namespace {

constexpr const char* kSaveFailure =
    "Error encountered while trying to save the Quick Result file. Maybe there is a 'Permission denided error' "
    "because the file is already opened by an other program. Check, close the other application and retry, please.";

bool is_column(const DataStore& s, int column) { return column >= 1 && column <= s.Num_Iso; }

std::string element_of(const DataStore& s, int column) {
    return is_column(s, column) ? s.Iso_Elem[column] : std::string();
}

// "Ca / 71500, Si / 327200": the element and concentration of each standard in use.
std::string standards_text(const DataStore& s) {
    const long long count = s.setISnum.whole();
    std::string text = element_of(s, s.IS_Index1) + " / " + general_number_text(s.IS_Conc1);
    if (count > 1) text += ", " + element_of(s, s.IS_Index2) + " / " + general_number_text(s.IS_Conc2);
    if (count == 3) text += ", " + element_of(s, s.IS_Index3) + " / " + general_number_text(s.IS_Conc3);
    return text;
}

// The label and value of preferred ratio pair p (1..6), or false when the
// pair is not written: a member unset or a blank correction not 0..3.
bool ratio_fields(const DataStore& s, int p, std::string& label, std::string& value) {
    const int a = s.Ratio_Pos[static_cast<std::size_t>(2 * p - 2)];
    const int b = s.Ratio_Pos[static_cast<std::size_t>(2 * p - 1)];
    const double blank_choice = s.setRatBLK[static_cast<std::size_t>(p)].num();
    const bool known = blank_choice == 0.0 || blank_choice == 1.0 || blank_choice == 2.0 || blank_choice == 3.0;
    if (!is_column(s, a) || !is_column(s, b) || !known) return false;
    const bool raw_a = blank_choice == 1 || blank_choice == 3;
    const bool raw_b = blank_choice == 2 || blank_choice == 3;
    label = s.Iso_Name[a] + (raw_a ? "_NBC" : "") + "/" + s.Iso_Name[b] +
            (raw_b ? "_NBC" : "") + ":";
    const ResultCell& num = raw_a ? s.Acc_Mean_Raw[a] : s.Acc_Mean_Cps[a];
    const ResultCell& den = raw_b ? s.Acc_Mean_Raw[b] : s.Acc_Mean_Cps[b];
    // No mean or a mean of 0 below the line: no ratio, but the line is written.
    value = num.has_value() && den.has_value() && den.value() != 0.0
                ? general_number_text(num.value() / den.value())
                : "---";
    return true;
}

}  // namespace

void Build_Quick_Results(DataStore& s, const LocalTime& now) {
    s.Export_Title.clear();
    s.Export_Header.clear();
    s.Export_Line.clear();
    BuiltText(s.Export_Title).field("TARVIK - Quick Export of average concentrations [ppm]").field("");

    const int n = s.Num_Iso;
    BuiltText header(s.Export_Header);
    for (const char* label : {"Data File:", "Date:", "Time slices from:", "...until:", "Blank from:", "Blank until:",
                              "Intern. Std. / conc. [ppm]:", "Average calculated as:"})
        header.field(label);
    for (int i = 1; i <= n; ++i) header.field(s.Iso_Name[i]);
    header.field("");
    for (int i = 1; i <= n; ++i) header.field("se" + s.Iso_Name[i]);
    header.field("");
    for (int i = 1; i <= n; ++i) header.field(s.Iso_Name[i] + " cps");
    header.field("").field("Mean ratio of selected analytes (NBC = no blank correction)");

    // Any setMean_IS but 0 writes the means, as column 8 says: a line without
    // them would no longer line up with the header above it.
    const bool medians = s.setMean_IS.num() == 0.0;
    BuiltText line(s.Export_Line);
    line.field(s.Data_File).field(date_text(now));
    line.field(general_text(s.Sel_Start)).field(general_text(s.Sel_End));
    line.field(general_text(s.Blank_Start)).field(general_text(s.Blank_End));
    line.field(standards_text(s)).field(medians ? "Median" : "Mean");
    for (int i = 1; i <= n; ++i) line.field(fixed_text(medians ? s.Conc_Median[i] : s.Conc_Mean[i], "0.00"));
    line.field("");
    for (int i = 1; i <= n; ++i) line.field(fixed_text(s.Conc_SE[i], "0.00"));
    line.field("");
    for (int i = 1; i <= n; ++i) line.field(fixed_text(s.Acc_Mean_Cps[i], "0.00"));
    line.field("");
    for (int p = 1; p <= 6; ++p) {
        std::string label, value;
        if (ratio_fields(s, p, label, value)) line.field(label).field(value);
    }
    line.field("");  // every field of the data line is followed by a Tab
}

bool Append_Quick_Results(DataStore& s, Ui& ui) {
    Build_Quick_Results(s, ui.local_time());
    const std::string path = join_path(s.Data_Dir, kQuickResultsFile);
    // An existing file takes the header and the data line (setOneLine_IS 1),
    // the data line alone (0), or nothing (any other value).
    const double one_line = s.setOneLine_IS.num();
    if (one_line != 0.0 && one_line != 1.0 && file_exists(path)) return true;
    const auto lines = [&s, one_line](bool new_file) {
        std::string text;
        BuiltText file(text, LineEnd::CrLf);
        if (new_file) file.joined_line(s.Export_Title);
        if (new_file || one_line == 1.0) file.joined_line(s.Export_Header);
        file.joined_line(s.Export_Line);
        return text;
    };
    std::error_code error;
    if (append_file_atomically(path, lines, error, &ui, kQuickResultsKind.max_bytes)) return true;
    show_warning(ui, with_write_failure(kSaveFailure, path, error, kQuickResultsKind), kProgramTitle);
    return false;
}

bool Recompute_Quick_Results(DataStore& s, Ui& ui) {
    for (int i = 1; i <= s.Num_Iso; ++i) s.Acc_Count[i] = s.Sel_Count;
    return Run_Trace_Chain(store_chain(s), ui);
}

}  // namespace tarvik
