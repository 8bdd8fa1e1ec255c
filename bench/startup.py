"""Start-up: process start to first box visible, measured by the probe itself."""

import statistics

from probe_run import ProbeRun
from report import fmt, met, ratio, spread
from wine_processes import windows_path


def startup_times(bench):
    run = ProbeRun(bench, "startup.log", "startup", str(bench.options.runs),
                   windows_path(bench.box), windows_path(bench.program))
    times = {"baseline": [], "program": []}
    for line in run.lines(60):
        word, *rest = line.split()
        if word == "startup":
            times[rest[0]].append(float(rest[1]))
    run.finish()
    return times



def measure_startup(bench, options, report):
    times = startup_times(bench)
    base = statistics.median(times["baseline"]) if times["baseline"] else None
    prog = statistics.median(times["program"]) if times["program"] else None
    r = ratio(prog, base)
    report.row(f"Start-up to first box (ms, median (least–most) of {len(times['program'])}, "
               "runs interleaved)", spread(times["baseline"]), spread(times["program"]),
               fmt(r, 2), "≤ 1.05×", met(r is not None and r <= 1.05))
    report.details.append("Start-up runs (ms), baseline: " + ", ".join(fmt(t) for t in times["baseline"]))
    report.details.append("Start-up runs (ms), program: " + ", ".join(fmt(t) for t in times["program"]))
