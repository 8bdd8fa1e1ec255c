"""The table of the Windows program's figures: its rows, cells and notes."""

import statistics
import subprocess
import time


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


def spread(values, digits=1):
    """The median with the least and the greatest value: "12.3 (11.0–14.1)"."""
    if not values:
        return "–"
    return (f"{fmt(statistics.median(values), digits)} "
            f"({fmt(min(values), digits)}–{fmt(max(values), digits)})")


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
    "⁴ The probe's clock from just before it starts the process to the first box shown, "
    "baseline and program started in turn; under Wine a start takes one of two times some "
    "70 ms apart, whichever program it is, so single runs tell little. The interval of the "
    "median ratio is distribution-free (the order statistics that hold the median with 95 % "
    "confidence): the target is met when the whole interval is within it, not met when the "
    "whole interval is beyond it.",
]
