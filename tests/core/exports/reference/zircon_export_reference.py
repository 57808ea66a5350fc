#!/usr/bin/env python3
"""Independent values of the all-data U-Pb results text of the start kit's zircon.

Reads zircon-1065Ma.csv as the U-Pb road of mode 1 reads it with the start
kit's defaults (setAver 0, setMean_UP 0, setErr_times 2, 235U from 238U by
UU8_5), marks the blank 5-40 and the selection 50-190, and computes with the
Python standard library alone the ratio columns of the results text: the
means of 206/238, 207/235, 208/232, 238/232 and 207/206 over the selection,
their standard errors (2 s / sqrt(n - 1)) and deviations (2 s), written with
four decimals, halves away from zero.

Writes zircon_export_reference.inc beside this script; the C++ test includes it.
Run: python3 zircon_export_reference.py
"""

import math
import os
import statistics
import sys
from decimal import Decimal, ROUND_HALF_UP

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "../../upb/reference"))
from upb_91500_reference import read_export  # noqa: E402  the same reading of an Agilent-like export
KIT = os.path.join(HERE, "../../../../startkit")
BLANK = (5, 40)
SELECTION = (50, 190)
ERR_TIMES = 2
UU8_5 = 137.818
ZERO_STAND_IN = 0.0001
LEAST_NET = 0.01


def f4(x):
    return str(Decimal(repr(x)).quantize(Decimal("0.0001"), rounding=ROUND_HALF_UP))


def main():
    _, columns, _ = read_export(os.path.join(KIT, "zircon-1065Ma.csv"))
    first, last = BLANK
    net = {}
    for name, values in columns.items():
        blank = math.fsum(values[first:last + 1]) / (last - first + 1) or ZERO_STAND_IN
        net[name] = [None] + [v - blank if v - blank > 0 else LEAST_NET for v in values[1:]]
    net["U235"] = [None] + [u / UU8_5 for u in net["U238"][1:]]

    quotients = [("Pb206", "U238"), ("Pb207", "U235"), ("Pb208", "Th232"), ("U238", "Th232"), ("Pb207", "Pb206")]
    sel = range(SELECTION[0], SELECTION[1] + 1)
    n = len(sel)
    ratios, errors, deviations = [], [], []
    for a, b in quotients:
        values = [net[a][t] / net[b][t] for t in sel]
        s = statistics.stdev(values)
        ratios.append(f4(math.fsum(values) / n))
        errors.append(f4(ERR_TIMES * s / math.sqrt(n - 1)))
        deviations.append(f4(ERR_TIMES * s))

    quoted = lambda texts: ", ".join(f'"{t}"' for t in texts)
    out = [
        "// Written by zircon_export_reference.py from the start kit's zircon-1065Ma.csv; do not edit.",
        "// Blank 5-40, selection 50-190, start-kit defaults: fields 8 to 22 of the all-data data line.",
        f"const std::vector<std::string> kRatioFields = {{{quoted(ratios + errors + deviations)}}};",
    ]
    with open(os.path.join(HERE, "zircon_export_reference.inc"), "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
