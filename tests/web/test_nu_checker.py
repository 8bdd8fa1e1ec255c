"""The built page as the Nu HTML checker reads it (the W3C's validator: its jar from the npm
package vnu-jar, pinned in nu/, run on the system's Java): no error in its markup, its
inline styles or its attributes."""
import json
import os
import subprocess
import unittest

from page import SITE

PAGE = os.path.join(SITE, "index.html")
NU = os.path.join(os.path.dirname(os.path.abspath(__file__)), "nu")
JAR = os.path.join(NU, "node_modules", "vnu-jar", "build", "dist", "vnu.jar")


def checker():
    """The checker's jar, installed from the lock file (by script/test, else on first use;
    nu/.npmrc keeps the package's script that would fetch a Java runtime from running)."""
    if not os.path.exists(JAR):
        subprocess.run(["npm", "ci", "--no-audit", "--no-fund"], cwd=NU, check=True,
                       stdout=subprocess.DEVNULL)
    return JAR


def check(path):
    """The checker's messages on the file at path, as it reports them in JSON."""
    done = subprocess.run(["java", "-jar", checker(), "--format", "json", "--stdout", path],
                          capture_output=True, text=True, timeout=120)
    return json.loads(done.stdout)["messages"]


@unittest.skipUnless(os.path.exists(PAGE), f"no page built in {SITE}")
class NuCheckerTest(unittest.TestCase):
    def test_the_checker_finds_no_error_on_the_page(self):
        errors = [m for m in check(PAGE) if m["type"] in ("error", "non-document-error")]
        self.assertFalse(errors, "\n".join(
            f"line {m.get('lastLine', '?')}: {m['message']} {m.get('extract', '')!r}"
            for m in errors))


if __name__ == "__main__":
    unittest.main()
