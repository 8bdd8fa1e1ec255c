"""Builds both programs and the page a second time from a copy of the source tree in
another folder (build/repro/src) and checks that they are byte for byte those of build/:
the same sources give the same programs and page wherever and whenever they are built.

The first ones are build/ponyara.exe, build/x86/ponyara.exe and build/web/index.html, built
before this suite runs (script/test builds them)."""
import os
import shutil
import subprocess
import unittest

import pefile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
REPRO = os.path.join(ROOT, "build", "repro")
COPY = os.path.join(REPRO, "src")

# Preset, its target, the file it writes below build/.
PROGRAMS = (("windows", "ponyara", "ponyara.exe"),
            ("windows-x86", "ponyara", os.path.join("x86", "ponyara.exe")),
            ("web", "ponyara_web", os.path.join("web", "index.html")))


def source_files(root):
    """Files of the source tree, relative to root: what git tracks or would add."""
    try:
        listed = subprocess.run(["git", "-C", root, "ls-files", "-z", "-co", "--exclude-standard"],
                                capture_output=True, check=True).stdout
        return [n for n in listed.decode("utf-8").split("\0")
                if n and os.path.isfile(os.path.join(root, n))]
    except (OSError, subprocess.CalledProcessError):
        found = []
        for folder, dirs, files in os.walk(root):
            dirs[:] = [d for d in dirs if not (folder == root and d in ("build", ".git"))]
            found += [os.path.relpath(os.path.join(folder, f), root) for f in files]
        return found


def build_copy():
    """Copies the tree to build/repro/src and builds the programs and the page there, side
    by side.
    Returns the presets whose build failed, with the end of their log."""
    shutil.rmtree(REPRO, ignore_errors=True)
    for name in source_files(ROOT):
        target = os.path.join(COPY, name)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copy2(os.path.join(ROOT, name), target)
    jobs = str(os.cpu_count() or 2)
    runs = []
    for preset, target, _ in PROGRAMS:
        log = open(os.path.join(REPRO, f"build-{preset}.log"), "wb")
        command = (f"cmake --preset {preset} && "
                   f"cmake --build --preset {preset} --target {target} -j {jobs}")
        runs.append((preset, log, subprocess.Popen(["sh", "-c", command], cwd=COPY, stdout=log,
                                                   stderr=subprocess.STDOUT)))
    failed = {}
    for preset, log, run in runs:
        run.wait()
        log.close()
        if run.returncode != 0:
            with open(log.name, encoding="utf-8", errors="replace") as f:
                failed[preset] = f.read()[-2000:]
    return failed


def read(path):
    with open(path, "rb") as f:
        return f.read()


class SecondBuildTest(unittest.TestCase):
    """One case a program (the suite runner records no sub-tests)."""

    @classmethod
    def setUpClass(cls):
        cls.failed = build_copy()

    def check_same_bytes(self, preset, program):
        self.assertNotIn(preset, self.failed, f"second build of {preset}: {self.failed.get(preset)}")
        first, second = os.path.join(ROOT, "build", program), os.path.join(COPY, "build", program)
        self.assertTrue(os.path.isfile(first), f"{first} has not been built")
        a, b = read(first), read(second)
        differing = [i for i in range(min(len(a), len(b))) if a[i] != b[i]]
        self.assertTrue(len(a) == len(b) and not differing,
                        f"{first} ({len(a)} bytes) and {second} ({len(b)} bytes) differ at "
                        f"{len(differing)} offsets, the first {differing[:8]}")


class LinkTimeTest(unittest.TestCase):
    def check_time_stamp(self, program):
        path = os.path.join(ROOT, "build", program)
        self.assertTrue(os.path.isfile(path), f"{path} has not been built")
        self.assertEqual(pefile.PE(path, fast_load=True).FILE_HEADER.TimeDateStamp, 0)


for _preset, _, _program in PROGRAMS:
    _label = _preset.replace("-", "_")
    setattr(SecondBuildTest, f"test_{_label}_program_is_the_same_bytes",
            lambda self, p=_preset, q=_program: self.check_same_bytes(p, q))
    if _program.endswith(".exe"):
        setattr(LinkTimeTest, f"test_{_label}_program_has_link_time_stamp_zero",
                lambda self, q=_program: self.check_time_stamp(q))


if __name__ == "__main__":
    unittest.main()
