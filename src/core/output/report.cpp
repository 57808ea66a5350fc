#include "core/output/report.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/base/number_text.h"
#include "core/calc/calc_inputs.h"
#include "core/output/built_text.h"
#include "core/output/text_forms.h"
#include "core/rejection/rejection_suffix.h"

namespace tarvik {

namespace {

// An element symbol of a column, none for a column outside the data arrays.
const std::string& element_of(const DataStore& s, int column) {
    return s.Iso_Elem[static_cast<std::size_t>(column >= 0 && column <= kMaxIso ? column : 0)];
}

// A list of names each followed by ",  ", without its last separator.
std::string_view without_last_separator(std::string_view list) {
    return list.substr(0, list.size() - std::min<std::size_t>(3, list.size()));
}

// The report's fixed formats write a negative value with its sign also
// when it rounds to zero ("-0.00").
const NumberFormat kOneDecimal("0.0", ZeroSign::Kept);
const NumberFormat kTwoDecimals("0.00", ZeroSign::Kept);

std::string number_text(double value, const NumberFormat& format) {
    std::string text;
    format.append_to(text, value);
    return text;
}

int standards_in_use(const DataStore& s) {
    const long long count = s.setISnum.is_empty() ? 0 : s.setISnum.whole();
    return count >= 1 && count <= 3 ? static_cast<int>(count) : 0;
}

void files_and_selection(const DataStore& s, const LocalTime& now, BuiltText& text) {
    text.line("* * *  TARVIK  -  Export of processed Laser-ICP-MS data");
    text.line("Part 1 - Files, selection and rejection");
    text.field("Date / Time:").field(date_text(now)).field(time_text(now)).end_line();
    text.field("Data File:").field(s.Data_File).end_line();
    text.field("Setting File:").field(s.Settings_File).end_line();
    text.field("Standard Composition File:").field(s.Stc_File).end_line();
    text.field("Standard Measurement File:").field(s.Stm_File).end_line();
    if (s.Blank_From_Data == 0) text.field("Blank File:").field(s.Blk_File).end_line();
    if (s.Blank_From_Data == 1)
        text.field("Blank from Data File, time slices from / to:")
            .field(general_text(s.Blank_Start))
            .field(general_text(s.Blank_End))
            .end_line();
    if (s.Dwell_From_File == 0)
        text.field("Dwell time - uniform [msec]:").field(general_number_text(s.Uniform_Dwell * 1000)).end_line();
    if (s.Dwell_From_File == 1) text.field("Dwell Time File:").field(s.Dwe_File).end_line();

    if (const int standards = standards_in_use(s); standards > 0) {
        text.field("Internal Std. / conc. / error [ppm]:");
        const int index[] = {s.IS_Index1, s.IS_Index2, s.IS_Index3};
        const double conc[] = {s.IS_Conc1, s.IS_Conc2, s.IS_Conc3};
        const double err[] = {s.IS_Err1, s.IS_Err2, s.IS_Err3};
        for (int k = 0; k < standards; ++k)
            text.field(element_of(s, index[k])).field(general_number_text(conc[k])).field(general_number_text(err[k]));
        text.end_line();
    }
    text.field("Isotopes measured / calculated:").field(std::to_string(s.Num_Iso)).field(std::to_string(s.Num_Iso_Calc));
    text.end_line();
    text.field("Time slices all / selected:").field(std::to_string(s.Num_Slices)).field(std::to_string(s.Sel_Count));
    text.end_line();
    text.field("Selected from / until:").field(general_text(s.Sel_Start)).field(general_text(s.Sel_End)).end_line();
    text.field("Rejection:").field(rejection_text(s)).end_line();
    const double values = static_cast<double>(s.Num_Iso) * s.Sel_Count;
    text.field("Rejected data / percentage:")
        .field(std::to_string(s.Rej_Count))
        .field(format_number(values > 0 ? 100.0 * s.Rej_Count / values : 0.0, "0.0"))
        .end_line();

    // Isotopes missing only from the dwell-time file open no warning.
    if (!s.Missing_In_Stc.empty() || !s.Missing_In_Stm.empty() || !s.Missing_In_Blk.empty()) {
        text.end_line();
        text.line("WARNING - Incomplete data sets");
        const std::pair<const char*, const std::string*> lists[] = {
            {"Missing in the Standard Composition File:", &s.Missing_In_Stc},
            {"Missing in the Standard Measurement File:", &s.Missing_In_Stm},
            {"Missing in the Blank File:", &s.Missing_In_Blk},
            {"Missing in the Dwell Time File - thus these errors are not correct. ", &s.Missing_In_Dwe},
        };
        for (const auto& [label, list] : lists)
            if (!list->empty()) text.field(label).field(without_last_separator(*list)).end_line();
    }
    text.end_line();
}

void mean_concentrations(const DataStore& s, BuiltText& text) {
    text.field("Part 2 - Mean concentrations").field("Data File:").field(s.Data_File).end_line();
    for (const char* head : {"Isotope", "Element", "Median", "Mean conc.", "S. D.", "S. E.", "Lim. of Det.",
                             "Rel. Err.", "R2 iso/IS", "Av. counts", "BLK counts", "STD counts", "Dwell time",
                             "Time slices"})
        text.field(head);
    text.end_line();
    for (const char* unit : {"", "", "[ppm]", "[ppm]", "[ppm]", "[ppm]", "[ppm]", "[%]", "", "[cps]", "[cps]",
                             "[cps]", "[msec]"})
        text.field(unit);
    text.end_line();
    for (int i = 1; i <= s.Num_Iso; ++i) {
        const OptDouble& stm = s.Iso_Stm_Val[i];
        const OptDouble& dwell = s.Dwell[i];
        text.field(s.Iso_Name[i]).field(s.Iso_Elem[i]);
        text.fixed(s.Conc_Median[i], kTwoDecimals).fixed(s.Conc_Mean[i], kTwoDecimals);
        text.fixed(s.Conc_SD[i], kTwoDecimals).fixed(s.Conc_SE[i], kTwoDecimals);
        text.field(s.Conc_LoD[i]).field(general_text(s.Conc_Rel_Err[i])).field(general_text(s.Conc_R2_IS[i]));
        text.fixed(s.Acc_Mean_Cps[i], kOneDecimal);
        text.field(number_text(s.Blank_Mean[i].value_or(0.0), kOneDecimal));
        text.field(stm ? number_text(*stm, kOneDecimal) : std::string());
        text.field(dwell ? general_number_text(*dwell * 1000) : std::string());
        text.field(std::to_string(s.Acc_Count[i])).end_line();
    }
    text.end_line();
}

void slice_table(const DataStore& s, const SliceIsoTable<ResultCell>& cells, ReportTables layout, BuiltText& text) {
    const int first = s.Sel_Start.value_or(1), last = s.Sel_End.value_or(0);
    const auto cell = [&](int t, int i) {
        // Slices outside the stored bounds have no value to write.
        if (t >= 0 && t <= kMaxSlices) text.fixed(cells(t, i), kTwoDecimals);
        else text.field("");
    };
    if (layout == ReportTables::IsotopeRows) {
        text.field("Isotope").field("Element");
        for (int t = first; t <= last; ++t) text.field(std::string(1, 't').append(std::to_string(t)));
        text.end_line();
        // A row is one column of the table: its cells lie next to each other.
        for (int i = 1; i <= s.Num_Iso; ++i) {
            text.field(s.Iso_Name[i]).field(s.Iso_Elem[i]);
            for (int t = first; t <= last; ++t) cell(t, i);
            text.end_line();
        }
    } else if (layout == ReportTables::SliceRows) {
        text.field("Time slice");
        for (int i = 1; i <= s.Num_Iso; ++i) text.field(s.Iso_Name[i]);
        text.end_line().field("");
        for (int i = 1; i <= s.Num_Iso; ++i) text.field(s.Iso_Elem[i]);
        text.end_line();
        for (int t = first; t <= last; ++t) {
            text.field(std::to_string(t));
            for (int i = 1; i <= s.Num_Iso; ++i) cell(t, i);
            text.end_line();
        }
    }
}

// At most the characters of a slice table's cells with their Tabs: the
// widest number (sign, integer digits, point, two decimals; wider than any
// marker), for every cell. The report's buffer then grows once; pages it does not fill
// cost nothing.
std::size_t slice_table_bound(const DataStore& s, const SliceIsoTable<ResultCell>& cells) {
    const int first = std::max(s.Sel_Start.value_or(1), 0), last = std::min(s.Sel_End.value_or(0), kMaxSlices);
    if (first > last) return 0;
    double largest = 0.0;
    for (int i = 1; i <= s.Num_Iso; ++i)
        for (const ResultCell& cell : cells_of(cells, i, {first, last}))
            if (cell.has_value() && std::isfinite(cell.value())) largest = std::max(largest, std::fabs(cell.value()));
    // Beyond 20 digits the buffer may grow again rather than take gigabytes.
    const std::size_t integer_digits = largest < 1.0 ? 1 : static_cast<std::size_t>(std::log10(std::min(largest, 1e20))) + 2;
    const std::size_t width = 1 + integer_digits + 3 + 1;
    return static_cast<std::size_t>(s.Num_Iso) * static_cast<std::size_t>(last - first + 1) * width;
}

}  // namespace

ReportTables report_tables(const DataStore& store) {
    switch (store.setTableFormat.whole()) {
        case 0: return ReportTables::IsotopeRows;
        case 1: return ReportTables::SliceRows;
        default: return ReportTables::None;
    }
}

std::string rejection_text(const DataStore& s) {
    std::string text;
    if (s.Manual_Rej == 1) text += "Manual    ";
    if (s.MinMax_Applied == 1) text += "Min & Max    ";
    if (test_applied(s.Grubbs_Applied)) text += "P(Grubbs) > " + s.Grubbs_Applied + "    ";
    if (test_applied(s.SD_Factor_Applied)) text += "S.D. > " + s.SD_Factor_Applied;
    const bool any = s.MinMax_Applied == 1 || test_applied(s.SD_Factor_Applied) || s.Manual_Rej > 0 ||
                     test_applied(s.Grubbs_Applied);
    return any ? text : "All data considered";
}

void Comp_Output(DataStore& store, const LocalTime& now) {
    const DataStore& s = store;
    std::string& out = store.Output_Text;
    out.clear();
    // Two tables of up to 600 000 cells, their headings and the rest.
    if (report_tables(s) != ReportTables::None)
        out.reserve(slice_table_bound(s, s.Conc_Slice) + slice_table_bound(s, s.Conc_Slice_Err) +
                    static_cast<std::size_t>(s.Num_Iso + 2) * 400 +
                    2 * static_cast<std::size_t>(std::max(s.Sel_Count, 0) + 2) * 8 + 8192);
    BuiltText text(out);
    files_and_selection(s, now, text);
    mean_concentrations(s, text);
    const ReportTables layout = report_tables(s);
    text.line("Part 3 - Conc. in time slices [ppm]");
    slice_table(s, s.Conc_Slice, layout, text);
    text.end_line();
    text.line("Part 4 - Errors of conc. [ppm]");
    slice_table(s, s.Conc_Slice_Err, layout, text);
    if (layout == ReportTables::IsotopeRows) text.end_line();
}

}  // namespace tarvik
