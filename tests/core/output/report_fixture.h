#pragma once
// A processed analysis as Step 3 hands it to Step 4, set value by value:
// three isotopes (Ca43 the internal standard, Mn55, U238 missing from the
// reference files), slices 12..14 of 20 selected, one cell rejected by
// hand, and a clock at 7 Oct. 2011, 09:05:30.

#include <memory>
#include <string>
#include <vector>

#include "core/base/local_time.h"
#include "core/store/data_store.h"

namespace tarvik::testing {

inline constexpr LocalTime kReportTime{2011, 10, 7, 9, 5, 30};

// Lines of a built text, each ended by CR; the empty text "" is an empty line.
inline std::string cr_lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r";
    return text;
}

// The fields of a line.
inline std::vector<std::string> fields_of(const std::string& line) {
    std::vector<std::string> fields(1);
    for (char c : line) {
        if (c == '\t') fields.emplace_back();
        else fields.back() += c;
    }
    return fields;
}

// The lines of a text cut at `end` ("\r" or "\r\n"), without their ends.
inline std::vector<std::string> lines_of(const std::string& text, const std::string& end = "\r") {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at = text.find(end); at != std::string::npos; at = text.find(end, start)) {
        lines.push_back(text.substr(start, at - start));
        start = at + end.size();
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

inline void hand_over(DataStore& s) {
    s.Data_File = "run7.csv";
    s.Data_Dir = "/data";
    s.Settings_File = "Tarvik-default-h.set";
    s.Stc_File = "NIST610-GeoReM.stc";
    s.Stm_File = "nbs-610.stm";
    s.Blk_File = "2004-12-19-a.blk";
    s.Dwe_File = "Tarvik-default.dwe";
    s.Process_Data_File = 1;
    s.Uniform_Dwell = 0.01;
    s.setISnum = 1;
    s.setTableFormat = 0;
    s.IS_Index1 = 1;
    s.IS_Conc1 = 71500;
    s.IS_Err1 = 1000;

    s.Num_Iso = 3;
    s.Num_Iso_Calc = 2;
    s.Num_Slices = 20;
    s.Sel_Start = 12;
    s.Sel_End = 14;
    s.Sel_Count = 3;
    s.Blank_Start = 1;
    s.Blank_End = 8;
    const char* names[] = {"Ca43", "Mn55", "U238"};
    const char* elements[] = {"Ca", "Mn", "U"};
    for (int i = 1; i <= 3; ++i) {
        s.Iso_Name[i] = names[i - 1];
        s.Iso_Elem[i] = elements[i - 1];
        s.Dwell[i] = 0.01;
        s.Acc_Count[i] = 3;
    }
    s.Missing_In_Stm = "U238,  ";
    s.Missing_In_Stc = "U238,  ";

    // Ca43: its own standard.
    s.Conc_Median[1] = ResultCell::number(71500);
    s.Conc_Mean[1] = ResultCell::number(71500);
    s.Conc_SD[1] = ResultCell::number(1000);
    s.Conc_SE[1] = ResultCell::number(0);
    s.Conc_LoD[1] = "12.345";
    s.Conc_Rel_Err[1] = ResultCell::number(0);
    s.Conc_R2_IS[1] = ResultCell::number(1);
    s.Acc_Mean_Cps[1] = ResultCell::number(48834.25);
    s.Acc_Mean_Raw[1] = ResultCell::number(49134.25);
    s.Blank_Mean[1] = 300.0;
    s.Iso_Stm_Val[1] = 89758.0;
    // Mn55: slice 13 rejected by hand.
    s.Conc_Median[2] = ResultCell::number(1549.995);
    s.Conc_Mean[2] = ResultCell::number(1550.125);
    s.Conc_SD[2] = ResultCell::number(-0.004);
    s.Conc_SE[2] = ResultCell::number(21.5);
    s.Conc_LoD[2] = "0.0005";
    s.Conc_Rel_Err[2] = ResultCell::number(3);
    s.Conc_R2_IS[2] = ResultCell::number(0.97);
    s.Acc_Mean_Cps[2] = ResultCell::number(922560.25);
    s.Acc_Mean_Raw[2] = ResultCell::number(922620.25);
    s.Blank_Mean[2] = 60.05;
    s.Iso_Stm_Val[2] = 426240.0;
    s.Acc_Count[2] = 2;
    // U238: missing from the reference files, no blank value.
    for (IsoArray<ResultCell>* field : {&s.Conc_Median, &s.Conc_Mean, &s.Conc_SD, &s.Conc_SE, &s.Conc_Rel_Err})
        (*field)[3] = ResultCell::no_column();
    s.Conc_LoD[3] = "---";
    s.Conc_R2_IS[3] = ResultCell::number(0.5);
    s.Acc_Mean_Cps[3] = ResultCell::number(3302);
    s.Acc_Mean_Raw[3] = ResultCell::number(3302.1);

    const double mn[] = {1500.004, 0, 1600.5};
    for (int t = 12; t <= 14; ++t) {
        s.Conc_Slice(t, 1) = ResultCell::number(71500);
        s.Conc_Slice_Err(t, 1) = ResultCell::number(1414.2136);
        s.Conc_Slice(t, 2) = ResultCell::number(mn[t - 12]);
        s.Conc_Slice_Err(t, 2) = ResultCell::number(mn[t - 12] / 40);
        s.Conc_Slice(t, 3) = s.Conc_Slice_Err(t, 3) = ResultCell::no_column();
    }
    s.Conc_Slice(13, 2) = s.Conc_Slice_Err(13, 2) = ResultCell::no_value();
    s.Rej_Matrix(13, 2) = 1;
    s.Rej_Count = 1;
    s.Manual_Rej = 1;
}

inline std::unique_ptr<DataStore> handed_over_store() {
    auto store = std::make_unique<DataStore>();
    hand_over(*store);
    return store;
}

}  // namespace tarvik::testing
