"""The first box on a slow phone: the page and a blank page loaded in a fresh headless
Chromium each round, on a 360 x 640 phone viewport with the CPU throttled, rounds
interleaved (blank, page, blank, page, ...). The page's time is split where its start-up
hands over: the document received, its WebAssembly handed to the browser to compile, the
instance made, the first box added and the frame that paints it.
"""
import statistics

import webpage as page

PHONE = {"width": 360, "height": 640, "deviceScaleFactor": 2, "mobile": True}
THROTTLE = 4

# Before any script of the page: the moments of its start-up on the page's clock (0 at
# navigation), from the calls it makes to the browser: its WebAssembly handed over at the
# first call to compile or instantiate it, the instance made when instantiate resolves.
START_UP_PROBE = f"""
(() => {{
  const at = window.startUp = {{}};
  const {{compile, instantiate}} = WebAssembly;
  const asked = () => {{ at.compileAsked ??= performance.now(); }};
  WebAssembly.compile = function(...args) {{
    asked();
    return compile.apply(this, args);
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
    requestAnimationFrame(() => {{ at.boxPainted = performance.now(); }});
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


def first_box(url):
    driver = phone_browser()
    try:
        driver.get(url)
        at = page.wait_until(lambda: (lambda s: s if "boxPainted" in s else None)(
            driver.execute_script("return window.startUp")), 20, "the first box painted")
        at["received"] = driver.execute_script(RECEIVED)
        return at
    finally:
        driver.quit()


def measure(blank_url, page_url, rounds):
    """{"blank": [ms], "page": [{step: ms}]}, one of each a round, interleaved."""
    runs = {"blank": [], "page": []}
    for _ in range(rounds):
        runs["blank"].append(blank_load(blank_url))
        runs["page"].append(first_box(page_url))
    return runs


def rows(runs, spread):
    """The table's row for the phone, and the split of the page's time below it."""
    blank = statistics.median(runs["blank"])
    painted = [r["boxPainted"] for r in runs["page"]]
    ratio = statistics.median(painted) / blank if blank else float("inf")
    figure = (f"First box painted on a phone (360 × 640, CPU {THROTTLE}× slower, a fresh "
              f"browser each round), against a blank page's load (ms, median (least–most) "
              f"of {len(painted)}, rounds interleaved) ⁴")
    split, before = [], 0.0
    for step, label in STEPS:
        median = statistics.median(r[step] for r in runs["page"])
        split.append(f"{label} {median:.0f} ms (+{median - before:.0f})")
        before = median
    return ((figure, spread(runs["blank"]), spread(painted), f"{ratio:.2f}", "≤ 1.5×",
             ratio <= 1.5),
            "⁴ Each round a fresh headless Chromium loads the blank page, then another the "
            "page, with Chromium's phone emulation and CPU throttling; the page's figure is "
            "the animation frame after its first box is in the page, the blank page's its "
            "load event, both from navigation. Where the page's time goes, medians from "
            "navigation: " + "; ".join(split) + ".")
