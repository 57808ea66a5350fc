#pragma once
// Folders, the loaded measurement and the choices of the current run.

#include <string>

#include "core/store/store_types.h"

namespace tarvik {

struct DirSet {
    std::string Start_Dir;  // working folder from start_path; empty when unread
    std::string Prog_Dir;   // folder of the program file
    std::string Data_Dir;   // folder of the current data file
    std::string Dlg_File;   // path returned by the last file dialog
};

struct DataSet {
    std::string Data_File;       // file name shown in every step
    std::string Data_File_Path;  // full path the readers read
    int Num_Iso = 0;
    int Num_Slices = 0;
    int Prev_Num_Slices = 0;
    IsoArray<std::string> Iso_Name{};
    IsoArray<std::string> Iso_Norm{};  // "208Pb" -> "Pb208"
    IsoArray<std::string> Iso_Elem{};  // the non-digit characters of the name
    SliceIsoTable<double> Counts;      // cps after the load
    // The values as the file or the paste held them; Counts is derived from
    // them again whenever the dwell times change.
    SliceIsoTable<double> Raw_Counts;
    IsoArray<OptDouble> Dwell{};       // seconds; unset = no dwell time for the column
};

struct RunOptions {
    int Process_Data_File = 0;
    int Create_STM_File = 0;
    int Create_BLK_File = 0;
    int Blank_From_Data = 0;  // 1: blank marked in the data; 0: blank file
    int Dwell_From_File = 0;  // 1: dwell-time file; 0: Uniform_Dwell
    double Uniform_Dwell = 0.0;  // seconds
    bool Dwell_Warn_Accepted = false;
};

}  // namespace tarvik
