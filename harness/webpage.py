"""The page as the web suite (tests/web/) and the web bench (bench/web.py) see it: where it
is built, the selectors of its elements, the script that reads what it shows in one go, and
headless Chromium to open it in. Each class, data- attribute and id named here is one of
the page's contract (toolkit/web/PageContract.md)."""
import os
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SITE = os.environ.get("PONYARA_WEB_DIR", os.path.join(ROOT, "build", "web"))

# The elements, as CSS selectors.
OPEN_BOX = "dialog[open]"
OPEN_BOX_OK = "dialog[open] .ok"
SHOWN_SCREENS = "[...document.querySelectorAll('.window')].filter(w => w.style.display != 'none')"


def window(screen):
    """The frame of the screen named `screen` (Form1 to Form5)."""
    return f'.window[data-name="{screen}"]'


def caption_bar(screen):
    return window(screen) + " > header"


def buttons(screen):
    """The command buttons of `screen`, in layout order."""
    return window(screen) + " button.command"


def box(number):
    """The box the program numbered `number` (its data-box)."""
    return f'dialog[data-box="{number}"]'


# What the page shows, read in one go: the screens shown (by name) and their captions, the
# innermost open box, the page's title, the line that plays the show again.
STATE = f"""
const shown = {SHOWN_SCREENS};
const box = [...document.querySelectorAll('{OPEN_BOX}')].pop();
const again = document.getElementById('again');
return {{
  screens: shown.map(w => w.dataset.name),
  captions: shown.map(w => (w.querySelector('.title') || {{}}).textContent),
  box: box ? {{title: box.querySelector('.title').textContent,
              text: box.querySelector('.text').innerText,
              icons: [...box.querySelectorAll('[data-icon]')].map(i => i.dataset.icon),
              focused: document.activeElement == box.querySelector('.ok')}} : null,
  pageTitle: document.title,
  again: again ? again.innerText : null,
  bodyChildren: document.body ? document.body.children.length : 0,  // none while a page loads
}};
"""

# The number (data-box) of the innermost open box.
OPEN_BOX_NUMBER = f"return [...document.querySelectorAll('{OPEN_BOX}')].pop().dataset.box"

# Whether any screen is shown.
ANY_SCREEN_SHOWN = f"return {SHOWN_SCREENS}.length > 0"


def wait_until(condition, timeout=5.0, what="the page"):
    """The first true value of condition(), tried every 10 ms; fails after `timeout` s."""
    end = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > end:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(0.01)


def browser(scale=1.0, width=1024, height=768):
    """Headless Chromium through chromedriver."""
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ("--headless", "--disable-gpu", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", f"--window-size={width},{height}",
                 f"--force-device-scale-factor={scale}"):
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
