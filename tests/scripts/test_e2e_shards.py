"""How tests/e2e/run shares the end-to-end cases out (tests/e2e/shards.py) and how every
suite's results are counted (tests/summarise.py): a suite that no shard names lands in the
catch-all shard, and a listed case that ran nowhere, or a failing one, fails the count."""
import io
import os
import shutil
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tests", "support"))
import scriptmodule  # noqa: E402

shards = scriptmodule.load("tests/e2e/shards.py")
summarise = scriptmodule.load("tests/summarise.py")

# As the client prints it under Wine: CR LF, parameterised cases with their parameter.
LISTING = ("Smoke.\r\n  StartsAndEnds\r\nWeek.\r\n  SevenDays\r\nFrame/CloseThroughFrame.\r\n"
           "  Closes/0  # GetParam() = 0\r\n  Closes/1  # GetParam() = 5\r\n"
           "Canary.\r\n  Runs\r\n")
NAMED = ["Smoke.*:Week.*", "Frame/*-Frame/CloseThroughFrame.Closes/1"]


class Sharding(unittest.TestCase):
    def test_the_listing_gives_full_case_names(self):
        self.assertEqual(shards.parse_listing(LISTING),
                         ["Smoke.StartsAndEnds", "Week.SevenDays", "Frame/CloseThroughFrame.Closes/0",
                          "Frame/CloseThroughFrame.Closes/1", "Canary.Runs"])

    def test_cases_no_shard_names_go_to_the_catch_all_shard(self):
        self.assertEqual(shards.rest(shards.parse_listing(LISTING), NAMED),
                         ["Frame/CloseThroughFrame.Closes/1", "Canary.Runs"])
        self.assertEqual(shards.rest(["Smoke.StartsAndEnds"], NAMED), [])

    def test_filters_match_as_googletest_reads_them(self):
        cases = [("Week.SevenDays", "Smoke.*:Week.*", True),
                 ("Weekly.Days", "Week.*", False),
                 ("Screens/ActivationKey.Enter/2", "Screens/*", True),
                 ("Layout.At96", "Layout.At9?", True),
                 ("Layout.At96", "*-Layout.*", False),
                 ("Soak.Long", "-Layout.*", True)]
        for name, pattern, expected in cases:
            with self.subTest(name=name, pattern=pattern):
                self.assertEqual(shards.matches(name, pattern), expected)


def result_file(folder, name, cases):
    """A GoogleTest result file of (suite, case, failure message or None)."""
    body = "".join(
        f'<testcase name="{c}" classname="{s}">' +
        (f'<failure message="{m}"/>' if m else "") + "</testcase>" for s, c, m in cases)
    path = os.path.join(folder, name)
    with open(path, "w") as f:
        f.write(f'<?xml version="1.0"?><testsuites><testsuite name="x">{body}</testsuite></testsuites>')
    return path


class Summary(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="ponyara-summary-")
        self.addCleanup(shutil.rmtree, self.folder)
        self.paths = [result_file(self.folder, "e2e-week.xml",
                                  [("Smoke", "StartsAndEnds", None), ("Week", "SevenDays", None)]),
                      result_file(self.folder, "e2e-rest.xml", [("Canary", "Runs", None)])]

    def count(self, **kwargs):
        out = io.StringIO()
        return summarise.summarise(self.paths, out=out, **kwargs), out.getvalue()

    def test_counts_each_file_and_every_case_that_ran(self):
        (passed, failed), out = self.count(expect=["Smoke.StartsAndEnds", "Canary.Runs"])
        self.assertEqual((passed, failed), (3, 0))
        self.assertIn("e2e-rest.xml: 1 passed, 0 failed", out)

    def test_a_listed_case_that_ran_in_no_shard_fails(self):
        (passed, failed), out = self.count(expect=["Canary.Runs", "Hidden.Case"])
        self.assertEqual((passed, failed), (3, 1))
        self.assertIn("Hidden.Case: listed but ran in no shard", out)

    def test_a_failing_case_fails_and_is_named(self):
        self.paths.append(result_file(self.folder, "e2e-more.xml", [("Canary", "Fails", "boom")]))
        (passed, failed), out = self.count()
        self.assertEqual((passed, failed), (3, 1))
        self.assertIn("failed: Canary.Fails: boom", out)

    def test_a_suite_that_failed_without_a_failing_case_or_did_not_finish_counts_once(self):
        self.assertEqual(self.count(exited=["e2e"])[0], (3, 1))
        self.assertEqual(self.count(broken=["web"])[0], (3, 1))
        self.paths.append(os.path.join(self.folder, "missing.xml"))
        self.assertEqual(self.count()[0], (3, 1))


if __name__ == "__main__":
    unittest.main()
