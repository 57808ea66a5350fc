"""The table of scripts/measure-speed-goals on the results of a recorded run.

In speed-goals-with-a-failed-run, the benchmarks ran once with all cores
while their cold-start driver was missing (BM_NewStore failed with
"the cold-start driver failed" in each of its 20 repetitions, each with a
time of 0) and once on core 0 with it. A failed benchmark is a goal not
measured, named with its error, whichever column it falls in, and the
script ends with status 1; a goal measured in every column keeps its row.
"""

import pathlib
import subprocess
import sys
import unittest

HERE = pathlib.Path(__file__).resolve().parent
SCRIPT = HERE.parents[1] / "scripts" / "measure-speed-goals"
RECORDED = HERE / "speed-goals-with-a-failed-run"


def table_program():
    """The Python program that the script runs on the results of its rounds."""
    text = SCRIPT.read_text(encoding="utf-8")
    return text.split("<<'PY'\n", 1)[1].split("\nPY\n", 1)[0]


def row(lines, label):
    """The table's row of the goal of that label."""
    return next((line for line in lines if line.startswith(label + " ")), None)


class FailedBenchmark(unittest.TestCase):
    def test_a_failed_benchmark_is_a_goal_not_measured_in_either_column(self):
        cases = [  # core lists in the order of the columns, the zoom bar's row
            (["all", "0"],
             "zoom bar step                                               111.70 ± 0.00    122.88 ± 0.00"
             "     16 MISSED   0.91x"),
            (["0", "all"],
             "zoom bar step                                               122.88 ± 0.00    111.70 ± 0.00"
             "     16 MISSED   1.10x  ABOVE 1.1"),
        ]
        for core_sets, zoom_bar_row in cases:
            with self.subTest(columns=core_sets):
                run = subprocess.run([sys.executable, "-c", table_program(), str(RECORDED), *core_sets],
                                     capture_output=True, text=True, encoding="utf-8")
                lines = run.stdout.splitlines()
                self.assertNotIn("Traceback", run.stderr)
                self.assertEqual(row(lines, "first store in a fresh process"),
                                 "first store in a fresh process                           "
                                 "not measured (BM_NewStore failed on cores all: the cold-start driver failed)")
                self.assertEqual(row(lines, "zoom bar step"), zoom_bar_row)
                self.assertEqual(run.returncode, 1)
                self.assertIn("speed goals not held: first store in a fresh process "
                              "(BM_NewStore failed on cores all: the cold-start driver failed); ", run.stderr)


if __name__ == "__main__":
    unittest.main()
