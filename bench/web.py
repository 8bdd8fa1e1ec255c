#!/usr/bin/env python3
"""The web page's figures: page load to the first box, from the server and from a file://
address, idle CPU of the browser and its renderer with the pointer parked (against a blank
page with no script and one that has sounded), the timers the page asks for while each
screen rests, the first box on a slow phone against a blank page's load (bench/phone.py),
and the gzipped size of the page, one file with everything inside. Prints a table and
appends it to --append.

    bench/web.py [--runs N] [--idle-seconds N] [--idle-rounds N] [--phone-rounds N]
                 [--append FILE] [--no-build]

Builds the page with the `web` preset first (unless --no-build), serves it on 127.0.0.1
from a folder of its own, and drives headless Chromium through chromedriver.
"""
import argparse
import gzip
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
sys.path.insert(0, os.path.join(ROOT, "harness"))

from selenium.webdriver.common.by import By  # noqa: E402

import phone  # noqa: E402
import webpage as page  # noqa: E402  (what the web suite knows of the page, shared)
from webserver import PAGE_FILES, Server  # noqa: E402

# The yardsticks: a page with no script at all, and one whose only script plays one short
# tone on each click through one context that sleeps between tones, as the show's boxes
# sound theirs.
BLANK = """<!doctype html>
<html lang="ja"><head><meta charset="utf-8"><title>blank</title>
<link rel="icon" href="data:,"></head>
<body></body></html>
"""
SOUNDED = """<!doctype html>
<html lang="ja"><head><meta charset="utf-8"><title>sounded</title>
<link rel="icon" href="data:,"></head>
<body><script>
let audio = null;
document.addEventListener("click", () => {
  audio = audio || new AudioContext();
  audio.resume();
  const tone = audio.createOscillator(), gain = audio.createGain(), at = audio.currentTime + 0.01;
  tone.type = "triangle";
  tone.frequency.value = 988;
  gain.gain.setValueAtTime(0, at);
  gain.gain.linearRampToValueAtTime(0.35, at + 0.005);
  gain.gain.exponentialRampToValueAtTime(0.0001, at + 0.3);
  tone.connect(gain).connect(audio.destination);
  tone.onended = () => audio.suspend();
  tone.start(at);
  tone.stop(at + 0.32);
});
</script></body></html>
"""

# Counts every timer a page asks for (each setTimeout and requestAnimationFrame, each
# setInterval and each time an interval fires) in window.timersAsked, before any script
# of the page runs.
TIMER_COUNT = """
(() => {
  let asked = 0;
  Object.defineProperty(window, "timersAsked", {get: () => asked});
  const count = name => {
    const original = window[name];
    window[name] = function(...args) { asked++; return original.apply(this, args); };
  };
  count("setTimeout");
  count("requestAnimationFrame");
  const interval = window.setInterval;
  window.setInterval = function(callback, ...rest) {
    asked++;
    const fire = typeof callback == "function" ? function(...a) { asked++; return callback.apply(this, a); } : callback;
    return interval.call(this, fire, ...rest);
  };
})();
"""

# How long after its last click a page is left before its idle CPU is counted: past the
# browser's own work after a navigation and a sound (the previous page's renderer going,
# its collection of the page's garbage, its tab's speaker), which comes in bursts of up to
# 130 ms from 2 to 10 s after, on a blank page as on the show.
IDLE_SETTLE_SECONDS = 12

# As many sounds as the opening plays once the first box is answered by a click.
SOUNDS = 4

# Notes when the first box is added to the page, on the page's clock (0 at navigation).
FIRST_BOX_PROBE = f"""
new MutationObserver((_, observer) => {{
  if (document.querySelector('{page.OPEN_BOX}')) {{
    window.firstBoxAt = performance.now();
    observer.disconnect();
  }}
}}).observe(document, {{subtree: true, childList: true, attributes: true}});
"""



def cpu_ms(pid):
    """The CPU time of the process's threads, from the scheduler's own nanosecond count:
    the tick-counted user and system times of /proc/PID/stat are too coarse for an idle
    page (10 ms steps in a total of tens of ms)."""
    total = 0
    try:
        tasks = os.listdir(f"/proc/{pid}/task")
    except (FileNotFoundError, ProcessLookupError):
        return 0.0
    for tid in tasks:
        try:
            with open(f"/proc/{pid}/task/{tid}/schedstat") as stat:
                total += int(stat.read().split()[0])
        except (FileNotFoundError, ProcessLookupError, IndexError, ValueError):
            pass
    return total / 1e6


def children():
    tree = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as stat:
                    parent = int(stat.read().rsplit(")", 1)[1].split()[1])
                tree.setdefault(parent, []).append(int(entry))
            except (FileNotFoundError, ProcessLookupError, IndexError):
                pass
    return tree


def browser_processes(driver_pid):
    """The browser process and its renderers, below chromedriver."""
    tree, found, todo = children(), [], [driver_pid]
    while todo:
        pid = todo.pop()
        todo.extend(tree.get(pid, []))
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as cmdline:
                # Chromium's helpers rewrite their arguments into one string.
                command = cmdline.read().replace(b"\0", b" ")
        except FileNotFoundError:
            continue
        if not command.startswith(b"/usr/lib/chromium/chromium"):
            continue
        if b"--type=" not in command or b"--type=renderer" in command:
            found.append(pid)
    return found


def park_pointer(driver):
    driver.execute_cdp_cmd("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": 3, "y": 3})


def open_show(driver, url, timeout=10):
    driver.get(url)
    for _ in range(5):
        ok = page.wait_until(lambda: driver.find_elements(By.CSS_SELECTOR, page.OPEN_BOX_OK),
                             timeout, "an opening box")[0]
        number = driver.execute_script(page.OPEN_BOX_NUMBER)
        ok.click()
        page.wait_until(lambda: not driver.find_elements(By.CSS_SELECTOR, page.box(number)),
                        timeout, "the box to go")
    page.wait_until(lambda: driver.execute_script(page.ANY_SCREEN_SHOWN), timeout, "Form1")


def timers_asked(driver):
    return driver.execute_script("return window.timersAsked")


def click_forward(driver, screen, then):
    driver.execute_script(
        f"document.querySelector('.window[data-name=\"{screen}\"] button[data-ctl]').click()")
    page.wait_until(lambda: driver.execute_script(
        "return [...document.querySelectorAll('.window')].filter(w => w.style.display != 'none')"
        ".map(w => w.dataset.name).join()") == then, 10, then)


def rest(driver, options):
    """Leaves the page alone, pointer parked, past the browser's answer to a sound (its
    tab shows a speaker while the page is audible and for about 2 s after, then fades it
    out, and drawing that costs the browser's main thread some 200 ms once, whatever the
    page does); then counts the CPU of the browser and its renderers and the timers the
    page asks for over the idle window. Every page is given the same wait."""
    park_pointer(driver)
    time.sleep(IDLE_SETTLE_SECONDS)
    processes = browser_processes(driver.service.process.pid)
    before, asked = {pid: cpu_ms(pid) for pid in processes}, timers_asked(driver)
    time.sleep(options.idle_seconds)
    after = {pid: cpu_ms(pid) for pid in processes}
    # A renderer that went meanwhile (an earlier page's) reads as nothing: left out.
    spent = sum(after[pid] - before[pid] for pid in processes if after[pid] >= before[pid])
    return spent, timers_asked(driver) - asked


def measure(options):
    site = tempfile.mkdtemp(prefix="ponyara-bench-web-")
    for name in PAGE_FILES:
        shutil.copy(os.path.join(page.SITE, name), site)
    for name, text in (("blank.html", BLANK), ("sounded.html", SOUNDED)):
        with open(os.path.join(site, name), "w") as out:
            out.write(text)
    server = Server(site, files=PAGE_FILES + ("blank.html", "sounded.html", "static-box.html"))
    driver = page.browser()
    try:
        for script in (FIRST_BOX_PROBE, TIMER_COUNT):
            driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": script})
        first_box = {}
        for where, url in (("server", server.url), ("file", f"file://{site}/index.html")):
            first_box[where] = []
            for _ in range(options.runs):
                driver.get(url)
                first_box[where].append(page.wait_until(
                    lambda: driver.execute_script("return window.firstBoxAt"), 10,
                    "the first box"))

        # Rounds interleaved: each yardstick, then the show.
        idle = {"blank": [], "sounded": [], "Form1": []}
        timers = {name: [] for name in ("blank", "sounded", "Form1", "Form2", "Form3", "Form4")}
        for round_number in range(options.idle_rounds):
            for name in idle:
                if name == "blank":
                    driver.get(server.url + "blank.html")
                elif name == "sounded":
                    driver.get(server.url + "sounded.html")
                    for _ in range(SOUNDS):
                        for kind in ("mousePressed", "mouseReleased"):
                            driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
                                "type": kind, "x": 20, "y": 20, "button": "left",
                                "clickCount": 1})
                        time.sleep(0.3)
                else:
                    open_show(driver, server.url)
                cpu, asked = rest(driver, options)
                idle[name].append(cpu)
                timers[name].append(asked)
            if round_number == 0:
                # The other screens the show rests on, once: the timers they ask for.
                for screen, then in (("Form1", "Form2"), ("Form2", "Form3"), ("Form3", "Form4")):
                    click_forward(driver, screen, then)
                    timers[then].append(rest(driver, options)[1])
        # The phone's yardstick: the page as it stands at its first box, without scripts.
        with open(os.path.join(site, "static-box.html"), "w", encoding="utf-8") as out:
            out.write(phone.static_box_page(driver, server.url))
        driver.quit()
        driver = None
        on_phone = phone.measure(server.url + "blank.html", server.url + "static-box.html",
                                 server.url, options.phone_rounds)
    finally:
        if driver:
            driver.quit()
        server.close()
        shutil.rmtree(site, ignore_errors=True)

    with open(os.path.join(page.SITE, "index.html"), "rb") as html:
        size = len(gzip.compress(html.read(), 9))
    return ({where: statistics.median(times) for where, times in first_box.items()}, idle,
            timers, size, on_phone)


def spread(values):
    return f"{statistics.median(values):.1f} ({min(values):.1f}–{max(values):.1f})"


def table(first_box_ms, idle, timers, size, on_phone, options):
    blank, show = statistics.median(idle["blank"]), statistics.median(idle["Form1"])
    sounded = statistics.median(idle["sounded"])
    ratio = show / blank if blank else float("inf")
    sounded_ratio = show / sounded if sounded else float("inf")
    of = f"median (least–most) of {options.idle_rounds}, rounds interleaved"
    rows = [
        (f"Page load to the first box, {label} (ms, median of {options.runs})", "–",
         f"{first_box_ms[where]:.1f}", "–", "≤ 200 ms", first_box_ms[where] <= 200)
        for where, label in (("server", "from the server"), ("file", "from a file:// address"))
    ] + [
        (f"Idle CPU in {options.idle_seconds} s, browser + renderer, Form1, pointer parked, "
         f"against the blank page ¹ (ms, {of})", spread(idle["blank"]), spread(idle["Form1"]),
         f"{ratio:.2f}", "≤ 1.1×", ratio <= 1.1),
        (f"Idle CPU in {options.idle_seconds} s, the same against a blank page that has "
         f"sounded {SOUNDS} times ² (ms, {of})", spread(idle["sounded"]),
         spread(idle["Form1"]), f"{sounded_ratio:.2f}", "for reference", True),
    ] + [
        (f"Timers asked for in {options.idle_seconds} s at rest, {screen} ³", 
         f"{max(timers['blank'] + timers['sounded'])}", f"{max(timers[screen])}", "–", "0",
         max(timers[screen]) == 0)
        for screen in ("Form1", "Form2", "Form3", "Form4")
    ] + [
        ("index.html, the whole page, gzipped at level 9 (bytes)", "–", f"{size:,}", "–",
         "≤ 32,000 bytes", size <= 32_000),
    ]
    phone_rows, phone_note = phone.rows(on_phone, spread)
    rows[2:2] = phone_rows
    lines = ["## The web page (headless Chromium)", "",
             "| Figure | Blank page ¹ | Page | Ratio | Target | Met |",
             "|---|---|---|---|---|---|"]
    for figure, base, value, ratio_text, target, met in rows:
        lines.append(f"| {figure} | {base} | {value} | {ratio_text} | {target} | "
                     f"{'met' if met else '**not met**'} |")
    lines += ["", "¹ A page with no script at all, served and measured the same way. CPU is "
              "the scheduler's time of the browser process and its renderers "
              "(/proc/PID/task/*/schedstat), with the pointer parked in a corner away from "
              f"the windows, counted from {IDLE_SETTLE_SECONDS} s after the last click (past "
              "the browser's own work after a navigation and a sound). A cell gives the "
              "median with the least and the greatest round in brackets.",
              f"² A page whose only script plays one tone on each click, after {SOUNDS} "
              "clicks, through one Web Audio context that sleeps between tones, as the "
              "opening's boxes sound theirs: what sounding alone costs the browser once the "
              "page is idle.",
              "³ Every setTimeout, setInterval and requestAnimationFrame the page calls and "
              "every time an interval fires, counted by a script the bench puts before the "
              "page's own; the most of any round (Form2 to Form3 in one round). Baseline "
              "column: the most of the two blank pages.", phone_note, ""]
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=11)
    parser.add_argument("--idle-seconds", type=int, default=10)
    parser.add_argument("--idle-rounds", type=int, default=5)
    parser.add_argument("--phone-rounds", type=int, default=21)
    parser.add_argument("--append", help="a file to append the table to")
    parser.add_argument("--no-build", action="store_true")
    options = parser.parse_args()
    if not options.no_build:
        log = os.path.join(ROOT, "build", "bench-web-build.log")
        os.makedirs(os.path.dirname(log), exist_ok=True)
        with open(log, "w") as out:
            for step in (["cmake", "--preset", "web"], ["cmake", "--build", "--preset", "web"]):
                if subprocess.call(step, cwd=ROOT, stdout=out, stderr=subprocess.STDOUT):
                    sys.exit(f"bench/web.py: the build failed (log in {log})")
    text = table(*measure(options), options)
    print(text)
    if options.append:
        with open(options.append, "a") as out:
            out.write("\n" + text)


if __name__ == "__main__":
    main()
