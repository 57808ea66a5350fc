#!/usr/bin/env python3
"""Independent critical values of the two-sided Grubbs test.

G = ((n-1)/sqrt(n)) * sqrt(t^2 / (n-2+t^2)), with t the upper alpha/(2n)
quantile of Student's t with n-2 degrees of freedom, for one n at the five
levels of the program's list. Student's t comes from the regularized
incomplete beta function (continued fraction) and bisection, with the
Python standard library alone; the quantile is checked against printed
t-table values first.

Writes grubbs_reference.inc beside this script; the C++ test includes it.
Run: python3 grubbs_reference.py
"""

import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
N = 10
LEVELS = [(" 1", 0.01), ("2.5", 0.025), (" 5", 0.05), ("7.5", 0.075), ("10", 0.10)]


def beta_continued_fraction(a, b, x):
    """The continued fraction of the incomplete beta function, by the modified Lentz method."""
    tiny = 1e-300
    c, d = 1.0, 1.0 - (a + b) * x / (a + 1.0)
    d = 1.0 / (d if abs(d) > tiny else tiny)
    h = d
    for m in range(1, 10000):
        for numerator in (m * (b - m) * x / ((a + 2 * m - 1) * (a + 2 * m)),
                          -(a + m) * (a + b + m) * x / ((a + 2 * m) * (a + 2 * m + 1))):
            d = 1.0 + numerator * d
            d = 1.0 / (d if abs(d) > tiny else tiny)
            c = 1.0 + numerator / c
            c = c if abs(c) > tiny else tiny
            h *= d * c
        if abs(d * c - 1.0) < 1e-16:
            return h
    raise ArithmeticError("continued fraction did not converge")


def regularized_beta(a, b, x):
    if x <= 0.0:
        return 0.0
    if x >= 1.0:
        return 1.0
    front = math.exp(math.lgamma(a + b) - math.lgamma(a) - math.lgamma(b) + a * math.log(x) + b * math.log1p(-x))
    if x < (a + 1.0) / (a + b + 2.0):
        return front * beta_continued_fraction(a, b, x) / a
    return 1.0 - front * beta_continued_fraction(b, a, 1.0 - x) / b


def t_upper_tail(t, df):
    """P(T > t) for t >= 0."""
    return 0.5 * regularized_beta(df / 2.0, 0.5, df / (df + t * t))


def t_upper_quantile(p, df):
    """The t exceeded with probability p (0 < p < 0.5), by bisection."""
    low, high = 0.0, 1.0
    while t_upper_tail(high, df) > p:
        high *= 2.0
    for _ in range(200):
        middle = (low + high) / 2.0
        if t_upper_tail(middle, df) > p:
            low = middle
        else:
            high = middle
    return (low + high) / 2.0


def grubbs_critical(n, alpha):
    t = t_upper_quantile(alpha / (2.0 * n), n - 2)
    return (n - 1) / math.sqrt(n) * math.sqrt(t * t / (n - 2 + t * t))


def check_against_tables():
    """Printed two-sided t values (df, upper tail, t) and published Grubbs values (n, alpha, G)."""
    for df, p, t in [(1, 0.005, 63.656741), (5, 0.05, 2.015048), (10, 0.025, 2.228139), (30, 0.0005, 3.645959),
                     (100, 0.025, 1.983972), (2, 0.10, 1.885618)]:
        assert abs(t_upper_quantile(p, df) - t) < 1e-6, (df, p, t_upper_quantile(p, df))
    for n, alpha, g in [(3, 0.05, 1.1543), (10, 0.05, 2.2900), (10, 0.01, 2.4821), (20, 0.05, 2.7082)]:
        assert abs(grubbs_critical(n, alpha) - g) < 5e-5, (n, alpha, grubbs_critical(n, alpha))


def main():
    check_against_tables()
    rows = ", ".join(f'{{"{text}", {grubbs_critical(N, alpha):.9f}}}' for text, alpha in LEVELS)
    out = [
        "// Written by grubbs_reference.py; do not edit.",
        f"// Two-sided Grubbs critical values for n = {N} at the five levels of the list.",
        f"constexpr int kGrubbsCount = {N};",
        f"const std::pair<std::string, double> kGrubbsCritical[] = {{{rows}}};",
    ]
    with open(os.path.join(HERE, "grubbs_reference.inc"), "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
