"""More of the user's moves on the page, beside page.py's: where a screen stands, drags by
mouse and by finger, a held key, a phone-sized browser, and the accessibility checker.
"""
import os
import subprocess
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import page
from page import webpage

AXE = os.path.join(os.path.dirname(__file__), "axe")


def element_rect(driver, selector):
    """[left, top, right, bottom] of the element `selector` selects, in CSS pixels."""
    return driver.execute_script(
        "const r = document.querySelector(arguments[0]).getBoundingClientRect();"
        "return [r.left, r.top, r.right, r.bottom];", selector)


def rect(driver, screen):
    """[left, top, right, bottom] of a screen's frame, in CSS pixels."""
    return element_rect(driver, webpage.window(screen))


def caption_rect(driver, screen):
    return element_rect(driver, webpage.caption_bar(screen))


def viewport(driver):
    return driver.execute_script(
        "return [document.documentElement.clientWidth, document.documentElement.clientHeight]")


def visible_caption_point(driver, screen):
    """A point of the screen's caption bar inside the page, away from its close button."""
    left, top, right, bottom = caption_rect(driver, screen)
    width, height = viewport(driver)
    visible_left, visible_right = max(left, 0), min(right - 40, width)
    return (visible_left + visible_right) / 2, (max(top, 0) + min(bottom, height)) / 2


def drag(driver, screen, dx, dy, steps=4):
    """A mouse drag of the screen by its caption bar, from a point of it inside the page, by
    (dx, dy). Chromium's own input goes past the page's edges, as a real mouse does while
    the caption holds it; WebDriver's pointer stops at them."""
    x, y = visible_caption_point(driver, screen)
    path = [(x + dx * step / steps, y + dy * step / steps) for step in range(steps + 1)]
    if driver.capabilities.get("browserName") in ("chrome", "chromium"):
        kinds = ["mousePressed"] + ["mouseMoved"] * steps + ["mouseReleased"]
        for kind, (px, py) in zip(kinds, path + path[-1:]):
            driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
                "type": kind, "x": px, "y": py, "button": "left", "clickCount": 1,
                "buttons": 0 if kind == "mouseReleased" else 1})
        return
    width, height = viewport(driver)
    pointer = ActionChains(driver)
    for step, (px, py) in enumerate(path):
        pointer.w3c_actions.pointer_action.move_to_location(
            int(min(max(px, 0), width - 1)), int(min(max(py, 0), height - 1)))
        if step == 0:
            pointer.w3c_actions.pointer_action.pointer_down()
    pointer.w3c_actions.pointer_action.pointer_up()
    pointer.perform()


# The keys a held key can be, as Chromium's input pipeline takes them: the DOM's name, the
# key's place, its Windows key code and the character it types.
HELD_KEYS = {Keys.ENTER: ("Enter", "Enter", 13, "\r"), Keys.SPACE: (" ", "Space", 32, " ")}


def hold(driver, key, repeats=20):
    """A key held down in Chromium: its press, the auto-repeats a held key makes and its
    release, each through the browser's own input pipeline (as a keyboard's come), to
    whatever has the focus when it comes."""
    name, code, vk, text = HELD_KEYS[key]
    def send(kind, repeat=False):
        event = {"type": kind, "key": name, "code": code, "windowsVirtualKeyCode": vk,
                 "nativeVirtualKeyCode": vk, "autoRepeat": repeat}
        if kind == "keyDown":
            event["text"] = event["unmodifiedText"] = text
        driver.execute_cdp_cmd("Input.dispatchKeyEvent", event)
    send("keyDown")
    for _ in range(repeats):
        send("keyDown", repeat=True)
    send("keyUp")


def phone(width=360, height=640):
    """Chromium as a phone: a touch screen of width x height CSS pixels at pixel ratio 2."""
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ("--headless", "--disable-gpu", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update"):
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    options.add_experimental_option("mobileEmulation", {
        "deviceMetrics": {"width": width, "height": height, "pixelRatio": 2.0, "touch": True}})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def touch(driver, points):
    """A finger put down at the first point, moved through the others, and lifted."""
    kinds = ["touchStart"] + ["touchMove"] * (len(points) - 1)
    for kind, (x, y) in zip(kinds, points):
        driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
            "type": kind, "touchPoints": [{"x": x, "y": y}]})
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})


def centre(driver, element):
    return driver.execute_script(
        "const r = arguments[0].getBoundingClientRect();"
        "return [r.x + r.width / 2, r.y + r.height / 2];", element)


def needs_devtools(driver):
    """Skips a test class that needs Chromium's DevTools protocol in another engine."""
    if driver.capabilities.get("browserName") not in ("chrome", "chromium"):
        raise unittest.SkipTest("needs the DevTools protocol")


def play_to_the_end(test):
    """The opening, a whole day, then no to the end line."""
    test.answer_opening()
    test.walk_to_question()
    test.click_through("Form4", 0)
    test.answer_opening()
    test.walk_to_question()
    test.click_through("Form4", 1)
    for _ in range(3):  # the warning, the apology, the credits
        test.wait_for(lambda s: s["box"], "a box", timeout=6)
        test.ok()
    test.wait_for(lambda s: s["again"], "the end line")


def axe_script():
    """axe-core's script, installed from the lock file (by script/test, else on first use)."""
    script = os.path.join(AXE, "node_modules", "axe-core", "axe.min.js")
    if not os.path.exists(script):
        subprocess.run(["npm", "ci", "--no-audit", "--no-fund"], cwd=AXE, check=True,
                       stdout=subprocess.DEVNULL)
    with open(script, encoding="utf-8") as file:
        return file.read()


class PhoneTest(page.PageTest):
    """page.PageTest in a phone-sized touch browser."""

    @classmethod
    def setUpClass(cls):
        if not os.path.exists(os.path.join(cls.site, "index.html")):
            raise unittest.SkipTest(f"no page built in {cls.site}")
        cls.server = page.Server(cls.site, files=(cls.page_file,))
        cls.page = page.SeleniumEngine(phone())
        cls.driver = cls.page.driver
        cls.url = cls.server.url + cls.page_file
