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
import os
import statistics
import subprocess
import sys
import time

# DLLs that every Windows installation has in its system folder.
WINDOWS_OWN_DLLS = {
    "advapi32.dll", "bcrypt.dll", "comctl32.dll", "comdlg32.dll", "crypt32.dll", "d2d1.dll",
    "dwmapi.dll", "dwrite.dll", "gdi32.dll", "gdiplus.dll", "imm32.dll", "kernel32.dll",
    "msimg32.dll", "msvcrt.dll", "ntdll.dll", "ole32.dll", "oleaut32.dll", "psapi.dll",
    "rpcrt4.dll", "shcore.dll", "shell32.dll", "shlwapi.dll", "user32.dll", "usp10.dll",
    "uxtheme.dll", "version.dll", "windowscodecs.dll", "winmm.dll", "ws2_32.dll",
}


def windows_path(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


# ---------------------------------------------------------------------------------------
# Processes of our prefix, as the host sees them.

def read(path, binary=False):
    try:
        with open(path, "rb" if binary else "r") as f:
            return f.read()
    except OSError:
        return b"" if binary else ""


def prefix_of(pid):
    for entry in read(f"/proc/{pid}/environ", True).split(b"\0"):
        if entry.startswith(b"WINEPREFIX="):
            return entry[len(b"WINEPREFIX="):].decode(errors="replace")
    return None


def processes():
    for name in os.listdir("/proc"):
        if name.isdigit():
            yield int(name)


def comm(pid):
    return read(f"/proc/{pid}/comm").strip()


def cmdline(pid):
    return [a.decode(errors="replace") for a in read(f"/proc/{pid}/cmdline", True).split(b"\0") if a]


def ours(pid, prefix):
    return prefix_of(pid) == prefix


def find_wineserver(prefix):
    # The wineserver is started from a process of the prefix and keeps its environment.
    for pid in processes():
        if comm(pid).startswith("wineserver") and ours(pid, prefix):
            return pid
    return None


def find_desktop(prefix):
    for pid in processes():
        args = cmdline(pid)
        if comm(pid) == "explorer.exe" and ours(pid, prefix) and any("/desktop" in a for a in args):
            return pid
    return None


def find_program(prefix, exe_name, not_in=()):
    """The newest process of the prefix started from an executable named exe_name."""
    found = []
    for pid in processes():
        if pid in not_in:
            continue
        args = cmdline(pid)
        if not args:
            continue
        first = args[0].replace("\\", "/").rsplit("/", 1)[-1].lower()
        if first == exe_name.lower() and ours(pid, prefix):
            found.append(pid)
    return max(found) if found else None


def cpu_ns(pid):
    """CPU time of all live threads of pid, in nanoseconds."""
    total = 0
    try:
        tasks = os.listdir(f"/proc/{pid}/task")
    except OSError:
        return 0
    for tid in tasks:
        fields = read(f"/proc/{pid}/task/{tid}/schedstat").split()
        if fields:
            total += int(fields[0])
    return total


def wakeups(pid):
    """How often each live thread of pid has gone to sleep and been woken since it started,
    by thread id: the scheduler's voluntary context switches."""
    counts = {}
    try:
        tasks = os.listdir(f"/proc/{pid}/task")
    except OSError:
        return counts
    for tid in tasks:
        for line in read(f"/proc/{pid}/task/{tid}/status").splitlines():
            if line.startswith("voluntary_ctxt_switches:"):
                counts[int(tid)] = int(line.split()[1])
    return counts


def resident_by_mapping(pid):
    """Resident KiB of each mapped file (anonymous memory under its own name)."""
    result = {}
    name = None
    for line in read(f"/proc/{pid}/smaps").splitlines():
        parts = line.split()
        if not parts:
            continue
        if not parts[0].endswith(":"):
            name = parts[5] if len(parts) > 5 else "[anonymous]"
            name = os.path.basename(name) if name.startswith("/") else name
        elif parts[0] == "Rss:" and name is not None:
            result[name] = result.get(name, 0) + int(parts[1])
    return result


def memory_kib(pid, field):
    for line in read(f"/proc/{pid}/status").splitlines():
        if line.startswith(field + ":"):
            return int(line.split()[1])
    return 0


# ---------------------------------------------------------------------------------------
# The probe and its log.

class ProbeRun:
    def __init__(self, bench, log_name, *arguments):
        self.log = os.path.join(bench.work, log_name)
        if os.path.exists(self.log):
            os.remove(self.log)
        self.bench = bench
        command = ["wine", bench.probe, windows_path(self.log), *arguments]
        self.process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.offset = 0
        self.pending = ""

    def lines(self, timeout):
        """Yields log lines as they come; raises on timeout or on an error line."""
        deadline = time.monotonic() + timeout
        while True:
            chunk = ""
            try:
                with open(self.log, "r") as f:
                    f.seek(self.offset)
                    chunk = f.read()
                    self.offset = f.tell()
            except OSError:
                pass
            if chunk:
                self.pending += chunk
                while "\n" in self.pending:
                    line, self.pending = self.pending.split("\n", 1)
                    if line.startswith("error"):
                        raise RuntimeError(f"probe: {line}")
                    yield line
                    deadline = time.monotonic() + timeout
            elif self.process.poll() is not None:
                return
            elif time.monotonic() > deadline:
                raise RuntimeError(f"probe: nothing new in {self.log} for {timeout} s")
            else:
                time.sleep(0.0005)

    def wait_for(self, word, timeout):
        for line in self.lines(timeout):
            if line.split()[0] == word:
                return line
        raise RuntimeError(f"probe ended before '{word}' (see {self.log})")

    def finish(self, timeout=120):
        try:
            self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise RuntimeError("probe did not finish")


# How much more than its usual second the wineserver spends in a second in which it writes
# the registry out (about 40 ms): the least that marks such a second.
SAVE_MS = 10.0


class Bench:
    def __init__(self, options):
        self.options = options
        self.prefix = os.environ["WINEPREFIX"]
        self.work = options.work
        os.makedirs(self.work, exist_ok=True)
        self.probe = os.path.join(options.bench_dir, "bench_probe.exe")
        self.box = os.path.join(options.bench_dir, "baseline_box.exe")
        self.window = os.path.join(options.bench_dir, "baseline_window.exe")
        self.window_button = os.path.join(options.bench_dir, "baseline_window_button.exe")
        self.program = options.program
        self.xserver = options.xvfb_pid
        self.wineserver = None
        self.desktop = None

    def side_pids(self):
        """The processes that work for every program of the prefix: found once the first
        program has run, as the desktop starts with it."""
        if not self.wineserver or not self.desktop:
            self.wineserver = find_wineserver(self.prefix)
            self.desktop = find_desktop(self.prefix)
            if not self.wineserver or not self.desktop:
                raise RuntimeError("no wineserver or Wine desktop of the prefix is running")
        return {"wineserver": self.wineserver, "X server": self.xserver, "desktop": self.desktop}

    # Start-up: process start to first box visible, measured by the probe itself.
    def startup(self):
        run = ProbeRun(self, "startup.log", "startup", str(self.options.runs),
                       windows_path(self.box), windows_path(self.program))
        times = {"baseline": [], "program": []}
        for line in run.lines(60):
            word, *rest = line.split()
            if word == "startup":
                times[rest[0]].append(float(rest[1]))
        run.finish()
        return times

    # Idle CPU over a window of seconds while a screen is shown, with memory as it stands.
    def idle(self, exe, state):
        settle, window = 1.0, float(self.options.idle_seconds)
        hold = int(settle + window + 2)
        before = set(processes())
        run = ProbeRun(self, f"idle-{os.path.basename(exe)}-{state}.log", "hold",
                       windows_path(exe), state, str(hold))
        run.wait_for("ready", 120)
        pid = find_program(self.prefix, os.path.basename(exe), before)
        if not pid:
            raise RuntimeError(f"cannot find the process of {exe}")
        pids = {"program": pid, **self.side_pids()}
        time.sleep(settle)
        # CPU in slices of a second: the wineserver writes the registry out every 30 s,
        # some 40 ms at once whatever runs, and a slice in which it does is left out of
        # the steady figure (scaled to the whole window from the other slices).
        samples = [{name: cpu_ns(p) for name, p in pids.items()}]
        woken = wakeups(pid)
        began = time.monotonic()
        for second in range(int(window)):
            time.sleep(max(0.0, began + second + 1 - time.monotonic()))
            samples.append({name: cpu_ns(p) for name, p in pids.items()})
        start, end = samples[0], samples[-1]
        woken_end = wakeups(pid)
        elapsed = time.monotonic() - began
        slices = [{name: (b[name] - a[name]) / 1e6 for name in pids}
                  for a, b in zip(samples, samples[1:])]
        usual = statistics.median(s["wineserver"] for s in slices)
        kept = [s for s in slices if s["wineserver"] <= usual + SAVE_MS]
        steady = sum(sum(s.values()) for s in kept) * len(slices) / len(kept)
        peak = memory_kib(pid, "VmHWM")
        mappings = resident_by_mapping(pid)
        run.wait_for("done", hold + 30)
        run.finish()
        parts = {name: (end[name] - start[name]) / 1e6 for name in pids}
        # Under Wine the program's main thread is the process's first thread.
        woke = {tid: woken_end[tid] - woken.get(tid, 0) for tid in woken_end}
        return {"parts_ms": parts, "total_ms": steady, "raw_ms": sum(parts.values()),
                "saves": len(slices) - len(kept), "seconds": elapsed,
                "peak_kib": peak, "mappings": mappings, "main_wakeups": woke.get(pid, 0),
                "all_wakeups": sum(woke.values())}

    # Show days played back to back: CPU and memory at each arrival on the greeting screen.
    def days(self, count):
        before = set(processes())
        run = ProbeRun(self, "days.log", "days", windows_path(self.program), str(count), "2")
        run.wait_for("started", 120)
        pid = None
        samples = {}
        for line in run.lines(60):
            word, *rest = line.split()
            if pid is None:
                pid = find_program(self.prefix, os.path.basename(self.program), before)
                if not pid:
                    raise RuntimeError("cannot find the program's process")
            if word == "day":
                pids = {"program": pid, **self.side_pids()}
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


# ---------------------------------------------------------------------------------------
# Size and imports of an executable.

def imports(path):
    import pefile  # Debian's python3-pefile

    pe = pefile.PE(path, fast_load=True)
    pe.parse_data_directories(directories=[
        pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_IMPORT"],
        pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_DELAY_IMPORT"],
    ])
    names = [e.dll.decode() for e in getattr(pe, "DIRECTORY_ENTRY_IMPORT", [])]
    names += [e.dll.decode() for e in getattr(pe, "DIRECTORY_ENTRY_DELAY_IMPORT", [])]
    return sorted(names, key=str.lower)


def windows_own(name):
    lower = name.lower()
    return lower in WINDOWS_OWN_DLLS or lower.startswith("api-ms-win-")


# ---------------------------------------------------------------------------------------
# The table.

def fmt(value, digits=1):
    if value is None:
        return "–"
    return f"{value:.{digits}f}"


def ratio(program, baseline):
    if program is None or baseline is None or baseline <= 0:
        return None
    return program / baseline


def met(flag):
    return "met" if flag else "**not met**"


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


class Report:
    def __init__(self):
        self.rows = []
        self.details = []

    def row(self, *cells):
        self.rows.append(tuple(cells))

    def failed(self, figure, error):
        self.rows.append((figure, "–", "–", "–", "–", f"**failed**: {error}"))

    def text(self, options):
        header = ("Figure", "Baseline", "Program", "Ratio", "Target", "Met")
        table = ["| " + " | ".join(header) + " |", "|" + "---|" * len(header)]
        table += ["| " + " | ".join(row) + " |" for row in self.rows]
        wine = subprocess.run(["wine", "--version"], capture_output=True, text=True).stdout.strip()
        lines = ["# Benchmarks", "",
                 f"Command: `{options.command}` ({time.strftime('%Y-%m-%d %H:%M')}, {wine}, "
                 "one Wine virtual desktop on a private Xvfb)", "", *table, "", *NOTES, "",
                 "Details:", ""]
        lines += [f"- {d}" for d in self.details]
        return "\n".join(lines) + "\n"


NOTES = [
    "Baselines: the least Win32 programs of bench/ built with the program's flags and "
    "manifest (visual styles, DPI awareness): one MessageBoxW for start-up; one plain idle "
    "window for CPU, memory, size and wake-ups; the same window with one push button, the "
    "pointer resting on it, for the screen with the pointer resting on its button (a hot "
    "button makes Wine track the pointer). Program and baseline rounds are interleaved in "
    "one run; a cell gives the median with the least and the greatest round in brackets. "
    "CPU counts the program, the wineserver, the X server and the Wine desktop process "
    "together, as /proc/PID/task/*/schedstat accounts it; memory is the program's resident "
    "set (VmHWM). The pointer rests on the bare desktop unless said otherwise. Idle CPU is "
    "counted in slices of a second: a second in which the wineserver writes the registry "
    "out (every 30 s, some 40 ms whatever runs; more than 10 ms above its usual second) is "
    "left out and the others scaled to the whole window; the raw totals are in the details.",
    "¹ The least-squares line through the CPU of every day played (from one arrival on the "
    "greeting screen to the next) against its day: its slope with the slope's standard "
    "error, its values at the first day (baseline column) and the last (program column) "
    "and their ratio; the target bounds the slope. A slow or quick day is spread around "
    "the line, a load on the machine that changes during the run tilts it a little, and a "
    "real growth shows as a slope far beyond both.",
    "² The least-squares slope of the program's resident memory over every day played, at "
    "each arrival on the greeting screen, with its standard error; the spread is the "
    "samples' standard deviation around that line (the resident set goes up and down by "
    "about a hundred KiB from day to day; a leak shows as the slope).",
    "³ How often the program's main thread went to sleep and was woken while the screen "
    "rested, from the scheduler's count (voluntary_ctxt_switches in /proc/PID/task/TID/"
    "status); a timer beat wakes it. Form2 and Form3 are measured in one round.",
]


def measure_size(bench, options, report):
    size_program = os.path.getsize(options.program)
    size_baseline = os.path.getsize(bench.window)
    report.row("Size of ponyara.exe (KiB)", fmt(size_baseline / 1024),
               fmt(size_program / 1024), fmt(size_program / size_baseline, 2), "≤ 72 KiB",
               met(size_program <= 72 * 1024))
    dlls_program = imports(options.program)
    foreign = [d for d in dlls_program if not windows_own(d)]
    report.row("DLL imports", " ".join(imports(bench.window)), " ".join(dlls_program), "–",
               "Windows' own only", met(not foreign) + (f" ({' '.join(foreign)})" if foreign else ""))


def spread(values, digits=1):
    """The median with the least and the greatest value: "12.3 (11.0–14.1)"."""
    if not values:
        return "–"
    return (f"{fmt(statistics.median(values), digits)} "
            f"({fmt(min(values), digits)}–{fmt(max(values), digits)})")


def measure_startup(bench, options, report):
    times = bench.startup()
    base = statistics.median(times["baseline"]) if times["baseline"] else None
    prog = statistics.median(times["program"]) if times["program"] else None
    r = ratio(prog, base)
    report.row(f"Start-up to first box (ms, median (least–most) of {len(times['program'])}, "
               "runs interleaved)", spread(times["baseline"]), spread(times["program"]),
               fmt(r, 2), "≤ 1.05×", met(r is not None and r <= 1.05))
    report.details.append("Start-up runs (ms), baseline: " + ", ".join(fmt(t) for t in times["baseline"]))
    report.details.append("Start-up runs (ms), program: " + ", ".join(fmt(t) for t in times["program"]))


# The resting cases, in the order of one round: each yardstick just before what it measures.
IDLE_CASES = [
    ("idle window", "window", "window"),
    ("Form1", "program", "form1"),
    ("Form4", "program", "form4"),
    ("window with one button, pointer resting on it", "window_button", "windowhover"),
    ("Form4, pointer resting on its yes button", "program", "form4hover"),
]
# Measured once each, for their wake-ups: the other screens a show rests on.
ONCE_CASES = [("Form2", "program", "form2"), ("Form3", "program", "form3")]


def measure_idle(bench, options, report):
    seconds = options.idle_seconds
    exes = {"window": bench.window, "window_button": bench.window_button,
            "program": options.program}
    # Rounds interleaved, program and yardstick in each: the wineserver's own wake-ups
    # (every 16 ms, whatever runs) and the other work of the machine make single rounds
    # noisy; the median round and the spread of all are kept.
    rounds = {name: [] for name, _, _ in IDLE_CASES + ONCE_CASES}
    for _ in range(options.idle_rounds):
        for name, exe, state in IDLE_CASES:
            rounds[name].append(bench.idle(exes[exe], state))
    for name, exe, state in ONCE_CASES:
        rounds[name].append(bench.idle(exes[exe], state))
    results = {}
    for name in rounds:
        ordered = sorted(rounds[name], key=lambda r: r["total_ms"])
        results[name] = result = ordered[len(ordered) // 2]
        parts = ", ".join(f"{k} {fmt(v, 2)}" for k, v in result["parts_ms"].items())
        every = ", ".join(f"{fmt(r['total_ms'])} (raw {fmt(r['raw_ms'])}, {r['saves']} s left out)"
                          for r in rounds[name])
        woke = ", ".join(f"{r['main_wakeups']}/{r['all_wakeups']}" for r in rounds[name])
        report.details.append(f"CPU ms in {fmt(result['seconds'], 2)} s, {name}, median round, raw: "
                              f"{parts} (all rounds: {every}); wake-ups main thread/all "
                              f"threads, all rounds: {woke}")
    totals = {name: [r["total_ms"] for r in rounds[name]] for name in rounds}
    main_woke = {name: [r["main_wakeups"] for r in rounds[name]] for name in rounds}
    label = f"(ms, median (least–most) of {options.idle_rounds}, rounds interleaved)"
    for name, yardstick in (("Form1", "idle window"), ("Form4", "idle window"),
                            ("Form4, pointer resting on its yes button",
                             "window with one button, pointer resting on it")):
        r = ratio(statistics.median(totals[name]), statistics.median(totals[yardstick]))
        report.row(f"Idle CPU in {seconds} s, {name}, against the {yardstick} {label}",
                   spread(totals[yardstick]), spread(totals[name]), fmt(r, 2), "≤ 1.1×",
                   met(r is not None and r <= 1.1))
    # The program's thread at rest wakes no more often than the plain window's: no beat of
    # any timer while nothing happens.
    floor = statistics.median(main_woke["idle window"])
    for name in ("Form1", "Form2", "Form3", "Form4"):
        woke = statistics.median(main_woke[name])
        report.row(f"Wake-ups of the main thread in {seconds} s at rest, {name} ³",
                   spread(main_woke["idle window"], 0), spread(main_woke[name], 0),
                   fmt(ratio(woke, floor), 2), "≤ the idle window's", met(woke <= floor))
    # Where the program's resident memory goes beyond the idle window's.
    base = results["idle window"]
    mine, theirs = results["Form1"]["mappings"], base["mappings"]
    extra = sorted(((mine.get(k, 0) - theirs.get(k, 0), k) for k in set(mine) | set(theirs)),
                   reverse=True)
    report.details.append(
        "Resident KiB above the idle window, Form1 shown, largest first: "
        + ", ".join(f"{k} {d:+d}" for d, k in extra[:10] if d > 0)
        + f" (total {sum(mine.values()) - sum(theirs.values()):+d})")
    return {"window": base, "button": results["window with one button, pointer resting on it"]}


def measure_days(bench, options, report, idle_base):
    samples = bench.days(options.days)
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


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--bench-dir", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--xvfb-pid", type=int, required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--runs", type=int, default=11)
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
