#pragma once
// One field per key of the Setting File (.set) and the Default File (.def),
// named after the key. A setting keeps the kind its file held: a number, a
// text, or empty when never assigned. `Method` is the program mode.

#include <array>
#include <string>

#include "core/store/store_types.h"
#include "core/base/value.h"

namespace tarvik {

template <std::size_t N>
using ValueArray = std::array<Value, N>;
using StdArray = ValueArray<kMaxStandards + 1>;  // standard i at element 1..setNumSTD

struct Settings {
    int Method = 0;  // 0 trace elements, 1 U-Pb, 3 DROM (2 stored by the U-Pb dialog)

    // Import layouts of the data files.
    Value setCSVisoLINE, setCSVdatLINE, setCSVfirstCOL;
    Value setTXTisoLINE, setTXTdatLINE, setTXTfirstCOL;
    Value setXLisoLINE, setXLdatLINE, setXLfirstCOL;
    Value setXXXXXisoLINE, setXXXXXdatLINE, setXXXXXfirstCOL;
    Value setYYYYYisoLINE, setYYYYYdatLINE, setYYYYYfirstCOL;
    Value setZZZZZisoLINE, setZZZZZdatLINE, setZZZZZfirstCOL;

    // Trace-element settings.
    Value setSTDabbr_IS, setCPS_IS, setBLK_IS, setSTCfile_IS, setSTMfile_IS, setFormer_Sel_IS;
    Value setDwellFromFile_IS, setDWEfile_IS, setIS_Dwell, setISnum;
    Value setIntSta, setCcIntSta, setErIntSta;
    Value setIntSta2, setCcIntSta2, setErIntSta2, setMas2;
    Value setIntSta3, setCcIntSta3, setErIntSta3, setMass3;
    Value setPeriod, setLinearIS, setLinearRatiosIS, setRatio_ppmIS, setShow_linesIS, setAllCurve;
    ValueArray<7> setRatioShow;  // 1..6
    Value setShowMinMax, setRejMinMax, setShowGrubbs, setRejGrubbs, setShowSD, setRejSD, setSD_IS;
    Value setDataTable, setMean_IS, setOneLine_IS, setTableFormat;
    ValueArray<13> ratioName;  // 0..11
    Value setTestBlank;
    ValueArray<7> setRatBLK;  // 1..6
    ValueArray<kPeriodicCells + 4> setPeriodEle, setPeriodIS;  // 1..96
    Value setComments_IS;

    // U-Pb and DROM defaults.
    Value setSerialNo1, setSerialNo2, setSerialNo3;
    ValueArray<11> setMineral;  // 0..7
    Value setSTDabbr;
    Value Hg8_4, Hg9_4, Hg0_4, Hg1_4, Hg2_4, Pb6_4, Pb7_4, Pb8_4, UU8_5;
    Value dweU238, dweU235, dweTh232, dwePb208, dwePb207, dwePb206, dwePb204;
    Value setLinear, setLinearRatios, set_68, set_75, set_082, set_382, set_76, setLinReg;
    Value setConcordia, setFormer_Sel, setBzz_Prompt, setZizzRange, setZizzType, setBzzPlot, setBzzMethod;
    Value setShowOL, setOL_68, setOL_75, setOL_082, setOL_382, setOL_76, setRej_Man, setOL_SD;
    Value setHg_corr, setComm_Pb, set235_Calc, setNumSTD, setPrefSTD;
    Value setAver, setMean_UP, setTzero, setDelay, setPbAver, setErr_times, setErr, setPasteDat, setComments;

    // The reference standards of the defaults.
    StdArray setStd_Name, setStd_Abbr, setStd_U, setStd_Th, setStd_Pb;
    StdArray setStd_68, setStd_75, setStd_082, setStd_76, setStd_Age;
    StdArray setStdEr_U, setStdEr_Th, setStdEr_Pb, setStdEr_68, setStdEr_75, setStdEr_082, setStdEr_76,
        setStdEr_Age;

    std::string Settings_File;       // name of the settings or defaults file last loaded or chosen
    std::string Settings_File_Path;  // its full path

    friend bool operator==(const Settings&, const Settings&) = default;
};

// The two statistical tables of the program folder.
struct StatTables {
    // Critical values for n values at 10, 7.5, 5, 2.5 and 1 %; rows 3..100, unset elsewhere.
    std::array<OptDouble, 101> Grubbs_10{}, Grubbs_7_5{}, Grubbs_5{}, Grubbs_2_5{}, Grubbs_1{};
    std::array<OptDouble, 102> Student_T1{}, Student_T2{}, Student_T3{}, Student_T4{}, Student_T5{},
        Student_T6{};
};

}  // namespace tarvik
