"""The first box on a slow phone: the page, the same box painted by a static page and a
blank page loaded in a fresh headless Chromium each round, on a 360 x 640 phone viewport
with the CPU throttled, rounds interleaved (blank, static, page, blank, ...). The static
page is the page's own document as it stands at its first box, its scripts removed
(static_box_page): what the browser itself takes to lay out and paint that box. The page's
time is split where its start-up hands over: the document received, its WebAssembly handed
to the browser to compile, the instance made, the first box added and the frame that paints
it.
"""
import statistics

import webpage as page

PHONE = {"width": 360, "height": 640, "deviceScaleFactor": 2, "mobile": True}
THROTTLE = 4

# Before any script of the page: the moments of its start-up on the page's clock (0 at
# navigation), from the calls it makes to the browser: its WebAssembly handed over at the
# first call to compile (or compile as it streams in) or instantiate it, the instance made
# when instantiate resolves.
START_UP_PROBE = f"""
(() => {{
  const at = window.startUp = {{}};
  const {{compile, compileStreaming, instantiate}} = WebAssembly;
  const asked = () => {{ at.compileAsked ??= performance.now(); }};
  WebAssembly.compile = function(...args) {{
    asked();
    return compile.apply(this, args);
  }};
  WebAssembly.compileStreaming = function(...args) {{
    asked();
    return compileStreaming.apply(this, args);
  }};
  WebAssembly.instantiate = function(...args) {{
    asked();
    return instantiate.apply(this, args).then(made => {{
      at.instanceMade = performance.now();
      return made;
    }});
  }};
  new MutationObserver((_, observer) => {{
    if (!document.querySelector('{page.OPEN_BOX}')) return;
    observer.disconnect();
    at.boxAdded = performance.now();
    // The frame's callbacks run before its style, layout and paint: the moment noted is
    // the first task after that frame, once the box is laid out and painted.
    requestAnimationFrame(() => {{
      const after = new MessageChannel();
      after.port1.onmessage = () => {{ at.boxPainted = performance.now(); }};
      after.port2.postMessage(null);
    }});
  }}).observe(document, {{subtree: true, childList: true, attributes: true}});
}})();
"""

NAVIGATION = """const [entry] = performance.getEntriesByType("navigation");"""
LOADED = NAVIGATION + "return entry && entry.loadEventEnd > 0 ? entry.loadEventEnd : null;"
RECEIVED = NAVIGATION + "return entry ? entry.responseEnd : null;"

STEPS = (("received", "the document received"),
         ("compileAsked", "its WebAssembly handed to the browser"),
         ("instanceMade", "the instance made (compiled)"),
         ("boxAdded", "the first box added"),
         ("boxPainted", "the frame that paints it"))


def phone_browser():
    driver = page.browser(width=PHONE["width"], height=PHONE["height"])
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", PHONE)
    driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": THROTTLE})
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": START_UP_PROBE})
    return driver


def blank_load(url):
    driver = phone_browser()
    try:
        driver.get(url)
        return page.wait_until(lambda: driver.execute_script(LOADED), 20, "the blank page")
    finally:
        driver.quit()


def first_box(url, wanted=("boxPainted",)):
    """The moments of the start-up at `url`, once each of `wanted` is there."""
    driver = phone_browser()
    try:
        driver.get(url)
        at = page.wait_until(lambda: (lambda s: s if all(w in s for w in wanted) else None)(
            driver.execute_script("return window.startUp")), 20, "the first box painted")
        at["received"] = driver.execute_script(RECEIVED)
        return at
    finally:
        driver.quit()


# The document at its first box without its scripts, from a browser that shows it.
STATIC_BOX = f"""
const copy = document.documentElement.cloneNode(true);
for (const script of copy.querySelectorAll("script")) script.remove();
return document.querySelector('{page.OPEN_BOX}') ? "<!doctype html>\\n" + copy.outerHTML : null;
"""


def static_box_page(driver, url):
    """The page at `url` as it stands once its first box is open, its scripts removed."""
    driver.get(url)
    return page.wait_until(lambda: driver.execute_script(STATIC_BOX), 20, "the first box")


def measure(blank_url, static_url, page_url, rounds):
    """{"blank": [ms], "static": [{step: ms}], "page": [{step: ms}]}, one of each a round,
    interleaved."""
    runs = {"blank": [], "static": [], "page": []}
    for _ in range(rounds):
        runs["blank"].append(blank_load(blank_url))
        runs["static"].append(first_box(static_url))
        # The page's every step, whichever comes first: the box may be painted before its
        # WebAssembly is handed over.
        runs["page"].append(first_box(page_url, [step for step, _ in STEPS[1:]]))
    return runs


def rows(runs, spread):
    """The table's rows for the phone (against the static same-box page, then against the
    blank page), and the split of the page's time below them."""
    blank = statistics.median(runs["blank"])
    painted = [r["boxPainted"] for r in runs["page"]]
    static = [r["boxPainted"] for r in runs["static"]]
    ratio = statistics.median(painted) / blank if blank else float("inf")
    # Each round's page against the static page loaded just before it: the machine's load,
    # which drifts over a run, weighs on both alike.
    static_ratio = statistics.median(p / s for p, s in zip(painted, static))
    conditions = (f"(360 × 640, CPU {THROTTLE}× slower, a fresh browser each round)")
    of = f"(ms, median (least–most) of {len(painted)}, rounds interleaved) ⁴"
    same_box = (f"First box painted on a phone {conditions}, against the same box painted by "
                f"a static page {of}", spread(static), spread(painted),
                f"{static_ratio:.2f}", "≤ 1.1×", static_ratio <= 1.1)
    figure = f"First box painted on a phone {conditions}, against a blank page's load {of}"
    split, before = [], 0.0
    for step, label in STEPS:
        median = statistics.median(r[step] for r in runs["page"])
        split.append(f"{label} {median:.0f} ms (+{median - before:.0f})")
        before = median
    return ([same_box,
             (figure, spread(runs["blank"]), spread(painted), f"{ratio:.2f}", "≤ 1.5×",
              ratio <= 1.5)],
            "⁴ Each round a fresh headless Chromium loads the blank page, then another the "
            "static same-box page, then another the page, with Chromium's phone emulation and "
            "CPU throttling; the page's and the static page's figure is the first task after "
            "the animation frame that lays out and paints the first box, the blank page's its "
            "load event, all from navigation. Against the static page, the ratio is the "
            "median of the rounds' own (the page against the static page loaded just before "
            "it). The static page is the page's own document at its first box (taken from an "
            "unthrottled browser) with its scripts removed. Where the page's time "
            "goes, medians from navigation: " + "; ".join(split) + ".")
