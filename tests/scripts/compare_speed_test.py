"""The turns and the table of scripts/compare-speed, on two benchmark programs
of its own: each a separate process that notes its turn and writes its times,
one per run, as a benchmark program's JSON output.

Over four rounds, per benchmark, times in ns by run (OLD / NEW):
  BM_Steady          100 104 102 101 / 103 101 105 102  within the limit both ways
  BM_UsualRunSlower  100 101 102 103 / 100 120 125 130  median 1.207, least 1.000
  BM_BestRunSlower   100 120 120 120 / 110 120 121 119  least 1.100, median 0.996
  BM_Dropped         ran on OLD only
  BM_Added           ran on NEW only
  BM_Broken          ran on OLD, failed on NEW
"""

import contextlib
import importlib.machinery
import importlib.util
import io
import json
import pathlib
import shutil
import sys
import tempfile
import unittest

HERE = pathlib.Path(__file__).resolve().parent
SCRIPT = HERE.parents[1] / "scripts" / "compare-speed"

TIMES = {
    "OLD": {"BM_Steady": [100, 104, 102, 101], "BM_UsualRunSlower": [100, 101, 102, 103],
            "BM_BestRunSlower": [100, 120, 120, 120], "BM_Dropped": [50, 50, 50, 50],
            "BM_Broken": [80, 80, 80, 80]},
    "NEW": {"BM_Steady": [103, 101, 105, 102], "BM_UsualRunSlower": [100, 120, 125, 130],
            "BM_BestRunSlower": [110, 120, 121, 119], "BM_Added": [70, 70, 70, 70],
            "BM_Broken": None},
}

# A benchmark program of one side: notes its side in the folder's "turns" and
# writes the times of its run (the count of its turns so far) to --benchmark_out.
PROGRAM = """#!{python}
import json, pathlib, sys
side = {side!r}
folder = pathlib.Path(__file__).parent
with open(folder / "turns", "a") as turns:
    turns.write(side + "\\n")
run = (folder / "turns").read_text().split().count(side) - 1
out = next(a.split("=", 1)[1] for a in sys.argv if a.startswith("--benchmark_out="))
benchmarks = []
for name, times in json.loads((folder / "times.json").read_text())[side].items():
    if times is None:
        benchmarks.append({{"run_name": name, "error_occurred": True, "error_message": "no input file"}})
    else:
        benchmarks.append({{"run_name": name, "run_type": "iteration", "real_time": times[run], "time_unit": "ns"}})
json.dump({{"benchmarks": benchmarks}}, open(out, "w"))
"""


def load_script():
    loader = importlib.machinery.SourceFileLoader("compare_speed", str(SCRIPT))
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
    loader.exec_module(module)
    return module


class CompareSpeed(unittest.TestCase):
    def setUp(self):
        self.script = load_script()
        self.folder = pathlib.Path(tempfile.mkdtemp(prefix="compare-speed-test."))
        self.addCleanup(shutil.rmtree, self.folder)
        (self.folder / "times.json").write_text(json.dumps(TIMES))
        self.programs = {}
        for side in ("OLD", "NEW"):
            program = self.folder / side.lower()
            program.write_text(PROGRAM.format(python=sys.executable, side=side))
            program.chmod(0o755)
            self.programs[side] = str(program)
        with contextlib.redirect_stdout(io.StringIO()):
            self.results = self.script.measure_in_turns(self.programs, str(self.folder), 4, 1, "")

    def table(self, keep=None):
        """The table's lines and its verdict, on the benchmarks named in keep (all where None)."""
        sides = []
        for side in ("OLD", "NEW"):
            times, failed = self.script.times_of(self.results[side])
            if keep is not None:
                times = {name: value for name, value in times.items() if name in keep}
                failed = {name: value for name, value in failed.items() if name in keep}
            sides.append((times, failed))
        printed = io.StringIO()
        with contextlib.redirect_stdout(printed):
            held = self.script.table(*sides)
        return printed.getvalue().splitlines(), held

    def test_the_sides_take_turns_and_neither_comes_first_in_every_round(self):
        self.assertEqual((self.folder / "turns").read_text().split(),
                         ["OLD", "NEW", "NEW", "OLD", "OLD", "NEW", "NEW", "OLD"])

    def test_a_slower_least_time_or_median_and_a_benchmark_not_run_on_both_sides_are_marked(self):
        lines, held = self.table()
        self.assertEqual(lines, [
            "benchmark            OLD min    NEW min  NEW/OLD  medians",
            "BM_Steady             100 ns     101 ns    1.010    1.010",
            "BM_UsualRunSlower     100 ns     100 ns    1.000    1.207  SLOWER (median)",
            "BM_BestRunSlower      100 ns     110 ns    1.100    0.996  SLOWER (least)",
            "BM_Dropped        NOT COMPARED, ran only in OLD",
            "BM_Broken         NOT COMPARED, failed: OLD ran; NEW no input file",
            "BM_Added          NOT COMPARED, ran only in NEW",
        ])
        self.assertFalse(held)

    def test_the_verdict_holds_only_where_every_benchmark_is_within_the_limit_on_both_sides(self):
        cases = [  # the benchmarks compared, whether the comparison holds
            ({"BM_Steady"}, True),
            ({"BM_Steady", "BM_UsualRunSlower"}, False),
            ({"BM_Steady", "BM_BestRunSlower"}, False),
            ({"BM_Steady", "BM_Dropped"}, False),
            ({"BM_Steady", "BM_Added"}, False),
            ({"BM_Steady", "BM_Broken"}, False),
        ]
        for kept, holds in cases:
            with self.subTest(benchmarks=sorted(kept)):
                self.assertEqual(self.table(keep=kept)[1], holds)

if __name__ == "__main__":
    unittest.main()
