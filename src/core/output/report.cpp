/*
 * Builds the text report into Output_Text in a fixed order: the files-and-selection section, one
 * result line per isotope, then the two slice tables, concentrations first and their errors
 * second. build_report runs this sequence and gets both tables through a TableWriter. Comp_Output
 * and build_fresh_report produce each table anew, while ReportBuilder::build reuses the kept text
 * of a table whose source still matches. A preview build passes at_least and returns once the text
 * reaches that size, and it skips the reserve meant for the whole report.
 */
#include "core/output/report.h"

#include <algorithm>
#include <functional>
#include <string>

#include "core/base/number_text.h"
#include "core/output/built_text.h"
#include "core/output/report_slice_table.h"
#include "core/output/text_forms.h"
#include "core/rejection/rejection_suffix.h"

namespace tarvik {

namespace {

// An element symbol of a column, none for a column outside the data arrays.
const std::string& element_of(const DataStore& s, int column) {
    // A column outside 0..kMaxIso reads the entry at index 0 instead of going past the array.
    return s.Iso_Elem[static_cast<std::size_t>(column >= 0 && column <= kMaxIso ? column : 0)];
}

// A list of names each followed by ",  ", without its last separator.
std::string_view without_last_separator(std::string_view list) {
    // Drops the last three characters, the ",  " separator, so "Fe,  " (5 characters) gives "Fe".
    // A list shorter than three characters comes back empty.
    return list.substr(0, list.size() - std::min<std::size_t>(3, list.size()));
}

// As the two decimals, a negative value keeps its sign when it rounds to zero.
const NumberFormat kOneDecimal("0.0", ZeroSign::Kept);

std::string number_text(double value, const NumberFormat& format) {
    std::string text;
    format.append_to(text, value);
    return text;
}

int standards_in_use(const DataStore& s) {
    // An empty setting counts as zero standards. So does any count outside 1..3, and then the
    // standards line is left out.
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
    // Blank_From_Data chooses which blank line is written. A value other than 0 or 1 writes
    // neither.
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
        // The three standards are gathered into arrays so that only the first `standards` of them
        // are written: three fields each, all on one line.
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
    // The percentage is taken over every value of the selection, isotopes times selected slices.
    // For example, 12 rejected of 10 × 40 gives 3.0. An empty selection prints 0.0 instead of
    // dividing by zero.
    const double values = static_cast<double>(s.Num_Iso) * s.Sel_Count;
    text.field("Rejected data / percentage:")
        .field(std::to_string(s.Rej_Count))
        .field(format_number(values > 0 ? 100.0 * s.Rej_Count / values : 0.0, "0.0"))
        .end_line();

    // Isotopes missing only from the dwell-time file open no warning.
    if (!s.Missing_In_Stc.empty() || !s.Missing_In_Stm.empty() || !s.Missing_In_Blk.empty()) {
        // An empty line sets the warning apart from the lines above it.
        text.end_line();
        text.line("WARNING - Incomplete data sets");
        const std::pair<const char*, const std::string*> lists[] = {
            {"Missing in the Standard Composition File:", &s.Missing_In_Stc},
            {"Missing in the Standard Measurement File:", &s.Missing_In_Stm},
            {"Missing in the Blank File:", &s.Missing_In_Blk},
            {"Missing in the Dwell Time File - thus these errors are not correct. ", &s.Missing_In_Dwe},
        };
        // The dwell-time list is written only when one of the other three lists has opened the
        // warning.
        for (const auto& [label, list] : lists)
            if (!list->empty()) text.field(label).field(without_last_separator(*list)).end_line();
    }
    // An empty line closes the first section.
    text.end_line();
}

void mean_concentrations(const DataStore& s, BuiltText& text) {
    text.field("Part 2 - Mean concentrations").field("Data File:").field(s.Data_File).end_line();
    // Fourteen heads, one for each field of the result lines written below.
    constexpr std::array<const char*, kResultFields> heads = {
        "Isotope",   "Element",   "Median",     "Mean conc.", "S. D.",      "S. E.",      "Lim. of Det.",
        "Rel. Err.", "R2 iso/IS", "Av. counts", "BLK counts", "STD counts", "Dwell time", "Time slices"};
    for (const char* head : heads) text.field(head);
    text.end_line();
    // Thirteen units: the Time slices column has none, so this line ends one field short.
    for (const char* unit : {"", "", "[ppm]", "[ppm]", "[ppm]", "[ppm]", "[ppm]", "[%]", "", "[cps]", "[cps]",
                             "[cps]", "[msec]"})
        text.field(unit);
    text.end_line();
    for (int i = 1; i <= s.Num_Iso; ++i) {
        const OptDouble& stm = s.Iso_Stm_Val[i];
        const OptDouble& dwell = s.Dwell[i];
        text.field(s.Iso_Name[i]).field(s.Iso_Elem[i]);
        text.fixed(s.Conc_Median[i], kReportTwoDecimals).fixed(s.Conc_Mean[i], kReportTwoDecimals);
        text.fixed(s.Conc_SD[i], kReportTwoDecimals).fixed(s.Conc_SE[i], kReportTwoDecimals);
        text.field(s.Conc_LoD[i]).field(general_text(s.Conc_Rel_Err[i])).field(general_text(s.Conc_R2_IS[i]));
        text.fixed(s.Acc_Mean_Cps[i], kOneDecimal);
        // A missing blank mean prints as 0.0, while a missing standard count or dwell time leaves
        // its field empty.
        text.field(number_text(s.Blank_Mean[i].value_or(0.0), kOneDecimal));
        text.field(stm ? number_text(*stm, kOneDecimal) : std::string());
        // Multiplied by 1000 to print in msec.
        text.field(dwell ? general_number_text(*dwell * 1000) : std::string());
        text.field(std::to_string(s.Acc_Count[i])).end_line();
    }
    text.end_line();
}

}  // namespace

std::string rejection_text(const DataStore& s) {
    std::string text;
    // Each applied rejection adds its words followed by four blanks. `any` then picks between this
    // text and the default.
    if (s.Manual_Rej == 1) text += "Manual    ";
    if (s.MinMax_Applied == 1) text += "Min & Max    ";
    if (test_applied(s.Grubbs_Applied)) text += "P(Grubbs) > " + s.Grubbs_Applied + "    ";
    if (test_applied(s.SD_Factor_Applied)) text += "S.D. > " + s.SD_Factor_Applied;
    const bool any = s.MinMax_Applied == 1 || test_applied(s.SD_Factor_Applied) || s.Manual_Rej > 0 ||
                     test_applied(s.Grubbs_Applied);
    return any ? text : "All data considered";
}

namespace {

// How the slice tables come into the report: the room each takes, and the
// table itself (k 0 the concentrations, 1 their errors), whole or up to the
// line that reaches `at_least` characters of `out`.
struct TableWriter {
    // Size used only to reserve room before a whole build.
    std::function<std::size_t(int k)> bound;
    std::function<void(int k, std::string& out, std::size_t at_least)> append;
};

// The report into Output_Text, whole lines until it holds `at_least` characters.
void build_report(DataStore& store, const LocalTime& now, const TableWriter& writer, std::size_t at_least) {
    const DataStore& s = store;
    std::string& out = store.Output_Text;
    // Cleared first, because every build writes the report from its start.
    out.clear();
    // Two tables of up to 600 000 cells, their headings and the rest.
    if (report_tables(s) != ReportTables::None && at_least == kWholeReport)
        out.reserve(writer.bound(0) + writer.bound(1) + static_cast<std::size_t>(s.Num_Iso + 2) * 400 +
                    2 * static_cast<std::size_t>(std::max(s.Sel_Count, 0) + 2) * 8 + 8192);
    BuiltText text(out);
    files_and_selection(s, now, text);
    mean_concentrations(s, text);
    text.line("Part 3 - Conc. in time slices [ppm]");
    // The table is appended to `out` directly, past the BuiltText. The writer is still at a line's
    // start, since text.line ended its line.
    writer.append(0, out, at_least);
    // With kWholeReport, the size_t maximum, the size never gets there, so a whole build goes on.
    // A preview build stops here once it has its characters.
    if (out.size() >= at_least) return;
    text.end_line();
    text.line("Part 4 - Errors of conc. [ppm]");
    writer.append(1, out, at_least);
    if (out.size() >= at_least) return;
    // Only the isotope-row form of the tables gets a closing line end here.
    if (report_tables(s) == ReportTables::IsotopeRows) text.end_line();
}

// The report built afresh, whole or up to `at_least` characters.
void build_fresh_report(DataStore& store, const LocalTime& now, std::size_t at_least) {
    // Both sources are made before the writer. Its lambdas capture them by reference and run only
    // inside build_report.
    const SliceTableSource tables[] = {slice_table_source(store, store.Conc_Slice),
                                       slice_table_source(store, store.Conc_Slice_Err)};
    const TableWriter writer{
        [&](int k) { return slice_table_bound(tables[k]); },
        [&](int k, std::string& out, std::size_t table_at_least) { append_slice_table(tables[k], out, table_at_least); }};
    build_report(store, now, writer, at_least);
}

}  // namespace

// Always builds the whole report and keeps no table text between calls.
void Comp_Output(DataStore& store, const LocalTime& now) { build_fresh_report(store, now, kWholeReport); }

void ReportBuilder::build(DataStore& store, const LocalTime& now, std::size_t at_least) {
    // The start of the report costs less to build than to compare.
    if (at_least != kWholeReport) {
        build_fresh_report(store, now, at_least);
        return;
    }
    const SliceTableSource tables[] = {slice_table_source(store, store.Conc_Slice),
                                       slice_table_source(store, store.Conc_Slice_Err)};
    // Decided once per build, so that the reserve and the append agree on whether table k's kept
    // text is reused.
    const bool kept[] = {kept_[0].shows(tables[0]), kept_[1].shows(tables[1])};
    const TableWriter writer{
        [&](int k) { return kept[k] ? kept_[k].text().size() : slice_table_bound(tables[k]); },
        [&](int k, std::string& out, std::size_t) {
            if (kept[k]) {
                out += kept_[k].text();
                return;
            }
            // The table is written anew, and the part of `out` it produced is kept together with
            // its source for the next build.
            const std::size_t start = out.size();
            append_slice_table(tables[k], out);
            kept_[k].keep(tables[k], std::string_view(out).substr(start));
        }};
    build_report(store, now, writer, kWholeReport);
}

}  // namespace tarvik
