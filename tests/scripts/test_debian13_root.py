"""The Debian 13 root of the Wine 10 shards (script/debian13-root.sh, ponyara_debian13_root),
run in bash against stand-ins for apt-get, unshare and mmdebstrap that only record how they
were called: the root is made from the Debian archive apt reads here, with every package of
the list, kept while the list stays the same, and made again from nothing when it changes."""
import os
import shutil
import subprocess
import tempfile
import textwrap
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCRIPT = os.path.join(ROOT, "script", "debian13-root.sh")

STUBS = {
    # What apt reads here: the archive, its updates and its security archive.
    "apt-get": """
        printf '%s\\n' 'http://mirror.example/debian-security/ oldstable-security main' \\
          'http://mirror.example/debian/ oldstable-updates main' \\
          'http://mirror.example/debian/ oldstable main' 'http://mirror.example/debian/ oldstable contrib'
    """,
    "unshare": """
        while [ "$1" != "--" ]; do shift; done
        shift
        exec "$@"
    """,
    # The root it makes holds one file.
    "mmdebstrap": """
        echo "mmdebstrap $*" >>"$STUB_LOG"
        for arg; do case "$arg" in */root) mkdir -p "$arg" && : >"$arg/made" ;; esac; done
    """,
}


class Debian13Root(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="ponyara-debian13-test-")
        self.addCleanup(shutil.rmtree, self.tmp)
        self.bin = os.path.join(self.tmp, "bin")
        os.mkdir(self.bin)
        for name, body in STUBS.items():
            with open(os.path.join(self.bin, name), "w") as f:
                f.write("#!/bin/bash\n" + textwrap.dedent(body))
            os.chmod(os.path.join(self.bin, name), 0o755)
        self.log = os.path.join(self.tmp, "calls.log")
        self.dir = os.path.join(self.tmp, "debian13")

    def make(self, packages=None):
        env = dict(os.environ, PATH=self.bin + os.pathsep + os.environ["PATH"], STUB_LOG=self.log)
        pick = 'PONYARA_DEBIAN13_PKGS="$3"; ' if packages else ""
        done = subprocess.run(
            ["bash", "-c", f'source "$1" && {pick}ponyara_debian13_root "$2"', "-", SCRIPT,
             self.dir, packages or ""], env=env, capture_output=True, text=True, timeout=30)
        self.assertEqual(done.returncode, 0, done.stderr)
        calls = []
        if os.path.exists(self.log):
            with open(self.log) as f:
                calls = f.read().splitlines()
            os.remove(self.log)
        return calls

    def test_made_from_the_archive_apt_reads_with_every_package(self):
        calls = self.make("wine wine32:i386 xvfb")
        self.assertEqual(len(calls), 1)
        args = calls[0].split()
        self.assertEqual(args[-3:], ["trixie", os.path.join(self.dir, "root"),
                                     "http://mirror.example/debian/"])
        self.assertIn("--architectures=amd64,i386", args)
        self.assertIn("--include=wine,wine32:i386,xvfb", args)

    def test_kept_while_its_list_stays_and_made_again_when_it_changes(self):
        self.make("wine xvfb")
        left = os.path.join(self.dir, "root", "left-over")
        with open(left, "w"):
            pass
        self.assertEqual(self.make("xvfb wine"), [], "the same list in another order")
        self.assertTrue(os.path.exists(left))
        calls = self.make("wine xvfb openbox")
        self.assertEqual(len(calls), 1)
        self.assertFalse(os.path.exists(left), "a file of the old root survived")


if __name__ == "__main__":
    unittest.main()
