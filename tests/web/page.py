"""The show's page in headless Chromium, served from build/web by a server of our own.

Helpers for the web suite: a local server that records every request, a browser at a
chosen device pixel ratio, and the user's moves on the page (boxes, screens, keys).
"""
import functools
import http.server
import os
import threading
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SITE = os.environ.get("PONYARA_WEB_DIR", os.path.join(ROOT, "build", "web"))
# The suite's own page with a tick that opens a box during a box (tests/web/probe/).
PROBE = os.path.join(ROOT, "build", "web-cmake", "probe")
# The page is one file: its script, WebAssembly, pictures and icon are inside it.
PAGE_FILES = {"/index.html"}


class Server:
    """http.server on 127.0.0.1, a free port, in a thread; keeps the paths asked for."""

    def __init__(self, folder=SITE):
        self.requests = []
        log = self.requests

        class Handler(http.server.SimpleHTTPRequestHandler):
            extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                              ".wasm": "application/wasm"}

            def log_message(self, *args):
                log.append(self.path)

            def end_headers(self):
                self.send_header("Cache-Control", "no-store")
                super().end_headers()

        self.httpd = http.server.ThreadingHTTPServer(
            ("127.0.0.1", 0), functools.partial(Handler, directory=folder))
        self.url = f"http://127.0.0.1:{self.httpd.server_address[1]}/"
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


def browser(scale=1.0, width=1024, height=768):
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


def wait_until(condition, timeout=5.0, what="the page"):
    end = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > end:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(0.01)


# What the page shows, read in one go.
_STATE = """
const shown = [...document.querySelectorAll('.window')].filter(w => w.style.display != 'none');
const box = [...document.querySelectorAll('dialog[open]')].pop();
const again = document.getElementById('again');
return {
  screens: shown.map(w => w.dataset.name),
  captions: shown.map(w => (w.querySelector('.title') || {}).textContent),
  box: box ? {title: box.querySelector('.title').textContent,
              text: box.querySelector('.text').innerText,
              icons: [...box.querySelectorAll('[data-icon]')].map(i => i.dataset.icon),
              focused: document.activeElement == box.querySelector('.ok')} : null,
  pageTitle: document.title,
  again: again ? again.innerText : null,
  bodyChildren: document.body.children.length,
};
"""


class PageTest(unittest.TestCase):
    """One server and one browser for the tests of a class; a fresh page for each test."""

    scale = 1.0
    site = SITE

    @classmethod
    def setUpClass(cls):
        if not os.path.exists(os.path.join(cls.site, "index.html")):
            raise unittest.SkipTest(f"no page built in {cls.site} (cmake --preset web)")
        cls.server = Server(cls.site)
        cls.driver = browser(cls.scale)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.close()

    def setUp(self):
        self.server.requests.clear()
        self.driver.get(self.server.url)
        self.wait_for(lambda s: s["box"], "the first box")

    def state(self):
        return self.driver.execute_script(_STATE)

    def wait_for(self, condition, what, timeout=5.0):
        return wait_until(lambda: (lambda s: s if condition(s) else None)(self.state()),
                          timeout, what)

    def ok(self):
        """Answers the open box with a click on its OK button, and waits for it to go."""
        box = self.driver.find_element(By.CSS_SELECTOR, "dialog[open] .ok")
        number = box.find_element(By.XPATH, "ancestor::dialog").get_attribute("data-box")
        box.click()
        wait_until(lambda: not self.driver.execute_script(
            f"return document.querySelector('dialog[data-box=\"{number}\"]')"),
            what="the box to close")

    def answer_opening(self):
        for _ in range(5):
            self.wait_for(lambda s: s["box"], "an opening box")
            self.ok()
        return self.wait_for(lambda s: s["screens"] == ["Form1"], "Form1")

    def button(self, screen, index=0):
        return self.driver.find_elements(
            By.CSS_SELECTOR, f'.window[data-name="{screen}"] button.command')[index]

    def click_through(self, screen, index=0, then=None):
        self.button(screen, index).click()
        if then:
            return self.wait_for(lambda s: s["screens"] == [then], then)
        return self.state()

    def walk_to_question(self):
        self.click_through("Form1", then="Form2")
        self.click_through("Form2", then="Form3")
        return self.click_through("Form3", then="Form4")

    def settle(self, seconds=0.1):
        time.sleep(seconds)
        return self.state()
