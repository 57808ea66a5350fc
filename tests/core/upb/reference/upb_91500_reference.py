#!/usr/bin/env python3
"""Independent reference values of the U-Pb statistics on a real export.

Reads agilent_cps_2015_91500_spot9.csv (zircon 91500) as the U-Pb road of
mode 1 reads it with the start kit's defaults, marks the blank 5-45 and the
selection 60-140, and computes with the Python standard library alone (exact
sums, statistics.linear_regression and correlation, NormalDist) what the
program's statistics must give: blank, net signals, ratio series, means,
standard deviations, errors, medians, skewness, cps, detection-limit and
error factors, the 206/238 age, the start of ablation, the regressions, the
outlier test and rejection, and the refinement by both criteria.

Writes upb_91500_reference.inc beside this script; the C++ test includes it.
Run: python3 upb_91500_reference.py <folder of the real exports>
"""

import math
import os
import statistics
import sys

BLANK = (5, 45)
SELECTION = (60, 140)
LAMBDA_238 = 1.55125e-10
ERR_TIMES = 2          # setErr_times of the start kit
OUTLIER_K = 3.0        # setOL_SD of the start kit
ZERO_STAND_IN = 0.0001
LEAST_NET = 0.01
DWELL = {"U238": 0.01, "Th232": 0.01, "Pb208": 0.01, "Pb207": 0.03, "Pb206": 0.02}


def read_export(path):
    """Names on line 4, values from line 5 until a line whose first field is not a number."""
    with open(path, newline="") as f:
        lines = f.read().splitlines()
    names = lines[3].split(",")[1:]
    rows = []
    for line in lines[4:]:
        fields = line.split(",")
        try:
            float(fields[0])
        except ValueError:
            break
        rows.append([float(v) for v in fields[1:]])
    columns = {name: [None] + [row[i] for row in rows] for i, name in enumerate(names)}  # slice 1..N
    return names, columns, len(rows)


def blank_of(values):
    first, last = BLANK
    part = values[first:last + 1]
    n = len(part)
    mean = math.fsum(part) / n or ZERO_STAND_IN
    sd = math.sqrt(math.fsum((x - mean) ** 2 for x in part) / (n - 1)) or ZERO_STAND_IN
    return mean, sd


def beam_start(names, columns, n_slices):
    summed = [0.0] * (n_slices + 20)
    for t in range(1, n_slices + 1):
        summed[t] = math.fsum(columns[name][t] for name in names[2:])
    first, last = BLANK
    level = math.fsum(summed[first:last + 1]) / (last - first)
    for t in range(last, n_slices - 5 + 1):
        if all(summed[t + k] > level for k in range(10)):
            return t
    return 0


def adjusted_skewness(values):
    """The sample skewness adjusted for bias: G1 = sqrt(n(n-1))/(n-2) m3/m2^1.5."""
    n = len(values)
    mean = math.fsum(values) / n
    m2 = math.fsum((x - mean) ** 2 for x in values) / n
    m3 = math.fsum((x - mean) ** 3 for x in values) / n
    return math.sqrt(n * (n - 1)) / (n - 2) * m3 / m2 ** 1.5


def skewness_by_formula(values):
    """n S3 / ((n-1)(n-2) s^3), as the program writes it."""
    n = len(values)
    mean = math.fsum(values) / n
    s = statistics.stdev(values)
    return n * math.fsum((x - mean) ** 3 for x in values) / ((n - 1) * (n - 2) * s ** 3)


def approximate_cdf(z):
    t = 1.0 / (1.0 + 0.33267 * abs(z))
    tail = math.exp(-z * z / 2.0) / math.sqrt(6.283186) * (0.4361836 * t - 0.1201676 * t * t + 0.937298 * t ** 3)
    return 1.0 - tail if z > 0 else tail


def rms_criterion(values, worst_cdf_error):
    n = len(values)
    mean = math.fsum(values) / n
    s = statistics.stdev(values)
    total = []
    for k, x in enumerate(sorted(values), start=1):
        z = (x - mean) / s
        f = approximate_cdf(z)
        worst_cdf_error[0] = max(worst_cdf_error[0], abs(f - statistics.NormalDist().cdf(z)))
        total.append((k / n - f) ** 2)
    return math.fsum(total)


def refine(series_a, series_b, start, end, n_slices, criterion):
    r = max(math.floor(10 * (end - start + 1) / 100), 1)
    def score(s, e):
        a = [series_a[t] for t in range(s, e + 1)]
        b = [series_b[t] for t in range(s, e + 1)]
        return criterion(a), criterion(b)
    base = score(start, end)
    best, best_sum, candidates = None, 0.0, 0
    for da in range(-r, r + 1):
        for db in range(-r, r + 1):
            s, e = max(start + da, 1), min(end + db, n_slices)
            candidates += 1
            crit = score(s, e)
            res = [(abs(base[i]) - abs(crit[i])) / abs(base[i]) for i in range(2)]
            if res[0] > 0 and res[1] > 0 and res[0] + res[1] > best_sum:
                best_sum, best = res[0] + res[1], (s, e, res)
    return r, candidates, base, best


def cpp_number(x):
    return repr(float(x))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../../../../shared/realdata")
    names, columns, n_slices = read_export(os.path.join(folder, "agilent_cps_2015_91500_spot9.csv"))
    first, last = SELECTION
    sel = range(first, last + 1)
    n = len(sel)

    blank = {name: blank_of(columns[name]) for name in names}
    net = {}
    for name in names:
        mean = blank[name][0]
        net[name] = [None] + [(v - mean) if v - mean > 0 else LEAST_NET for v in columns[name][1:]]
    cps_mean = {name: math.fsum(net[name][t] for t in sel) / n for name in names}
    cps_sd = {name: math.sqrt(math.fsum((net[name][t] - cps_mean[name]) ** 2 for t in sel) / (n - 1)) or ZERO_STAND_IN
              for name in names}

    quotients = {"68": ("Pb206", "U238"), "82": ("Pb208", "Th232"), "UTh": ("U238", "Th232"), "76": ("Pb207", "Pb206")}
    ratio = {key: [0.0] * (n_slices + 1) for key in ("68", "75", "82", "UTh", "76")}
    for key, (a, b) in quotients.items():
        for t in range(1, n_slices + 1):  # the refinement reaches beyond the selection
            ratio[key][t] = net[a][t] / net[b][t]

    out = []
    emit = out.append
    emit("// Written by upb_91500_reference.py from agilent_cps_2015_91500_spot9.csv; do not edit.")
    emit("// Blank 5-45, selection 60-140, start-kit defaults (setErr 2 x2, k 3, setTzero 1).")
    stats = {}
    for key in ("68", "75", "82", "UTh", "76"):
        values = [ratio[key][t] for t in sel]
        mean = math.fsum(values) / n
        sd = statistics.stdev(values)
        stats[key] = (mean, sd)
        skew = adjusted_skewness(values) if sd > 0 else None
        if skew is not None:
            assert abs(skew - skewness_by_formula(values)) <= 1e-9 * abs(skew)
        emit(f"constexpr SeriesReference k{key} = {{{cpp_number(mean)}, {cpp_number(sd)}, "
             f"{cpp_number(ERR_TIMES * sd / math.sqrt(n - 1))}, {cpp_number(statistics.median(values))}, "
             f"{cpp_number(skew if skew is not None else 0.0)}}};")
    emit(f"constexpr double kMax68 = {cpp_number(max(ratio['68'][t] for t in sel))}, "
         f"kMin68 = {cpp_number(min(ratio['68'][t] for t in sel))};")
    emit(f"constexpr double kMax76 = {cpp_number(max(ratio['76'][t] for t in sel))}, "
         f"kMin76 = {cpp_number(min(ratio['76'][t] for t in sel))};")
    emit(f"constexpr double kAge68 = {cpp_number(math.log1p(stats['68'][0]) / LAMBDA_238)};")

    emit("constexpr ColumnReference kColumns[] = {")
    for name in ("U238", "Th232", "Pb208", "Pb207", "Pb206", "Pb204"):
        lod = cps_mean[name] / (blank[name][0] + 3 * blank[name][1])
        emit(f"    {{\"{name}\", {cpp_number(cps_mean[name])}, {cpp_number(cps_sd[name])}, {cpp_number(lod)}}},")
    emit("};")
    emit("constexpr FactorReference kErrorFactors[] = {")
    for key, (a, b) in quotients.items():
        observed = math.hypot(cps_sd[a] / cps_mean[a], cps_sd[b] / cps_mean[b])
        counting = math.sqrt(abs(1 / (cps_mean[a] * DWELL[a]) + 1 / (cps_mean[b] * DWELL[b])))
        emit(f"    {{RatioSeries::S{key}, {cpp_number(observed / counting)}}},")
    emit("};")

    start = beam_start(names, columns, n_slices)
    emit(f"constexpr int kBeamStart = {start};")
    emit("constexpr LineReference kLines[] = {")
    for key in ("68", "82", "UTh", "76"):
        x = list(sel)
        y = [ratio[key][t] for t in sel]
        slope, intercept = statistics.linear_regression(x, y)
        r = statistics.correlation(x, y)
        t0 = intercept + slope * start
        resid = math.sqrt(math.fsum((yi - (intercept + slope * xi)) ** 2 for xi, yi in zip(x, y)) / (n - 1))
        emit(f"    {{RatioSeries::S{key}, {cpp_number(slope)}, {cpp_number(intercept)}, {cpp_number(r)}, "
             f"{cpp_number(t0)}, {cpp_number(resid)}, {cpp_number(ERR_TIMES * resid / math.sqrt(n - 1))}}},")
    emit("};")

    # Outlier test, mean mode, series 68 and 76 (setOL_75 is on but there is no U235).
    flagged = [t for t in sel
               if any(abs(stats[key][0] - ratio[key][t]) > OUTLIER_K * stats[key][1] for key in ("68", "76"))]
    kept = [t for t in sel if t not in flagged]
    emit(f"constexpr int kOutliers = {len(flagged)};  // slices {', '.join(map(str, flagged))}")
    emit(f"constexpr double kMean68AfterRejection = {cpp_number(math.fsum(ratio['68'][t] for t in kept) / len(kept))};")

    worst_cdf_error = [0.0]
    for name, criterion in (("Rms", lambda v: rms_criterion(v, worst_cdf_error)), ("Skewness", skewness_by_formula)):
        r, candidates, base, best = refine(ratio["68"], ratio["76"], first, last, n_slices, criterion)
        s, e, res = best
        emit(f"constexpr RefinementReference k{name} = {{{r}, {candidates}, {cpp_number(base[0])}, "
             f"{cpp_number(base[1])}, {s}, {e}, {round(-(res[0] + res[1]) * 100 / 2)}}};")
    assert worst_cdf_error[0] < 2e-5, worst_cdf_error
    emit(f"// Largest error of the approximate normal distribution function met: {worst_cdf_error[0]:.3g}")

    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "upb_91500_reference.inc"), "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
