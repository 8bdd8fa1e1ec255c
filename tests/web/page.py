"""The show's page in a browser, served from build/web by the project's server
(harness/webserver.py) or opened from disk.

Helpers for the web suite: the browsers and the user's moves on the page (boxes, screens,
keys), over what the suite shares with the web bench (harness/webpage.py). A case is
written once against a small interface that each engine gives, and runs in Chromium (chromedriver), WebKit
(WebKitGTK's MiniBrowser through WebKitWebDriver, on an Xvfb of its own) and Firefox
(firefox-esr over WebDriver BiDi, by puppeteer-core in tests/web/firefox/).
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from selenium import webdriver
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.remote.webdriver import WebDriver as RemoteWebDriver
from selenium.webdriver.webkitgtk.service import Service as WebKitService

from pace import ClickPace

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "harness"))
# What the suite shares with the web bench: the page's selectors and state, the server.
import webpage  # noqa: E402
from webpage import SITE, browser, wait_until  # noqa: E402,F401
from webserver import Server  # noqa: E402,F401
import webserver  # noqa: E402

# The suite's own page with a tick that opens a box during a box (tests/web/probe/).
PROBE = os.path.join(ROOT, "build", "web-cmake", "probe")
# The paths of the page's own files, as the server is asked for them.
PAGE_FILES = {"/" + name for name in webserver.PAGE_FILES}
FIREFOX_DRIVER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "firefox")
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"

# Whether the program waits for the page's next event with every event handled, or has
# ended (the line that plays the show again is up): asked after a turn of the page's
# event loop, so that whatever was queued before the question has run.
SETTLED = """return new Promise(answer => setTimeout(() => answer(
    document.documentElement.hasAttribute('data-waiting') ||
    !!document.getElementById('again')), 0));"""

# Keys by their DOM names, as the cases press them; a chord joins its keys with "+".
ENTER, SPACE, ESC, TAB, SHIFT_TAB = "Enter", " ", "Escape", "Tab", "Shift+Tab"
COPY, SELECT_ALL = "Control+c", "Control+a"


class SeleniumEngine:
    """What a case does on the page, through a Selenium driver."""

    SELENIUM_KEYS = {ENTER: Keys.ENTER, SPACE: Keys.SPACE, ESC: Keys.ESCAPE, TAB: Keys.TAB,
                     "Shift": Keys.SHIFT, "Control": Keys.CONTROL}

    def __init__(self, driver):
        self.driver = driver
        self.pace = ClickPace()

    def open(self, url):
        self.driver.get(url)

    def run(self, body, *args):
        """Runs a function body (with `return`) in the page; gives its value."""
        return self.driver.execute_script(body, *args)

    execute_script = run  # as a Selenium driver names it, for the helpers of moves.py

    def click(self, selector, index=0):
        self.pace.click(self, selector, index,
                        self.driver.find_elements(By.CSS_SELECTOR, selector)[index].click)

    def click_twice(self, selector, index, between, across):
        """A person's double click on an element, `between` seconds from the first release
        to the second press, at `across` of its width from its left edge."""
        element = self.driver.find_elements(By.CSS_SELECTOR, selector)[index]
        width = self.run("return document.querySelectorAll(arguments[0])[arguments[1]]"
                         ".getBoundingClientRect().width", selector, index)
        offset = round((across - 0.5) * (width - 2))
        actions = ActionChains(self.driver).move_to_element_with_offset(element, offset, 0) \
            .click().pause(between).click()
        self.pace.click(self, selector, index, actions.perform)

    def press(self, *keys):
        chain = ActionChains(self.driver)
        for key in keys:
            *held, last = key.split("+") if len(key) > 1 else [key]
            for modifier in held:
                chain.key_down(self.SELENIUM_KEYS[modifier])
            chain.send_keys(self.SELENIUM_KEYS.get(last, last))
            for modifier in reversed(held):
                chain.key_up(self.SELENIUM_KEYS[modifier])
        chain.perform()

    def console_errors(self):
        """The page's console errors, or None where the engine does not tell them."""
        return None

    def resize(self, width, height):
        """The browser's window made width x height, unzoomed."""
        self.driver.set_window_size(width, height)

    def zoom(self, ratio):
        """The page zoomed in by `ratio`; False where the engine cannot."""
        return False

    def drag(self, screen, dx, dy):
        """A mouse drag of a screen by its caption bar (moves.drag)."""
        import moves
        moves.drag(self.driver, screen, dx, dy)

    def quit(self):
        self.driver.quit()


class Chromium(SeleniumEngine):
    def __init__(self, scale=1.0, width=1024, height=768):
        super().__init__(browser(scale, width, height))

    def console_errors(self):
        return [entry["message"] for entry in self.driver.get_log("browser")
                if entry["level"] == "SEVERE"]

    def resize(self, width, height):
        self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        super().resize(width, height)

    def zoom(self, ratio):
        """As a zoom does: a viewport `ratio` times smaller at a pixel ratio `ratio` times
        larger."""
        width, height, scale = self.run("return [innerWidth, innerHeight, devicePixelRatio]")
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": int(width / ratio), "height": int(height / ratio),
            "deviceScaleFactor": scale * ratio, "mobile": False})
        return True


class WebKit(SeleniumEngine):
    """WebKitGTK's MiniBrowser, on an X display of its own; with `scripts` false, the
    page's scripts do not run."""

    def __init__(self, scale=1.0, width=1024, height=768, scripts=True):
        read, write = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{width + 64}x{height + 128}x24",
             "-nolisten", "tcp"], pass_fds=(write,), stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as pipe:
            display = ":" + pipe.readline().strip()
        environment = dict(os.environ, DISPLAY=display)
        self.service = WebKitService("/usr/bin/WebKitWebDriver", env=environment,
                                     log_path=os.devnull)
        self.service.start()
        options = webdriver.WebKitGTKOptions()
        options.binary_location = MINIBROWSER
        options.add_argument("--automation")
        if not scripts:
            options.add_argument("--enable-javascript=false")
        try:
            driver = RemoteWebDriver(command_executor=self.service.service_url, options=options)
            driver.set_window_rect(0, 0, width, height)
        except Exception:
            self.service.stop()
            self.xvfb.kill()
            raise
        super().__init__(driver)

    def quit(self):
        try:
            super().quit()
        finally:
            self.service.stop()
            self.xvfb.terminate()
            self.xvfb.wait()


class Firefox:
    """firefox-esr driven over WebDriver BiDi by tests/web/firefox/bridge.js, one JSON line
    a request and one an answer."""


    def __init__(self, scale=1.0, width=1024, height=768):
        if not os.path.isdir(os.path.join(FIREFOX_DRIVER, "node_modules", "puppeteer-core")):
            raise unittest.SkipTest("puppeteer-core is not installed (npm ci in tests/web/firefox)")
        self.profile = tempfile.mkdtemp(prefix="ponyara-firefox-")
        self.process = subprocess.Popen(
            ["node", "bridge.js", str(width), str(height)], cwd=FIREFOX_DRIVER,
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
            env=dict(os.environ, PUPPETEER_SKIP_DOWNLOAD="1", HOME=self.profile))
        self.pace = ClickPace()
        self.answer()

    def answer(self):
        line = self.process.stdout.readline()
        if not line:
            raise AssertionError("the Firefox bridge stopped")
        reply = json.loads(line)
        if "error" in reply:
            raise AssertionError(reply["error"])
        return reply["value"]

    def call(self, op, *args):
        self.process.stdin.write(json.dumps({"op": op, "args": list(args)}) + "\n")
        self.process.stdin.flush()
        return self.answer()

    def open(self, url):
        self.call("open", url)

    def run(self, body, *args):
        return self.call("run", body, list(args))

    def click(self, selector, index=0):
        self.pace.click(self, selector, index, lambda: self.call("click", selector, index))

    def click_twice(self, selector, index, between, across):
        self.pace.click(self, selector, index,
                        lambda: self.call("clickTwice", selector, index, between, across))

    def press(self, *keys):
        self.call("press", list(keys))

    def console_errors(self):
        return self.call("errors")

    def resize(self, width, height):
        self.call("viewport", width, height, 1)

    def zoom(self, ratio):
        width, height, scale = self.run("return [innerWidth, innerHeight, devicePixelRatio]")
        self.call("viewport", int(width / ratio), int(height / ratio), scale * ratio)
        return True

    def drag(self, screen, dx, dy):
        """As moves.drag over WebDriver: the pointer stops at the page's edges."""
        import moves
        x, y = moves.visible_caption_point(self, screen)
        width, height = moves.viewport(self)
        self.call("drag", x, y, min(max(x + dx, 0), width - 1) - x,
                  min(max(y + dy, 0), height - 1) - y, 4)

    def execute_script(self, body, *args):
        """As a Selenium driver runs a script, for the helpers of moves.py."""
        return self.run(body, *args)

    def quit(self):
        try:
            self.process.stdin.close()
            self.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.process.kill()
        finally:
            self.process.stdout.close()
            shutil.rmtree(self.profile, ignore_errors=True)


ENGINES = {"chromium": Chromium, "webkit": WebKit, "firefox": Firefox}


class PageTest(unittest.TestCase):
    """One server and one browser for the tests of a class; a fresh page for each test.
    The cases speak to the page through self.page (any engine); self.driver is Chromium's
    Selenium driver, for the cases that need more of it."""

    scale = 1.0
    site = SITE
    engine = "chromium"
    from_disk = False  # opened as a file:// address rather than from the server
    page_file = "index.html"
    # Every file of the site the server gives out (a case's copies of the page): page_file
    # alone unless a case names more.
    served_files = ()

    @classmethod
    def setUpClass(cls):
        if not os.path.exists(os.path.join(cls.site, cls.page_file)):
            raise unittest.SkipTest(f"no page built in {cls.site} (cmake --preset web)")
        cls.server = Server(cls.site, files=cls.served_files or (cls.page_file,))
        try:
            cls.page = ENGINES[cls.engine](cls.scale)
        except BaseException:
            cls.server.close()
            raise
        cls.driver = getattr(cls.page, "driver", None)
        cls.url = ("file://" + os.path.join(cls.site, cls.page_file) if cls.from_disk
                   else cls.server.url + cls.page_file)

    @classmethod
    def tearDownClass(cls):
        cls.page.quit()
        cls.server.close()

    def setUp(self):
        self.server.requests.clear()
        self.page.open(self.url)
        self.wait_for(lambda s: s["box"], "the first box")

    def state(self):
        return self.page.run(webpage.STATE)

    def wait_for(self, condition, what, timeout=5.0):
        return wait_until(lambda: (lambda s: s if condition(s) else None)(self.state()),
                          timeout, what)

    def ok(self):
        """Answers the open box with a click on its OK button, and waits for it to go."""
        number = self.page.run(webpage.OPEN_BOX_NUMBER)
        self.page.click(webpage.box(number) + " .ok")
        wait_until(lambda: not self.page.run("return document.querySelector(arguments[0])",
                                             webpage.box(number)),
                   what="the box to close")

    def answer_opening(self):
        for _ in range(5):
            self.wait_for(lambda s: s["box"], "an opening box")
            self.ok()
        return self.wait_for(lambda s: s["screens"] == ["Form1"], "Form1")

    @staticmethod
    def buttons(screen):
        return webpage.buttons(screen)

    def button(self, screen, index=0):
        """The button as a Selenium element (Chromium's and WebKit's cases)."""
        return self.driver.find_elements(By.CSS_SELECTOR, self.buttons(screen))[index]

    def click_through(self, screen, index=0, then=None):
        self.page.click(self.buttons(screen), index)
        if then:
            return self.wait_for(lambda s: s["screens"] == [then], then)
        return self.state()

    def press(self, *keys):
        self.page.press(*keys)
        return self.settle()

    def text(self, selector):
        return self.page.run("return document.querySelector(arguments[0]).innerText", selector)

    def focused_button(self):
        """The screen and label of the button that has the focus, if one has."""
        return self.page.run(
            "const b = document.activeElement; return b.matches('button.command') ? "
            "[b.closest('.window').dataset.name, b.textContent] : null")

    def walk_to_question(self):
        self.click_through("Form1", then="Form2")
        self.click_through("Form2", then="Form3")
        return self.click_through("Form3", then="Form4")

    def settle(self, seconds=None):
        """The page's state once the program has handled every event the page had for it
        and waits for the next (the page marks that); after `seconds` at least, for a case
        whose behaviour takes time."""
        if seconds:
            time.sleep(seconds)
        wait_until(lambda: self.page.run(SETTLED), what="the program to handle its events")
        return self.state()
