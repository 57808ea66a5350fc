"""The leak suppressions of scripts/lsan.supp on a leak of code that a library
calls: leak_under_qtdbus (given as the first argument) leaks 400 bytes in its
own marshalling, which QtDBus runs. LeakSanitizer matches a rule against every
frame of a leak's stack, so a rule naming QtDBus would hide it; it must be
reported, its stack running from the code that leaked into QtDBus.
"""

import os
import pathlib
import subprocess
import sys
import unittest

SUPPRESSIONS = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "lsan.supp"
HELPER = sys.argv.pop(1)


class LeakUnderALibraryFrame(unittest.TestCase):
    def test_a_leak_of_code_that_qtdbus_calls_is_reported(self):
        environment = dict(os.environ, ASAN_OPTIONS="detect_leaks=1",
                           LSAN_OPTIONS=f"suppressions={SUPPRESSIONS}:print_suppressions=1")
        run = subprocess.run([HELPER], capture_output=True, text=True, env=environment)
        self.assertIn("signature (i)", run.stdout)
        self.assertIn("ERROR: LeakSanitizer: detected memory leaks", run.stderr)
        self.assertIn("Direct leak of 400 byte(s) in 1 object(s) allocated from:", run.stderr)
        self.assertRegex(run.stderr, r"#1 0x[0-9a-f]+ in operator<<.* [^ ]*tests/scripts/leak_under_qtdbus\.cpp:")
        self.assertRegex(run.stderr, r"in QDBusMetaType::marshall\(QDBusArgument&, QMetaType, void const\*\) "
                                     r"\([^ ]*/libQt6DBus\.so")
        self.assertNotEqual(run.returncode, 0)


if __name__ == "__main__":
    unittest.main()
