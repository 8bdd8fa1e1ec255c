"""tests/e2e/run as a whole, in a copy of its tree with stand-ins for Wine and for the X
and prefix set-up (script/wine-env.sh): every shard asked for is counted, and a shard that
cannot start fails the run and is named, as much as one whose cases fail."""
import os
import shutil
import subprocess
import tempfile
import textwrap
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# What the runner needs of the tree besides Wine.
FILES = (os.path.join("tests", "e2e", "run"), os.path.join("tests", "e2e", "shards.py"),
         os.path.join("tests", "summarise.py"))

# The set-up's functions, as script/wine-env.sh gives them: the prefix of a shard named in
# $BROKEN_PREFIX cannot be made.
WINE_ENV = """
ponyara_xvfb() { export DISPLAY=":$1"; PONYARA_XVFB_PID=; }
ponyara_wine_bare() { mkdir -p "$1"; }
ponyara_wine_prefix() { mkdir -p "$1"; }
ponyara_wine_copy() {
  if [[ -n "${BROKEN_PREFIX:-}" && "$2" == *"$BROKEN_PREFIX"* ]]; then
    echo "ponyara_wine_copy: regedit failed in $2" >&2
    return 1
  fi
  mkdir -p "$2" && export WINEPREFIX="$2"
}
"""

# Wine running the client: it lists two cases, and a run writes GoogleTest's XML of the
# cases its filter names, each passing (Z: is the root of the file system).
WINE = r"""#!/usr/bin/python3
import sys
args = sys.argv[1:]
if "--gtest_list_tests" in args:
    print("Smoke.\r\n  StartsAndEnds\r\nLayout.\r\n  At96\r", end="")
    sys.exit(0)
option = dict(a.split("=", 1) for a in args if a.startswith("--gtest_"))
suites = [f.split(".")[0] for f in option["--gtest_filter"].split(":")]
cases = "".join(f'<testcase name="Case" classname="{s}"/>' for s in suites if s in ("Smoke", "Layout"))
path = option["--gtest_output"].removeprefix("xml:Z:").replace("\\", "/")
with open(path, "w") as f:
    f.write(f'<?xml version="1.0"?><testsuites><testsuite name="x">{cases}</testsuite></testsuites>')
"""


class Run(unittest.TestCase):
    def setUp(self):
        self.tree = tempfile.mkdtemp(prefix="ponyara-e2e-run-")
        self.addCleanup(shutil.rmtree, self.tree)
        for name in FILES:
            os.makedirs(os.path.dirname(os.path.join(self.tree, name)), exist_ok=True)
            shutil.copy2(os.path.join(ROOT, name), os.path.join(self.tree, name))
        os.makedirs(os.path.join(self.tree, "script"))
        with open(os.path.join(self.tree, "script", "wine-env.sh"), "w") as f:
            f.write(textwrap.dedent(WINE_ENV))
        self.bin = os.path.join(self.tree, "bin")
        os.mkdir(self.bin)
        for name, body in (("wine", WINE), ("wineserver", "#!/bin/sh\n")):
            with open(os.path.join(self.bin, name), "w") as f:
                f.write(body)
            os.chmod(os.path.join(self.bin, name), 0o755)
        self.exe = os.path.join(self.tree, "ponyara.exe")
        with open(self.exe, "w") as f:
            f.write("program\n")

    def run_shards(self, shards, broken=None):
        environ = dict(os.environ, PATH=self.bin + os.pathsep + os.environ["PATH"],
                       PONYARA_EXE=self.exe, PONYARA_EXE_X86=self.exe,
                       PONYARA_E2E_CLIENT=self.exe, PONYARA_E2E_SHARDS=shards)
        if broken:
            environ["BROKEN_PREFIX"] = broken
        return subprocess.run([os.path.join(self.tree, "tests", "e2e", "run")], env=environ,
                              capture_output=True, text=True, timeout=120)

    def test_shards_that_start_and_pass_pass_the_run(self):
        run = self.run_shards("week dpi144")
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertIn("3 passed, 0 failed", run.stdout)

    def test_a_shard_that_cannot_start_fails_the_run_and_is_named(self):
        run = self.run_shards("week dpi144", broken="e2e-144dpi")
        self.assertNotEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertIn("e2e: shard dpi144 did not start", run.stderr)
        self.assertIn("regedit failed", run.stderr, "the set-up's own words are shown")


if __name__ == "__main__":
    unittest.main()
