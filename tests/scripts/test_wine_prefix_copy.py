"""Copies of a finished prefix (script/wine-prefix.sh, ponyara_wine_copy), run in bash against
a stand-in prefix and stand-ins for wine and wineserver: a copy shares Wine's modules with the
prefix it comes from, holds its own registry and other files, so that what a run writes
there leaves the original as it was, and its links into the original lead into the copy."""
import os
import shutil
import subprocess
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
WINE_ENV = os.path.join(ROOT, "script", "wine-env.sh")

# A finished prefix in small: Wine's modules and fonts, the registry, an ini file, the
# set-up's marker, and a link into its own folder as wineboot leaves one.
FILES = {
    "system.reg": "registry\n",
    "user.reg": "registry\n",
    ".ponyara-ready": "setup 4\ndpi 96\n",
    "drive_c/windows/system32/user32.dll": "module\n",
    "drive_c/windows/system32/locale.nls": "table\n",
    "drive_c/windows/Fonts/marlett.ttf": "font\n",
    "drive_c/windows/win.ini": "[windows]\n",
}


class PrefixCopy(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="ponyara-copy-test-")
        self.addCleanup(shutil.rmtree, self.tmp)
        self.bin = os.path.join(self.tmp, "bin")
        os.mkdir(self.bin)
        for name in ("wine", "wineserver"):
            with open(os.path.join(self.bin, name), "w") as f:
                f.write('#!/bin/sh\necho "$0 $*" >>"$STUB_LOG"\n')
            os.chmod(os.path.join(self.bin, name), 0o755)
        self.log = os.path.join(self.tmp, "calls.log")
        self.template = os.path.join(self.tmp, "template")
        for name, text in FILES.items():
            path = os.path.join(self.template, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write(text)
        os.makedirs(os.path.join(self.template, ".setup-home"))
        os.symlink(os.path.join(self.template, ".setup-home"),
                   os.path.join(self.template, "drive_c", "Templates"))
        self.copy = os.path.join(self.tmp, "copy")

    def run_copy(self, dpi=""):
        env = dict(os.environ, PATH=self.bin + os.pathsep + os.environ["PATH"], STUB_LOG=self.log)
        done = subprocess.run(
            ["bash", "-c", 'source "$1" && ponyara_wine_copy "$2" "$3" "$4"', "-", WINE_ENV,
             self.template, self.copy, dpi], env=env, capture_output=True, text=True, timeout=30)
        self.assertEqual(done.returncode, 0, done.stderr)

    def same_file(self, name):
        return os.path.samefile(os.path.join(self.template, name), os.path.join(self.copy, name))

    def test_the_copy_shares_modules_and_owns_what_wine_writes(self):
        # A copy left by an earlier run goes first.
        os.makedirs(os.path.join(self.copy, "drive_c"))
        with open(os.path.join(self.copy, ".ponyara-prefix"), "w"):
            pass
        with open(os.path.join(self.copy, "drive_c", "left-over.txt"), "w") as f:
            f.write("old\n")
        self.run_copy()
        self.assertFalse(os.path.exists(os.path.join(self.copy, "drive_c", "left-over.txt")))
        owned = ("system.reg", "user.reg", ".ponyara-ready", "drive_c/windows/win.ini")
        for name, text in FILES.items():
            with self.subTest(name):
                with open(os.path.join(self.copy, name)) as f:
                    self.assertEqual(f.read(), text)
                if name in owned:
                    self.assertFalse(self.same_file(name), "the copy writes into the original")
        # Shared where the file system cannot clone: as hard links, so that ten copies hold
        # Wine's 1.3 GB once.
        for name in FILES.keys() - set(owned):
            st_copy = os.stat(os.path.join(self.copy, name))
            self.assertTrue(self.same_file(name) or st_copy.st_nlink == 1, name)
        with open(os.path.join(self.copy, "system.reg"), "w") as f:
            f.write("changed by a run\n")
        with open(os.path.join(self.template, "system.reg")) as f:
            self.assertEqual(f.read(), "registry\n")
        self.assertEqual(os.readlink(os.path.join(self.copy, "drive_c", "Templates")),
                         os.path.join(self.copy, ".setup-home"))
        with open(os.path.join(self.copy, ".ponyara-copy")) as f:
            self.assertEqual(f.read(), self.template + "\n", "the copy says what it copies")

    def test_a_copy_at_another_dpi_has_its_scaling_set_and_says_so(self):
        self.run_copy("144")
        with open(os.path.join(self.copy, ".ponyara-ready")) as f:
            self.assertEqual(f.read(), "setup 4\ndpi 144\n")
        with open(os.path.join(self.copy, "ponyara-dpi.reg"), encoding="utf-8", newline="") as f:
            self.assertIn('"LogPixels"=dword:00000090\r\n', f.read())
        with open(self.log) as f:
            self.assertIn("regedit", f.read())
        with open(os.path.join(self.template, ".ponyara-ready")) as f:
            self.assertEqual(f.read(), "setup 4\ndpi 96\n")

    def test_a_folder_that_is_no_finished_prefix_is_not_copied(self):
        os.remove(os.path.join(self.template, ".ponyara-ready"))
        env = dict(os.environ, PATH=self.bin + os.pathsep + os.environ["PATH"], STUB_LOG=self.log)
        done = subprocess.run(
            ["bash", "-c", 'source "$1" && ponyara_wine_copy "$2" "$3"', "-", WINE_ENV,
             self.template, self.copy], env=env, capture_output=True, text=True, timeout=30)
        self.assertNotEqual(done.returncode, 0)
        self.assertFalse(os.path.exists(self.copy))


if __name__ == "__main__":
    unittest.main()
