"""Measures the program against the yardstick programs under Wine and prints one table.

Run by bench/run inside a prepared Wine prefix on a private X server (WINEPREFIX and
DISPLAY set, the prefix's desktop a Wine virtual desktop, its wineserver running). The
probe (a Win32 program) starts and drives the programs and logs what it sees; this side
follows that log and reads CPU time and memory of the processes from /proc.

CPU time is the time the kernel accounts to every thread of a process
(/proc/PID/task/TID/schedstat, in nanoseconds). Idle CPU counts the measured program,
the wineserver, the X server and the Wine desktop process together: a title change
costs in all of them.
"""

import argparse
import sys

from days import measure_days
from idle import measure_idle
from probe_run import Bench
from report import Report
from size import measure_size
from startup import measure_startup


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--bench-dir", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--xvfb-pid", type=int, required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--runs", type=int, default=121)
    parser.add_argument("--idle-seconds", type=int, default=10)
    parser.add_argument("--idle-rounds", type=int, default=5)
    parser.add_argument("--days", type=int, default=600)
    parser.add_argument("--command", default="bench/run")
    options = parser.parse_args()

    bench = Bench(options)
    report = Report()
    ok = True

    def section(figure, step, *arguments):
        nonlocal ok
        print(f"bench: {figure} ...", file=sys.stderr, flush=True)
        try:
            return step(bench, options, report, *arguments)
        except (RuntimeError, OSError, KeyError, ValueError) as error:
            ok = False
            report.failed(figure, error)
            return None

    section("size and imports", measure_size)
    section("start-up", measure_startup)
    idle_base = section("idle CPU", measure_idle)
    section(f"{options.days} show days", measure_days, idle_base)

    text = report.text(options)
    print(text)
    with open(options.out, "w") as f:
        f.write(text)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
