"""The project's Wine prefix set-up with the real Wine, under a throwaway home: making a
prefix adds nothing to the home (no file, folder or link), and the prefix's user folders
are plain folders inside it, not links into the home."""
import os
import shutil
import subprocess
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
WINE_ENV = os.path.join(ROOT, "script", "wine-env.sh")


def snapshot(folder):
    """Every entry under `folder`: its path, kind, and where a link points."""
    entries = set()
    for top, dirs, files in os.walk(folder):
        for name in dirs + files:
            path = os.path.join(top, name)
            rel = os.path.relpath(path, folder)
            if os.path.islink(path):
                entries.add((rel, "link", os.readlink(path)))
            else:
                entries.add((rel, "folder" if os.path.isdir(path) else "file", ""))
    return entries


class PrefixLeavesTheHomeAlone(unittest.TestCase):
    def test_making_a_prefix_adds_nothing_to_the_home(self):
        tmp = tempfile.mkdtemp(prefix="ponyara-home-test-")
        self.addCleanup(shutil.rmtree, tmp, ignore_errors=True)
        home, prefix = os.path.join(tmp, "home"), os.path.join(tmp, "prefix")
        # A home as a desktop user has it.
        for folder in ("Desktop", "Documents", "Music", ".config", ".local/share"):
            os.makedirs(os.path.join(home, folder))
        with open(os.path.join(home, "Documents", "letter.txt"), "w") as f:
            f.write("mine\n")
        before = snapshot(home)
        env = {k: v for k, v in os.environ.items() if not k.startswith(("XDG_", "WINE"))}
        env["HOME"] = home
        env.pop("DISPLAY", None)
        done = subprocess.run(
            ["bash", "-c", 'source "$1" && ponyara_wine_prefix "$2" && wineserver -w', "-",
             WINE_ENV, prefix], env=env, capture_output=True, text=True, timeout=240)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertTrue(os.path.isfile(os.path.join(prefix, "system.reg")), "no prefix made")
        self.assertEqual(sorted(snapshot(home) - before), [], "added to the home")
        self.assertEqual(sorted(before - snapshot(home)), [], "taken from the home")

        users = os.path.join(prefix, "drive_c", "users")
        folders = [os.path.join(users, user, name) for user in os.listdir(users)
                   for name in ("Desktop", "Documents", "Downloads", "Music", "Pictures",
                                "Videos")]
        self.assertTrue(any(os.path.exists(f) for f in folders), "no user folders in the prefix")
        for folder in folders:
            if os.path.lexists(folder):
                self.assertFalse(os.path.islink(folder), f"{folder} links out of the prefix")
                self.assertTrue(os.path.isdir(folder), folder)


if __name__ == "__main__":
    unittest.main()
