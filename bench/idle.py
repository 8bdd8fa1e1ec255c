"""Idle CPU, wake-ups and memory while a screen rests, against the yardstick windows."""

import os
import statistics
import time

from probe_run import ProbeRun
from report import fmt, met, ratio, spread
from wine_processes import (cpu_ns, find_program, memory_kib, processes,
                            resident_by_mapping, wakeups, windows_path)

# How much more than its usual second the wineserver spends in a second in which it writes
# the registry out (about 40 ms): the least that marks such a second.
SAVE_MS = 10.0


def idle_round(bench, exe, state):
    settle, window = 1.0, float(bench.options.idle_seconds)
    hold = int(settle + window + 2)
    before = set(processes())
    run = ProbeRun(bench, f"idle-{os.path.basename(exe)}-{state}.log", "hold",
                   windows_path(exe), state, str(hold))
    run.wait_for("ready", 120)
    pid = find_program(bench.prefix, os.path.basename(exe), before)
    if not pid:
        raise RuntimeError(f"cannot find the process of {exe}")
    pids = {"program": pid, **bench.side_pids()}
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
            rounds[name].append(idle_round(bench, exes[exe], state))
    for name, exe, state in ONCE_CASES:
        rounds[name].append(idle_round(bench, exes[exe], state))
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
