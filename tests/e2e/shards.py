"""Which end-to-end cases each shard runs: the named shards take the cases their GoogleTest
filters match, and the catch-all shard takes every listed case that none of them matches,
so that a new suite runs somewhere without anyone naming it.

Usage:
  shards.py names LISTING             the full names of the cases in a --gtest_list_tests
                                      listing, one a line
  shards.py rest LISTING FILTER...    the catch-all shard's filter (the cases no FILTER
                                      matches, joined by ':'); nothing when there are none
"""
import fnmatch
import sys


def parse_listing(text):
    """Full names ("Suite.Case", "Prefix/Suite.Case/0") of a --gtest_list_tests listing."""
    names, suite = [], None
    for raw in text.replace("\r", "").splitlines():
        line = raw.split("#", 1)[0].rstrip()
        if not line.strip():
            continue
        if not line.startswith(" "):
            suite = line.strip().rstrip(".")
        elif suite is not None:
            names.append(f"{suite}.{line.strip()}")
    return names


def matches(name, gtest_filter):
    """Whether GoogleTest's --gtest_filter=FILTER selects the case `name`."""
    positive, _, negative = gtest_filter.partition("-")
    def any_of(patterns):
        return any(fnmatch.fnmatchcase(name, p) for p in patterns.split(":") if p)
    return (not positive or any_of(positive)) and not any_of(negative)


def rest(names, filters):
    return [n for n in names if not any(matches(n, f) for f in filters)]


def main(argv):
    if len(argv) < 2 or argv[0] not in ("names", "rest"):
        sys.exit(__doc__)
    with open(argv[1], encoding="utf-8", errors="replace") as f:
        names = parse_listing(f.read())
    if argv[0] == "names":
        print("\n".join(names))
    else:
        print(":".join(rest(names, argv[2:])))


if __name__ == "__main__":
    main(sys.argv[1:])
