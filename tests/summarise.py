"""Counts the cases of JUnit/GoogleTest XML result files and prints one line a file, the
first failure messages, and a last line "N passed, M failed".

Usage: summarise.py [--label TEXT] [--expect NAMES] [--exited SUITE]... [--broken SUITE]...
                    RESULT.xml...
  --label TEXT     put "TEXT: " before the last line
  --expect NAMES   a file of full case names ("Suite.Case"), one a line, each of which has
                   to be in some result file: one that is in none counts as a failure
  --exited SUITE   the suite SUITE (its files start with SUITE) exited with a failure code:
                   if none of its cases failed, that counts as one failure
  --broken SUITE   the suite SUITE did not run to the end: one failure
Exits non-zero when anything failed.
"""
import argparse
import os
import sys
import xml.etree.ElementTree as ET


def read(path):
    """(passed, failed names with their messages, names seen) of one result file."""
    passed, failed, seen = 0, [], set()
    for case in ET.parse(path).getroot().iter("testcase"):
        name = case.get("name", "")
        if case.get("classname"):
            name = f"{case.get('classname')}.{name}"
        seen.add(name)
        if case.find("skipped") is not None or case.get("status") == "notrun":
            continue
        problem = case.find("failure")
        if problem is None:
            problem = case.find("error")
        if problem is None:
            passed += 1
        else:
            failed.append((name, (problem.get("message") or problem.text or "").strip()))
    return passed, failed, seen


def summarise(paths, expect=(), exited=(), broken=(), out=sys.stdout):
    """Prints the summary; returns (passed, failed)."""
    passed = failed = 0
    seen = set()
    failed_by_suite = {}
    for path in sorted(paths):
        name = os.path.basename(path)
        try:
            p, f, s = read(path)
        except (ET.ParseError, OSError) as error:
            print(f"{name}: unreadable results ({error}; counted as one failure)", file=out)
            failed += 1
            continue
        print(f"{name}: {p} passed, {len(f)} failed", file=out)
        for case, message in f[:10]:
            lines = " | ".join(line.strip() for line in message.splitlines()[:4])
            print(f"  failed: {case}: {lines}"[:400], file=out)
        passed, failed, seen = passed + p, failed + len(f), seen | s
        for suite in exited:
            if name.startswith(suite):
                failed_by_suite[suite] = failed_by_suite.get(suite, 0) + len(f)
    for case in expect:
        if case not in seen:
            print(f"{case}: listed but ran in no shard (counted as one failure)", file=out)
            failed += 1
    for suite in exited:
        if not failed_by_suite.get(suite):
            print(f"{suite}: failed without a failing case (counted as one failure)", file=out)
            failed += 1
    for suite in broken:
        print(f"{suite}: did not run to the end (counted as one failure)", file=out)
        failed += 1
    return passed, failed


def main(argv):
    parser = argparse.ArgumentParser(usage=__doc__)
    parser.add_argument("--label")
    parser.add_argument("--expect")
    parser.add_argument("--exited", action="append", default=[])
    parser.add_argument("--broken", action="append", default=[])
    parser.add_argument("results", nargs="*")
    args = parser.parse_args(argv)
    expect = []
    if args.expect:
        with open(args.expect, encoding="utf-8") as f:
            expect = [line.strip() for line in f if line.strip()]
    passed, failed = summarise(args.results, expect, args.exited, args.broken)
    print(f"{args.label + ': ' if args.label else ''}{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
