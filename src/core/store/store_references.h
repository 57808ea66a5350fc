#pragma once
// The loaded reference files, the internal standards and the reference
// values aligned to the data columns.

#include <array>
#include <string>

#include "core/store/store_types.h"

namespace tarvik {

template <class T>
using StcArray = std::array<T, kMaxStcRecords + 1>;
template <class T>
using RefArray = std::array<T, kMaxRefRecords + 1>;

struct RefFileTables {
    // Standard composition (.stc): certified concentrations, ppm.
    std::string Stc_File, Stc_File_Path, Stc_Std_Name;
    int Stc_Count = 0;
    StcArray<std::string> Stc_Iso{};
    StcArray<double> Stc_Conc{}, Stc_Err{};

    // Standard measurement (.stm, .sti): measured cps of the standard.
    std::string Stm_File, Stm_File_Path;
    int Stm_Count = 0;
    RefArray<std::string> Stm_Iso{};
    RefArray<double> Stm_Val{}, Stm_Err{};

    // Blank (.blk, or a blank data file): blank cps and standard deviations.
    std::string Blk_File, Blk_File_Path;
    int Blk_Count = 0;
    RefArray<std::string> Blk_Iso{};
    RefArray<double> Blk_Val{}, Blk_Err{};
    int Blk_Rows = 0;
    SliceIsoTable<double> Blk_Data;

    // Dwell times (.dwe), ms.
    std::string Dwe_File, Dwe_File_Path, Dwe_Title;
    int Dwe_Count = 0;
    RefArray<std::string> Dwe_Iso{};
    RefArray<double> Dwe_Time{};

    // Defaults (.def): name of the file whose U-Pb and DROM defaults are in
    // force; empty while none was read or saved, and then Step 2 of those modes
    // is refused. A settings file leaves it as it is.
    std::string Defaults_File;
};

// Working slots of the three internal standards; the index is a data
// column, 0 (or below 1) when none is chosen.
struct IntStdSlots {
    int IS_Index1 = 0, IS_Index2 = 0, IS_Index3 = 0;
    std::string IS_Name1, IS_Name2, IS_Name3;
    double IS_Conc1 = 0.0, IS_Conc2 = 0.0, IS_Conc3 = 0.0;
    double IS_Err1 = 0.0, IS_Err2 = 0.0, IS_Err3 = 0.0;
};

struct IsoRef {
    IsoArray<int> Iso_IS{};  // data column of the internal standard of column i; 0 = none
    IsoArray<double> Iso_IS_Conc{}, Iso_IS_Err{};
    IsoArray<int> Iso_Missing{};
    std::string Missing_In_Stc, Missing_In_Stm, Missing_In_Blk, Missing_In_Dwe;
    std::string Missing_In_IS;  // columns that no internal standard normalises
    IsoArray<OptDouble> Iso_Stc_Conc{}, Iso_Stc_Err{};
    IsoArray<OptDouble> Iso_Stm_Val{}, Iso_Stm_Err{};
};

// Data columns of the U-Pb isotopes (0 = absent); in DROM mode the same
// slots hold the special isotopes.
struct IsoSlots {
    int Pos_Hg198 = 0, Pos_Hg199 = 0, Pos_Hg200 = 0, Pos_Hg201 = 0, Pos_Hg202 = 0;
    int Pos_Hgused = 0;
    int Pos_Pb204 = 0, Pos_Pb206 = 0, Pos_Pb207 = 0, Pos_Pb208 = 0;
    int Pos_Th232 = 0, Pos_U235 = 0, Pos_U238 = 0;
    int Hgused_Mass = 0;
    std::array<std::string, 16> Interf_Name{};  // used 1..12
};

}  // namespace tarvik
