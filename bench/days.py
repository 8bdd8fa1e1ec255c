"""Show days played back to back: the CPU and memory of each, and their growth."""

import os
import statistics

from probe_run import ProbeRun
from report import fmt, met, ratio
from wine_processes import cpu_ns, find_program, memory_kib, processes, windows_path


def play_days(bench, count):
    before = set(processes())
    run = ProbeRun(bench, "days.log", "days", windows_path(bench.program), str(count), "2")
    run.wait_for("started", 120)
    pid = None
    samples = {}
    for line in run.lines(60):
        word, *rest = line.split()
        if pid is None:
            pid = find_program(bench.prefix, os.path.basename(bench.program), before)
            if not pid:
                raise RuntimeError("cannot find the program's process")
        if word == "day":
            pids = {"program": pid, **bench.side_pids()}
            samples[int(rest[0])] = {
                "wall_ms": float(rest[1]),
                "cpu_ms": {name: cpu_ns(p) / 1e6 for name, p in pids.items()},
                "rss_kib": memory_kib(pid, "VmRSS"),
                "peak_kib": memory_kib(pid, "VmHWM"),
            }
        elif word == "exit":
            samples["exit"] = int(rest[0])
    run.finish()
    return samples


def per_day(samples, first, last, key):
    values = []
    for day in range(first, last + 1):
        if day in samples and day + 1 in samples:
            values.append(key(samples[day + 1]) - key(samples[day]))
    return statistics.mean(values) if values else None


def trend(days, values):
    """The least-squares line through (day, value): its slope (a day) with the slope's
    standard error, its intercept, and the spread of the values around it (their standard
    deviation from it). None with fewer than three days."""
    if len(days) < 3:
        return None
    slope, intercept = statistics.linear_regression(days, values)
    residuals = [v - (intercept + slope * d) for d, v in zip(days, values)]
    spread = (sum(r * r for r in residuals) / (len(days) - 2)) ** 0.5
    mean_day = statistics.fmean(days)
    error = spread / sum((d - mean_day) ** 2 for d in days) ** 0.5
    return slope, error, intercept, spread


def memory_growth(samples):
    """The resident memory's growth per day over every day played: the least-squares slope
    (KiB a day) with its standard error, the spread of the samples around that line (their
    standard deviation from it, KiB), and the first and last day. None with fewer than
    three days."""
    days = sorted(day for day in samples if isinstance(day, int))
    line = trend(days, [samples[day]["rss_kib"] for day in days])
    if line is None:
        return None
    slope, error, _, spread = line
    return slope, error, spread, days[0], days[-1]


# The most the CPU of a show day may grow a day, as a share of a day's mean: a day's work
# more every thousand days. The machine's own drift during one run (other programs' load)
# moved the slope by about ±0.05 % a day in either direction; a leak that costs a tick more
# each day shows far above it.
CPU_GROWTH_LIMIT = 0.001


def cpu_growth(samples, key):
    """The CPU of each day played (from one arrival on the greeting screen to the next)
    against its day: the least-squares slope (ms a day, per day) with its standard error,
    the line's values at the first and the last day, the mean, and the first and last day.
    None with fewer than three days."""
    days = sorted(day for day in samples if isinstance(day, int) and day + 1 in samples)
    costs = [key(samples[day + 1]) - key(samples[day]) for day in days]
    line = trend(days, costs)
    if line is None:
        return None
    slope, error, intercept, _ = line
    return (slope, error, intercept + slope * days[0], intercept + slope * days[-1],
            statistics.fmean(costs), days[0], days[-1])


def measure_days(bench, options, report, idle_base):
    samples = play_days(bench, options.days)
    last = options.days + 1
    if 7 in samples and idle_base is not None:
        week_peak = max(samples[day]["peak_kib"] for day in range(1, 8))
        for yardstick, name, target in (("window", "the plain idle window", 1.26),
                                        ("button", "the window with one themed button", None)):
            floor = idle_base[yardstick]["peak_kib"]
            r = ratio(week_peak, floor)
            report.row(f"Peak resident memory over a week, against {name} (KiB)", str(floor),
                       str(week_peak), fmt(r, 2),
                       f"≤ {target}×" if target else "for reference",
                       met(r is not None and (target is None or r <= target)))
    prog_cpu = lambda s: s["cpu_ms"]["program"]
    all_cpu = lambda s: sum(s["cpu_ms"].values())
    wall = lambda s: s["wall_ms"]
    for who, key in (("program", prog_cpu), ("all four processes", all_cpu)):
        growth = cpu_growth(samples, key)
        target = f"no growth (slope ≤ {CPU_GROWTH_LIMIT:.1%} of the mean a day)"
        if growth is None:
            report.row(f"CPU per show day, {who} ¹", "–", "–", "–", target,
                       "**not met**: too few days played")
            continue
        slope, error, first_cost, last_cost, mean, first, final = growth
        report.row(f"CPU per show day, {who} (ms, the line through days {first}–{final}; "
                   f"slope {fmt(slope, 4)} ± {fmt(error, 4)} ms a day, mean {fmt(mean)}) ¹",
                   fmt(first_cost), fmt(last_cost), fmt(ratio(last_cost, first_cost), 2),
                   target, met(slope <= CPU_GROWTH_LIMIT * mean))
    growth = memory_growth(samples)
    if growth is not None:
        slope, error, spread, first, final = growth
        report.row(f"Resident memory added per show day (KiB, days {first}–{final}) ²", "–",
                   f"{fmt(slope, 2)} ± {fmt(error, 2)} (spread ± {fmt(spread)} KiB)", "–",
                   "no growth (≤ 4 KiB a day)", met(slope <= 4))
    else:
        report.row("Resident memory added per show day ²", "–", "–", "–",
                   "no growth (≤ 4 KiB a day)", "**not met**: too few days played")
    early = (1, min(6, options.days))
    late = (max(1, last - 6), last - 1)
    span = f"days {early[0]}–{early[1]} / {late[0]}–{late[1]}"
    report.details.append(f"Show days: {options.days} played by button presses, exit code after the no "
                          f"path: {samples.get('exit')}")
    wall_early, wall_late = per_day(samples, *early, wall), per_day(samples, *late, wall)
    all_early, all_late = per_day(samples, *early, all_cpu), per_day(samples, *late, all_cpu)
    report.details.append(f"Wall time per show day (ms), {span}: {fmt(wall_early)}, {fmt(wall_late)}; "
                          "CPU of all four processes per second of show: "
                          f"{fmt(ratio(all_early, wall_early), 3)} s, {fmt(ratio(all_late, wall_late), 3)} s "
                          "(the timer ticks all the time, so a slower day costs more)")
    if last in samples and 7 in samples:
        report.details.append(
            f"Resident memory of the program: day 7 {samples[7]['rss_kib']} KiB, day {last} "
            f"{samples[last]['rss_kib']} KiB; peak over the run {samples[last]['peak_kib']} KiB")
