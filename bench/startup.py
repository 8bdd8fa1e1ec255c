"""Start-up: process start to first box visible, measured by the probe itself."""

import statistics

from probe_run import ProbeRun
from report import fmt, met, spread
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



def median_interval(values, z=1.96):
    """The median of values with a distribution-free 95 % interval around it: the order
    statistics that bound it with that confidence whatever the values' distribution (the
    binomial's normal approximation; None with fewer than six values)."""
    ordered = sorted(values)
    n = len(ordered)
    if n < 6:
        return statistics.median(ordered), None, None
    half = z * n ** 0.5 / 2
    low, high = max(0, int(n / 2 - half)), min(n - 1, int(n / 2 + half + 0.5))
    return statistics.median(ordered), ordered[low], ordered[high]


# The most the program's start may take against the one-box program's.
STARTUP_LIMIT = 1.05


def measure_startup(bench, options, report):
    times = startup_times(bench)
    pairs = [p / b for b, p in zip(times["baseline"], times["program"]) if b > 0]
    # Each program run is set against the baseline run just before it: what the machine
    # does meanwhile falls on both.
    middle, low, high = median_interval(pairs) if pairs else (None, None, None)
    if low is None:
        verdict = met(middle is not None and middle <= STARTUP_LIMIT) + " (too few runs to tell)"
    elif high <= STARTUP_LIMIT:
        verdict = met(True)
    elif low > STARTUP_LIMIT:
        verdict = met(False)
    else:
        verdict = "**cannot tell**: the interval holds the target"
    interval = f" (95 % {fmt(low, 3)}–{fmt(high, 3)})" if low is not None else ""
    report.row(f"Start-up to first box (ms, median (least–most) of {len(times['program'])}, "
               "runs interleaved; ratio: the median of each run's ratio to the baseline run "
               "before it, with its 95 % interval) ⁴", spread(times["baseline"]),
               spread(times["program"]), fmt(middle, 3) + interval, f"≤ {STARTUP_LIMIT}×",
               verdict)
    report.details.append("Start-up runs (ms), baseline: " + ", ".join(fmt(t) for t in times["baseline"]))
    report.details.append("Start-up runs (ms), program: " + ", ".join(fmt(t) for t in times["program"]))
