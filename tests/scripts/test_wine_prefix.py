"""The project's Wine prefix set-up (script/wine-env.sh, ponyara_wine_prefix), run in bash
against stand-ins for wineboot, wineserver and wine that only record how they were
called: a prefix is reused only when its marker names the current set-up and DPI, and
anything else the set-up made is emptied and set up again; a folder it did not make, outside
the build folder, is refused and left as it was."""
import os
import shutil
import subprocess
import tempfile
import textwrap
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
WINE_ENV = os.path.join(ROOT, "script", "wine-env.sh")

# Each stand-in appends one line "NAME ARGS" to $STUB_LOG. wineboot -i leaves the file a
# real one leaves in every prefix; wine regedit FILE keeps a copy of FILE.
STUBS = {
    "wineboot": """
        echo "wineboot $*" >>"$STUB_LOG"
        mkdir -p "$WINEPREFIX/drive_c" && : >"$WINEPREFIX/system.reg"
    """,
    "wineserver": """
        echo "wineserver $*" >>"$STUB_LOG"
    """,
    "wine": """
        echo "wine $*" >>"$STUB_LOG"
        if [ "$1" = regedit ]; then cp "$2" "$STUB_LOG.reg"; fi
    """,
}

FACES = ("Tahoma", "MS Shell Dlg", "MS Shell Dlg 2")


def current_setup():
    out = subprocess.run(["bash", "-c", 'source "$1" && echo "$PONYARA_PREFIX_SETUP"', "-",
                          WINE_ENV], capture_output=True, text=True, check=True)
    return out.stdout.strip()


class PrefixSetUp(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="ponyara-prefix-test-")
        self.addCleanup(shutil.rmtree, self.tmp)
        self.bin = os.path.join(self.tmp, "bin")
        os.mkdir(self.bin)
        for name, body in STUBS.items():
            path = os.path.join(self.bin, name)
            with open(path, "w") as f:
                f.write("#!/bin/sh\n" + textwrap.dedent(body))
            os.chmod(path, 0o755)
        self.log = os.path.join(self.tmp, "calls.log")
        self.prefix = os.path.join(self.tmp, "prefix")
        # Wine's own fonts, as fonts-wine installs them.
        self.wine_fonts = os.path.join(self.tmp, "wine-fonts")
        os.mkdir(self.wine_fonts)
        with open(os.path.join(self.wine_fonts, "marlett.ttf"), "w") as f:
            f.write("marlett\n")
        self.setup = current_setup()

    def make_prefix(self, marker, made_here=True):
        """A prefix as an earlier run left it: its registry, a file of its own, the marker
        text (None: no marker) and, when the set-up made the folder, its file saying so."""
        os.makedirs(os.path.join(self.prefix, "drive_c"))
        names = ["system.reg", os.path.join("drive_c", "left-over.txt")]
        if made_here:
            names.append(".ponyara-prefix")
        for name in names:
            with open(os.path.join(self.prefix, name), "w") as f:
                f.write("old\n")
        if marker is not None:
            with open(os.path.join(self.prefix, ".ponyara-ready"), "w") as f:
                f.write(marker)

    def run_setup(self, dpi="", expect_ok=True):
        env = dict(os.environ, PATH=self.bin + os.pathsep + os.environ["PATH"],
                   STUB_LOG=self.log,
                   PONYARA_WINE_FONT_DIRS=os.path.join(self.tmp, "elsewhere") + " " + self.wine_fonts)
        done = subprocess.run(
            ["bash", "-c", 'source "$1" && ponyara_wine_prefix "$2" "$3"', "-", WINE_ENV,
             self.prefix, dpi], env=env, capture_output=True, text=True, timeout=30)
        if expect_ok:
            self.assertEqual(done.returncode, 0, done.stderr)
        else:
            self.assertNotEqual(done.returncode, 0, "the set-up took the folder")
        calls = []
        if os.path.exists(self.log):
            with open(self.log) as f:
                calls = f.read().splitlines()
        return calls

    def marker(self):
        with open(os.path.join(self.prefix, ".ponyara-ready")) as f:
            return f.read()

    def expect_made(self, calls, dpi):
        self.assertIn("wineboot -i", calls)
        self.assertFalse(os.path.exists(os.path.join(self.prefix, "drive_c", "left-over.txt")),
                         "a file of the old prefix survived")
        self.assertEqual(self.marker(), f"setup {self.setup}\ndpi {dpi or 96}\n")
        with open(self.log + ".reg", encoding="utf-8", newline="") as f:
            reg = f.read()
        self.assertIn("[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes]\r\n", reg)
        for face in FACES:
            self.assertIn(f'"{face}"="IPAPGothic"\r\n', reg)
        fonts = os.path.join(self.prefix, "drive_c", "windows", "Fonts")
        self.assertEqual(os.listdir(fonts), ["marlett.ttf"], "Wine's Marlett, and only it")
        if dpi:
            self.assertIn(f'"LogPixels"=dword:{int(dpi):08x}', reg)
        else:
            self.assertNotIn("LogPixels", reg)

    def test_a_prefix_of_another_set_up_is_made_again(self):
        cases = [
            ("marker of the scripts before set-up versions", "96\n", ""),
            ("marker of an older set-up", "setup 1\ndpi 96\n", ""),
            ("current set-up at another dpi", f"setup {current_setup()}\ndpi 96\n", "144"),
            ("set-up that stopped before its marker", None, ""),
        ]
        for name, marker, dpi in cases:
            with self.subTest(name):
                if os.path.exists(self.prefix):
                    shutil.rmtree(self.prefix)
                if os.path.exists(self.log):
                    os.remove(self.log)
                self.make_prefix(marker)
                calls = self.run_setup(dpi)
                self.expect_made(calls, dpi)
                # The old prefix's wineserver is stopped before its files go.
                self.assertLess(calls.index("wineserver -k"), calls.index("wineboot -i"))

    def test_a_prefix_of_the_current_set_up_is_reused(self):
        for dpi in ("", "144"):
            with self.subTest(dpi=dpi or "96"):
                if os.path.exists(self.prefix):
                    shutil.rmtree(self.prefix)
                self.make_prefix(f"setup {self.setup}\ndpi {dpi or 96}\n")
                calls = self.run_setup(dpi)
                self.assertEqual(calls, [])
                self.assertTrue(os.path.exists(os.path.join(self.prefix, "drive_c", "left-over.txt")))

    def test_a_folder_it_did_not_make_outside_the_build_folder_is_refused_and_left_alone(self):
        # Such as ~/.wine given by mistake: with a registry, without the set-up's own file.
        for marker in (None, ""):
            with self.subTest(folder="a Wine prefix" if marker is None else "an empty folder"):
                if os.path.exists(self.prefix):
                    shutil.rmtree(self.prefix)
                if marker is None:
                    self.make_prefix(None, made_here=False)
                else:
                    os.mkdir(self.prefix)
                before = sorted(os.listdir(self.prefix))
                self.assertEqual(self.run_setup(expect_ok=False), [])
                self.assertEqual(sorted(os.listdir(self.prefix)), before)
                if marker is None:
                    self.assertTrue(os.path.exists(
                        os.path.join(self.prefix, "drive_c", "left-over.txt")))

    def test_a_prefix_in_the_build_folder_reached_through_a_link_is_emptied_too(self):
        # The link stands outside the build folder; the folder it leads to is in it and
        # was made by an older set-up.
        build = os.path.join(ROOT, "build")
        os.makedirs(build, exist_ok=True)
        real = tempfile.mkdtemp(prefix="ponyara-linked-prefix-", dir=build)
        self.addCleanup(shutil.rmtree, real, True)
        os.rmdir(real)
        self.prefix = real
        self.make_prefix("setup 1\ndpi 96\n", made_here=False)
        self.prefix = os.path.join(self.tmp, "linked")
        os.symlink(real, self.prefix)
        self.expect_made(self.run_setup(), "")
        self.assertTrue(os.path.islink(self.prefix), "the link itself stays")

    def test_a_new_folder_is_set_up_and_then_reused(self):
        self.expect_made(self.run_setup("144"), "144")
        os.remove(self.log)
        self.assertEqual(self.run_setup("144"), [])


if __name__ == "__main__":
    unittest.main()
