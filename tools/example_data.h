#pragma once
// The start kit's reference files and example data, made from a stated
// truth. The trace-element example: NIST SRM 610 as the standard (GeoReM
// preferred values, Jochum et al. 2011, Geostandards and Geoanalytical
// Research 35(4):397-429), a synthetic basaltic glass as the sample with
// Ca43 (Ca = 71500 ppm) as the internal standard, mass-dependent
// sensitivities, a gas blank and Poisson counting noise at 10 ms dwell time.
// The U-Pb example is the synthetic zircon further down. The generator uses
// its own random numbers and formatting, so the bytes do not depend on the
// standard library; tests regenerate the files and compare them with the
// start kit.

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarvik::example {

// NIST SRM 610, GeoReM preferred values: element, ppm, uncertainty (95 % CL), ppm.
struct ReferenceValue {
    std::string_view element;
    double ppm;
    double uncertainty;
};

inline constexpr std::array<ReferenceValue, 58> kNist610{{
    {"Li", 468, 24},      {"Be", 476, 31},     {"B", 356, 24},      {"Na", 99400, 1900}, {"Mg", 465, 30},
    {"Al", 10320, 370},   {"Si", 325800, 5000}, {"P", 413, 46},     {"K", 486, 24},      {"Ca", 81480, 1430},
    {"Sc", 441, 15},      {"Ti", 434, 15},     {"V", 442, 16},      {"Cr", 405, 22},     {"Mn", 444, 13},
    {"Fe", 458, 9},       {"Co", 405, 9},      {"Ni", 458.7, 4},    {"Cu", 441, 15},     {"Zn", 460, 18},
    {"Ga", 433, 13},      {"Ge", 447, 78},     {"As", 317, 10},     {"Rb", 425.7, 0.8},  {"Sr", 515.5, 0.5},
    {"Y", 462, 11},       {"Zr", 448, 9},      {"Nb", 465, 30},     {"Mo", 417, 21},     {"Ag", 251, 9},
    {"Cd", 270, 15},      {"In", 441, 27},     {"Sn", 396, 30},     {"Sb", 369, 66},     {"Cs", 366, 9},
    {"Ba", 452, 9},       {"La", 440, 10},     {"Ce", 453, 8},      {"Pr", 448, 12},     {"Nd", 430, 8},
    {"Sm", 453, 15},      {"Eu", 447, 14},     {"Gd", 449, 14},     {"Tb", 437, 13},     {"Dy", 437, 18},
    {"Ho", 449, 15},      {"Er", 455, 14},     {"Tm", 435, 14},     {"Yb", 450, 17},     {"Lu", 439, 14},
    {"Hf", 435, 12},      {"Ta", 446, 33},     {"W", 444, 29},      {"Tl", 61, 3},       {"Pb", 426, 1},
    {"Bi", 358, 24},      {"Th", 457.2, 1.2},  {"U", 461.5, 1.1},
}};

// The isotopes of the composition file, as data files name them (element, mass).
inline constexpr std::array<std::string_view, 81> kCompositionIsotopes{
    "Li7",   "Be9",   "B11",   "Na23",  "Mg24",  "Mg25",  "Mg26",  "Al27",  "Si28",  "Si29",  "Si30",
    "P31",   "K39",   "Ca42",  "Ca43",  "Ca44",  "Sc45",  "Ti47",  "Ti49",  "V51",   "Cr52",  "Cr53",
    "Mn55",  "Fe56",  "Fe57",  "Co59",  "Ni60",  "Ni62",  "Cu63",  "Cu65",  "Zn66",  "Zn68",  "Ga69",
    "Ga71",  "Ge72",  "Ge73",  "Ge74",  "As75",  "Rb85",  "Sr88",  "Y89",   "Zr90",  "Zr91",  "Nb93",
    "Mo95",  "Ag107", "Cd111", "In115", "Sn118", "Sb121", "Cs133", "Ba137", "Ba138", "La139", "Ce140",
    "Pr141", "Nd143", "Nd146", "Sm147", "Eu151", "Eu153", "Gd157", "Tb159", "Dy163", "Ho165", "Er166",
    "Tm169", "Yb172", "Yb173", "Lu175", "Hf177", "Hf178", "Ta181", "W182",  "Tl205", "Pb206", "Pb207",
    "Pb208", "Bi209", "Th232", "U238",
};

// The measured isotopes of the example: mass, isotopic abundance, the
// sample's concentration of the element (ppm) and the gas blank (cps).
struct Isotope {
    std::string_view name;
    int mass;
    double abundance;
    double sample_ppm;
    double blank_cps;
};

inline constexpr std::array<Isotope, 33> kIsotopes{{
    {"Li7", 7, 0.9241, 9.5, 20},         {"Na23", 23, 1.0, 24000, 3000},    {"Mg25", 25, 0.1000, 36000, 15},
    {"Al27", 27, 1.0, 72000, 150},       {"Si29", 29, 0.04685, 235000, 60000}, {"Ca43", 43, 0.00135, 71500, 300},
    {"Ca44", 44, 0.02086, 71500, 2000},  {"Sc45", 45, 1.0, 33, 200},        {"Ti47", 47, 0.0744, 14000, 30},
    {"V51", 51, 0.9975, 420, 5},         {"Cr53", 53, 0.09501, 18, 40},     {"Mn55", 55, 1.0, 1550, 60},
    {"Co59", 59, 1.0, 37, 2},            {"Ni60", 60, 0.26223, 13, 20},     {"Cu63", 63, 0.6915, 21, 30},
    {"Zn66", 66, 0.2773, 130, 20},       {"Rb85", 85, 0.7217, 47, 3},       {"Sr88", 88, 0.8258, 340, 1},
    {"Y89", 89, 1.0, 37, 0.5},           {"Zr90", 90, 0.5145, 188, 1},      {"Nb93", 93, 1.0, 12.5, 0.3},
    {"Ba137", 137, 0.11232, 680, 0.5},   {"La139", 139, 0.99911, 25, 0.2},  {"Ce140", 140, 0.8845, 53, 0.3},
    {"Nd146", 146, 0.1719, 28.5, 0.2},   {"Sm147", 147, 0.1499, 6.6, 0.2},  {"Eu153", 153, 0.5219, 1.95, 0.1},
    {"Gd157", 157, 0.1565, 6.8, 0.2},    {"Yb172", 172, 0.2168, 3.4, 0.2},  {"Hf178", 178, 0.2728, 4.9, 0.1},
    {"Pb208", 208, 0.524, 11, 8},        {"Th232", 232, 1.0, 6.0, 0.1},     {"U238", 238, 0.992742, 1.7, 0.1},
}};

inline constexpr std::string_view kInternalStandard = "Ca43";
inline constexpr double kDwellSeconds = 0.010;
inline constexpr double kFirstTime = 0.3458;     // s
inline constexpr double kSweepSeconds = 0.3300;  // one slice: every isotope once
inline constexpr int kSlices = 270;
inline constexpr int kBlankSlices = 84;          // slices 1..84 (0.35-27.7 s) hold only the gas blank
inline constexpr double kLaserOn = 29.5;         // s
inline constexpr double kYieldRatio = 0.62;      // sample's ablation yield relative to the standard's
inline constexpr int kStandardSlices = 150;      // slices behind the errors of the standard measurement

// Response of the instrument, cps per ppm of the element at 100 % abundance.
inline double mass_response(int mass) { return 300.0 + 12.0 * mass; }

// cps per ppm of the element for this isotope.
inline double sensitivity(const Isotope& isotope) { return mass_response(isotope.mass) * isotope.abundance; }

inline std::string_view element_of(std::string_view isotope_name) {
    std::size_t end = 0;
    while (end < isotope_name.size() && !(isotope_name[end] >= '0' && isotope_name[end] <= '9')) ++end;
    return isotope_name.substr(0, end);
}

inline const ReferenceValue& nist610(std::string_view element) {
    for (const ReferenceValue& value : kNist610) {
        if (value.element == element) return value;
    }
    return kNist610.front();  // every isotope of the tables has its element listed
}

// Blank-corrected cps of the standard and of the sample's plateau (before the
// slow decay of the ablation).
inline double standard_cps(const Isotope& isotope) { return sensitivity(isotope) * nist610(element_of(isotope.name)).ppm; }
inline double sample_cps(const Isotope& isotope) { return sensitivity(isotope) * isotope.sample_ppm * kYieldRatio; }

inline double slice_time(int slice) { return kFirstTime + (slice - 1) * kSweepSeconds; }

// Share of the sample's plateau signal at time t: rise after the laser starts, slow decay.
inline double ablation_profile(double t) {
    if (t < kLaserOn) return 0.0;
    return (1.0 - std::exp(-(t - kLaserOn) / 0.25)) * std::exp(-(t - kLaserOn) / 150.0);
}

// splitmix64: small, fixed, and the same everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // In (0, 1].
    double uniform() { return static_cast<double>((next() >> 11) + 1) * 0x1.0p-53; }

    // Counts of a Poisson process with this mean: exact below 50, a normal
    // approximation (sum of twelve uniforms) above.
    long long poisson(double mean) {
        if (mean <= 0.0) return 0;
        if (mean < 50.0) {
            const double limit = std::exp(-mean);
            long long k = 0;
            for (double product = uniform(); product > limit; product *= uniform()) ++k;
            return k;
        }
        double z = -6.0;
        for (int n = 0; n < 12; ++n) z += uniform();
        const double k = std::floor(mean + std::sqrt(mean) * z + 0.5);
        return k < 0.0 ? 0 : static_cast<long long>(k);
    }

private:
    std::uint64_t state_;
};

inline constexpr std::uint64_t kSeed = 20041219;

inline std::string fixed(double value, int decimals) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
}

// A number as the program's reference-file writer stores it: three decimals,
// halves up, never 0; written with up to 15 significant digits.
inline std::string reference_number(double value) {
    double rounded = std::floor(value * 1000.0 + 0.5) / 1000.0;
    if (rounded == 0.0) rounded = 0.001;
    std::string text = fixed(rounded, 3);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

inline std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The simulated slices of the example, cps as recorded (counts / dwell).
using Table = std::array<std::array<double, kIsotopes.size()>, kSlices>;

inline Table simulated_slices() {
    Random random(kSeed);
    Table table{};
    for (int s = 1; s <= kSlices; ++s) {
        const double share = ablation_profile(slice_time(s));
        for (std::size_t i = 0; i < kIsotopes.size(); ++i) {
            const double cps = kIsotopes[i].blank_cps + share * sample_cps(kIsotopes[i]);
            table[static_cast<std::size_t>(s - 1)][i] =
                static_cast<double>(random.poisson(cps * kDwellSeconds)) / kDwellSeconds;
        }
    }
    return table;
}

// An Agilent-like CSV in CPS: the data path, the unit and the acquisition
// lines, the names on line 4 after "Time [Sec]", one line of values per slice
// from line 5 (value(s, k) of column k, taken in that order), two empty lines
// and the "Printed:" footer.
template <class Names, class Time, class ValueOf>
std::string agilent_csv(std::string_view data_path, std::string_view acquired, const Names& names, int slices,
                        Time time, int time_decimals, ValueOf value, std::string_view printed) {
    std::string text = std::string(data_path) + "\r\nIntensity Vs Time,CPS\r\nAcquired      : " + std::string(acquired) +
                       "\r\nTime [Sec]";
    for (const auto& column : names) text += "," + std::string(column.name);
    text += "\r\n";
    for (int s = 1; s <= slices; ++s) {
        text += fixed(time(s), time_decimals);
        for (std::size_t k = 0; k < names.size(); ++k) text += "," + fixed(value(s, k), 2);
        text += "\r\n";
    }
    text += "\r\n\r\n          Printed:" + std::string(printed) + "\r\n";
    return text;
}

inline std::string example_csv() {
    const Table table = simulated_slices();
    return agilent_csv("D:\\Data\\2004-12-19.b\\example-1.d", "19/12/2004 10:15:32 using Batch 2004-12-19.b",
                       kIsotopes, kSlices, slice_time, 4,
                       [&table](int s, std::size_t k) { return table[static_cast<std::size_t>(s - 1)][k]; },
                       "19/12/2004 10:21:07");
}

inline std::string dwell_file() {
    std::string text = quoted("Tarvik default dwell times (10 ms per isotope)") + "," + quoted("ms") + "\r\n";
    for (const Isotope& isotope : kIsotopes) text += quoted(isotope.name) + "," + fixed(kDwellSeconds * 1000, 0) + "\r\n";
    return text;
}

inline std::string composition_file() {
    std::string text = quoted("NIST SRM 610 (GeoReM preferred values: Jochum et al. 2011)") + "," + quoted("ppm") +
                       "," + quoted("ppm") + "\r\n";
    for (const std::string_view name : kCompositionIsotopes) {
        const ReferenceValue& value = nist610(element_of(name));
        text += quoted(name) + "," + reference_number(value.ppm) + "," + reference_number(value.uncertainty) + "\r\n";
    }
    return text;
}

// The gas blank of the example (slices 1..kBlankSlices): mean and standard deviation.
inline std::string blank_file() {
    const Table table = simulated_slices();
    std::string text;
    for (std::size_t i = 0; i < kIsotopes.size(); ++i) {
        double sum = 0.0;
        for (int s = 0; s < kBlankSlices; ++s) sum += table[static_cast<std::size_t>(s)][i];
        const double mean = sum / kBlankSlices;
        double squares = 0.0;
        for (int s = 0; s < kBlankSlices; ++s) {
            const double d = table[static_cast<std::size_t>(s)][i] - mean;
            squares += d * d;
        }
        text += quoted(kIsotopes[i].name) + "," + reference_number(mean) + "," +
                reference_number(std::sqrt(squares / (kBlankSlices - 1))) + "\r\n";
    }
    return text;
}

// The standard's blank-corrected cps with the standard error of a
// kStandardSlices-slice measurement under counting noise.
inline std::string std_measurement_file() {
    std::string text;
    for (const Isotope& isotope : kIsotopes) {
        const double cps = standard_cps(isotope);
        const double slice_sd = std::sqrt(cps * kDwellSeconds) / kDwellSeconds;
        text += quoted(isotope.name) + "," + reference_number(cps) + "," +
                reference_number(slice_sd / std::sqrt(static_cast<double>(kStandardSlices))) + "\r\n";
    }
    return text;
}

// The synthetic zircon of the U-Pb road: a 1065.4 Ma zircon (the 207Pb/206Pb
// age of 91500) measured with a U235 column, which the real exports lack.
// Gas blank alone before kZirconStart; from that slice the laser ablates,
// and 206Pb/238U and 207Pb/235U drift linearly down the hole while
// 207Pb/206Pb stays put. Three spikes; Poisson counting noise at the start
// kit's dwell times.
namespace zircon {

inline constexpr double kRatio68 = 0.179712;  // 206Pb/238U
inline constexpr double kRatio75 = 1.855535;  // 207Pb/235U
inline constexpr double kRatio76 = 0.074918;  // 207Pb/206Pb = kRatio75 / (kRatio68 x kU238U235)
inline constexpr double kU238U235 = 137.818;
inline constexpr double kRatio82 = 0.054125;  // 208Pb/232Th: exp(4.9475e-11 /a x 1065.4 Ma) - 1
inline constexpr double kThU = 0.35;          // 232Th over 238U signal
inline constexpr double kU238Cps = 1.0e6;     // plateau of 238U
inline constexpr double kHg202Cps = 1500.0;   // mercury of the gas
inline constexpr double kHg202Hg204 = 4.3607; // natural 202Hg/204Hg: the gas's 204Hg on mass 204
inline constexpr double kDrift = 0.0008;      // relative rise of 206/238 and 207/235 per slice of ablation

inline constexpr int kSlices = 200;
inline constexpr int kStart = 46;             // first slice of ablation
inline constexpr double kFirstTime = 0.518;   // s
inline constexpr double kSweepSeconds = 0.5;
inline constexpr std::uint64_t kSeed = 10654;

// A column of the export: gas blank (cps), the start kit's dwell time (s).
struct Column {
    std::string_view name;
    double blank_cps;
    double dwell;
};
inline constexpr std::array<Column, 10> kColumns{{
    {"Si29", 60000, 0.01}, {"Zr91", 400, 0.01},  {"Hg202", kHg202Cps, 0.01}, {"Pb204", kHg202Cps / kHg202Hg204, 0.01},
    {"Pb206", 20, 0.02},   {"Pb207", 15, 0.03},  {"Pb208", 30, 0.01},        {"Th232", 2, 0.01},
    {"U235", 0.5, 0.02},   {"U238", 2, 0.01},
}};
enum ColumnIndex { kSi29, kZr91, kHg202, kPb204, kPb206, kPb207, kPb208, kTh232, kU235, kU238 };

// Slice, column and the factor on its expected signal.
struct Spike {
    int slice;
    ColumnIndex column;
    double factor;
};
inline constexpr std::array<Spike, 3> kSpikes{{{80, kPb206, 1.6}, {120, kPb207, 1.8}, {160, kU238, 0.6}}};

// Share of the plateau at slice s: a rise within a slice or two, a slow decay.
inline double ablation_share(int s) {
    if (s < kStart) return 0.0;
    const double k = s - kStart;
    return (1.0 - std::exp(-(k + 1.0) / 0.8)) * std::exp(-k / 300.0);
}

// 206Pb/238U and 207Pb/235U at slice s: the truth at kStart, rising linearly after it.
inline double drift(int s) { return 1.0 + kDrift * (s - kStart); }

// The expected signal of a column at slice s, cps, before counting noise.
inline double expected_cps(int s, ColumnIndex column) {
    const double share = ablation_share(s);
    const double u238 = kU238Cps * share, u235 = u238 / kU238U235, th232 = kThU * u238;
    double signal = 0.0;
    switch (column) {
        case kSi29: signal = 150000.0 * share; break;
        case kZr91: signal = 2.0e6 * share; break;
        case kHg202: break;
        case kPb204: signal = 5.0 * share; break;  // a trace of common lead
        case kPb206: signal = kRatio68 * drift(s) * u238; break;
        case kPb207: signal = kRatio75 * drift(s) * u235; break;
        case kPb208: signal = kRatio82 * th232; break;
        case kTh232: signal = th232; break;
        case kU235: signal = u235; break;
        case kU238: signal = u238; break;
    }
    double cps = kColumns[column].blank_cps + signal;
    for (const Spike& spike : kSpikes)
        if (spike.slice == s && spike.column == column) cps *= spike.factor;
    return cps;
}

inline double slice_time(int s) { return kFirstTime + (s - 1) * kSweepSeconds; }

// Laid out as the 2015 U-Pb exports.
inline std::string export_csv() {
    Random random(kSeed);
    return agilent_csv("D:\\Data\\2026-01-15-zircon.b\\001SMPL.d", "1/15/2026 9:41:07 AM using Batch 2026-01-15-zircon.b",
                       kColumns, kSlices, slice_time, 3,
                       [&random](int s, std::size_t k) {
                           const double dwell = kColumns[k].dwell;
                           const auto counts = random.poisson(expected_cps(s, static_cast<ColumnIndex>(k)) * dwell);
                           return static_cast<double>(counts) / dwell;
                       },
                       " 1/15/2026 9:43:12 AM");
}

}  // namespace zircon

struct StartKitFile {
    std::string_view name;
    std::string (*content)();
};

inline constexpr std::array<StartKitFile, 6> kStartKitFiles{{
    {"example-1.csv", example_csv},
    {"zircon-1065Ma.csv", zircon::export_csv},
    {"Tarvik-default.dwe", dwell_file},
    {"NIST610-GeoReM.stc", composition_file},
    {"2004-12-19-a.blk", blank_file},
    {"nbs-610-2004-12-19-1.stm", std_measurement_file},
}};

}  // namespace tarvik::example
