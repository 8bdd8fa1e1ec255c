#!/usr/bin/env python3
"""The web page's figures: page load to the first box, from the server and from a file://
address, idle CPU of the browser and its renderer with the pointer parked (against a blank
page with one idle interval timer), and the gzipped size of the page, one file with
everything inside. Prints a table and appends it to --append.

    bench/web.py [--runs N] [--idle-seconds N] [--idle-rounds N] [--append FILE] [--no-build]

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

import webpage as page  # noqa: E402  (what the web suite knows of the page, shared)
from webserver import PAGE_FILES, Server  # noqa: E402

# The yardstick: a page that does nothing but wake at the show's idle pace.
BLANK = """<!doctype html>
<html lang="ja"><head><meta charset="utf-8"><title>blank</title>
<link rel="icon" href="data:,"></head>
<body><script>setInterval(() => {}, 250);
// Opened as blank.html#sound, each click plays one short tone through one context that
// sleeps between tones, as the show's boxes sound theirs.
let audio = null;
if (location.hash == "#sound") document.addEventListener("click", () => {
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

# How long after its last click a page is left before its idle CPU is counted.
IDLE_SETTLE_SECONDS = 6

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


def measure(options):
    site = tempfile.mkdtemp(prefix="ponyara-bench-web-")
    for name in PAGE_FILES:
        shutil.copy(os.path.join(page.SITE, name), site)
    with open(os.path.join(site, "blank.html"), "w") as blank:
        blank.write(BLANK)
    server = Server(site, files=PAGE_FILES + ("blank.html",))
    driver = page.browser()
    try:
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                               {"source": FIRST_BOX_PROBE})
        first_box = {}
        for where, url in (("server", server.url), ("file", f"file://{site}/index.html")):
            first_box[where] = []
            for _ in range(options.runs):
                driver.get(url)
                first_box[where].append(page.wait_until(
                    lambda: driver.execute_script("return window.firstBoxAt"), 10,
                    "the first box"))

        processes = browser_processes(driver.service.process.pid)
        idle = {"blank": [], "sounded": [], "show": []}
        for _ in range(options.idle_rounds):
            for name in idle:
                if name == "blank":
                    driver.get(server.url + "blank.html")
                elif name == "sounded":
                    driver.get(server.url + "blank.html#sound")
                    for _ in range(SOUNDS):
                        for kind in ("mousePressed", "mouseReleased"):
                            driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
                                "type": kind, "x": 20, "y": 20, "button": "left",
                                "clickCount": 1})
                        time.sleep(0.3)
                else:
                    open_show(driver, server.url)
                park_pointer(driver)
                # Past the quick pace that follows the last click, and past the browser's
                # own answer to a sound: its tab shows a speaker while the page is audible
                # and for about 2 s after, then fades it out, and drawing that costs the
                # browser's main thread some 200 ms once, whatever the page does. Every
                # page is given the same wait, so the figures compare the pages themselves.
                time.sleep(IDLE_SETTLE_SECONDS)
                processes = browser_processes(driver.service.process.pid)
                before = sum(cpu_ms(pid) for pid in processes)
                time.sleep(options.idle_seconds)
                idle[name].append(sum(cpu_ms(pid) for pid in processes) - before)
    finally:
        driver.quit()
        server.close()
        shutil.rmtree(site, ignore_errors=True)

    with open(os.path.join(page.SITE, "index.html"), "rb") as html:
        size = len(gzip.compress(html.read(), 9))
    return {where: statistics.median(times) for where, times in first_box.items()}, idle, size


def table(first_box_ms, idle, size, options):
    blank, show = statistics.median(idle["blank"]), statistics.median(idle["show"])
    sounded = statistics.median(idle["sounded"])
    ratio = show / blank if blank else float("inf")
    sounded_ratio = show / sounded if sounded else float("inf")
    kib = size / 1024
    rows = [
        (f"Page load to the first box, {label} (ms, median of {options.runs})", "–",
         f"{first_box_ms[where]:.1f}", "–", "≤ 200 ms", first_box_ms[where] <= 200)
        for where, label in (("server", "from the server"), ("file", "from a file:// address"))
    ] + [
        (f"Idle CPU in {options.idle_seconds} s, browser + renderer, Form1, pointer parked "
         f"(ms, median of {options.idle_rounds})", f"{blank:.1f}", f"{show:.1f}",
         f"{ratio:.2f}", "≤ 1.2×", ratio <= 1.2),
        (f"Idle CPU in {options.idle_seconds} s, the same against a blank page that has "
         f"sounded {SOUNDS} times ² (ms, median of {options.idle_rounds})", f"{sounded:.1f}",
         f"{show:.1f}", f"{sounded_ratio:.2f}", "≤ 1.2×", sounded_ratio <= 1.2),
        ("index.html, the whole page, gzipped (KiB)", "–", f"{kib:.1f}", "–", "≤ 60 KB",
         size <= 60_000),
    ]
    lines = ["## The web page (headless Chromium)", "",
             "| Figure | Blank page ¹ | Page | Ratio | Target | Met |",
             "|---|---|---|---|---|---|"]
    for figure, base, value, ratio_text, target, met in rows:
        lines.append(f"| {figure} | {base} | {value} | {ratio_text} | {target} | "
                     f"{'met' if met else '**not met**'} |")
    lines += ["", "¹ A page whose only script is one interval timer of 250 ms (the show's idle "
              "pace), served and measured the same way. CPU is the scheduler's time of the "
              "browser process and its renderers (/proc/PID/task/*/schedstat), with the pointer parked in a "
              "corner away from the windows, counted from "
              f"{IDLE_SETTLE_SECONDS} s after the last click (past the browser's speaker "
              "on the tab of a page that has sounded).",
              f"² The blank page after {SOUNDS} clicks, each playing the time signal's tone "
              "through one Web Audio context that sleeps between tones, as the opening's boxes "
              "sound theirs: what sounding alone costs the browser once the page is idle.", ""]
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=11)
    parser.add_argument("--idle-seconds", type=int, default=10)
    parser.add_argument("--idle-rounds", type=int, default=3)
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
