"""Runs the Python test modules of one folder and writes their results as JUnit XML.

Usage: run_python_suite.py FOLDER RESULT.xml
Exits non-zero when a test fails or errs.
"""
import sys
import time
import unittest
import xml.etree.ElementTree as ET


class _Recorder(unittest.TextTestResult):
    def __init__(self, *args, **kwargs):
        super().__init__(*args, **kwargs)
        self.cases = []
        self._started = 0.0

    def startTest(self, test):
        self._started = time.monotonic()
        super().startTest(test)

    def _record(self, test, outcome, detail=""):
        self.cases.append((test.id(), outcome, detail, time.monotonic() - self._started))

    def addSuccess(self, test):
        super().addSuccess(test)
        self._record(test, "passed")

    def addFailure(self, test, err):
        super().addFailure(test, err)
        self._record(test, "failed", self._exc_info_to_string(err, test))

    def addError(self, test, err):
        super().addError(test, err)
        self._record(test, "failed", self._exc_info_to_string(err, test))

    def addSkip(self, test, reason):
        super().addSkip(test, reason)
        self._record(test, "skipped", reason)


def main():
    folder, result_path = sys.argv[1], sys.argv[2]
    suite = unittest.defaultTestLoader.discover(folder, top_level_dir=folder)
    runner = unittest.TextTestRunner(resultclass=_Recorder, verbosity=2, stream=sys.stdout)
    result = runner.run(suite)
    failed = sum(1 for c in result.cases if c[1] == "failed")
    skipped = sum(1 for c in result.cases if c[1] == "skipped")
    root = ET.Element("testsuites", tests=str(len(result.cases)), failures=str(failed))
    node = ET.SubElement(root, "testsuite", name=folder, tests=str(len(result.cases)),
                         failures=str(failed), skipped=str(skipped))
    for name, outcome, detail, seconds in result.cases:
        case = ET.SubElement(node, "testcase", name=name, time=f"{seconds:.3f}")
        if outcome == "failed":
            ET.SubElement(case, "failure", message=detail.splitlines()[-1] if detail else "")
        elif outcome == "skipped":
            ET.SubElement(case, "skipped", message=detail)
    ET.ElementTree(root).write(result_path, encoding="utf-8", xml_declaration=True)
    sys.exit(0 if result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
