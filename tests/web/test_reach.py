"""Every window stays within the user's reach: a window dragged to the page's edge comes
back when the page gets smaller (a narrower browser, a zoom), a drag follows the one
pointer that started it, a box that leaves the page in any way is answered, and a page that
cannot start says so instead of staying empty. In each of the three engines where its
driver can do what the case does."""
import base64
import os
import shutil
import tempfile
import unittest
import zlib

import moves
import page
import texts
from page import PageTest, wait_until

GRIP = 48  # CSS pixels of a caption bar that stay inside the page across


class ReachTest(PageTest):
    def tearDown(self):
        self.page.resize(1024, 768)

    def in_reach_at_the_right_edge(self, what):
        """Waits until Form1 stands just far enough in from the right edge for its grip
        to be inside, all of its caption bar's height inside."""
        def standing():
            width, height = moves.viewport(self.page)
            left, top, right, bottom = moves.caption_rect(self.page, "Form1")
            return (abs(left - (width - GRIP)) <= 1 and 0 <= top and bottom <= height,
                    (left, top, bottom, width, height))
        try:
            wait_until(lambda: standing()[0], what=what)
        except AssertionError:
            self.fail(f"{what}: caption at {standing()[1]}")

    def test_a_window_dragged_to_the_edge_comes_back_when_the_page_gets_narrower(self):
        self.answer_opening()
        self.page.drag("Form1", 3000, 0)
        self.assertGreater(moves.rect(self.page, "Form1")[0], 600, "dragged to the right")
        self.page.resize(600, 500)
        self.in_reach_at_the_right_edge("the browser made narrower")

    def test_a_window_dragged_to_the_edge_comes_back_after_a_zoom(self):
        self.answer_opening()
        self.page.drag("Form1", 3000, 3000)
        self.assertGreater(moves.rect(self.page, "Form1")[0], 512, "dragged to the right")
        if not self.page.zoom(2):
            self.skipTest("the driver cannot zoom this engine")
        self.in_reach_at_the_right_edge("zoomed in")
        height = moves.viewport(self.page)[1]
        self.assertLessEqual(moves.caption_rect(self.page, "Form1")[3], height)

    def open_boxes(self):
        return self.page.run(
            "return [...document.querySelectorAll('dialog[open]')].map(d => d.dataset.box)")

    def test_a_box_a_script_takes_off_the_page_is_answered(self):
        for number, (how, script) in enumerate([
                ("the box removed", "document.querySelector('dialog[open]').remove()"),
                ("the page's children replaced", "document.body.replaceChildren("
                 "...[...document.body.children].filter(e => e.tagName != 'DIALOG'))")], 1):
            with self.subTest(how=how):
                wait_until(lambda: self.open_boxes() == [str(number)], what=f"box {number}")
                self.page.run(script)
                wait_until(lambda: self.open_boxes() == [str(number + 1)],
                           what=f"the box after {how}")


class TwoFingersTest(moves.PhoneTest):
    def test_a_second_finger_on_the_caption_during_a_drag_does_not_move_the_window(self):
        self.answer_opening()
        before = moves.rect(self.driver, "Form1")
        x, y = moves.visible_caption_point(self.driver, "Form1")
        first, moved = {"x": x, "y": y, "id": 0}, {"x": x + 30, "y": y + 20, "id": 0}
        second = {"x": x - 10, "y": y + 20, "id": 1}  # on the caption bar where it now is
        for kind, points in [("touchStart", [first]), ("touchMove", [moved]),
                             ("touchStart", [moved, second]),
                             # along the caption bar, then far off it
                             ("touchMove", [moved, dict(second, x=x + 10, y=y + 22)]),
                             ("touchMove", [moved, dict(second, x=x + 30, y=y + 24)]),
                             ("touchMove", [moved, dict(second, x=x + 160, y=y + 250)])]:
            self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                        {"type": kind, "touchPoints": points})
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                    {"type": "touchEnd", "touchPoints": []})
        after = moves.rect(self.driver, "Form1")
        self.assertEqual([after[0] - before[0], after[1] - before[1]], [30, 20],
                         "only the first finger moves it")


def repacked(html, change, cut=0):
    """The page with its deflated WebAssembly inflated, changed, deflated again and its last
    `cut` bytes left off."""
    at = html.index('id="webassembly">') + len('id="webassembly">')
    comma = html.index(",", at) + 1
    end = html.index("<", comma)
    wasm = change(zlib.decompress(base64.b64decode(html[comma:end])))
    packed = zlib.compress(wasm, 9)
    return html[:comma] + base64.b64encode(packed[:len(packed) - cut]).decode() + html[end:]


class StartFailureTest(PageTest):
    """Copies of the page that cannot start, served beside each other."""

    CASES = {
        # The WebAssembly's first bytes, its magic number, changed (inside its deflated
        # form, which stays whole); and the deflated form itself cut short.
        "damaged.html": lambda html: repacked(html, lambda wasm: b"\0asn" + wasm[4:]),
        "cut-short.html": lambda html: repacked(html, lambda wasm: wasm, cut=64),
        "no-webassembly.html": lambda html: html.replace(
            "<head>", "<head><script>delete globalThis.WebAssembly;</script>", 1),
        # A browser that cannot inflate what the page holds.
        "no-decompression.html": lambda html: html.replace(
            "<head>", "<head><script>delete globalThis.DecompressionStream;</script>", 1),
        # The loader of another release, keeping the WebAssembly under another name.
        "renamed.html": lambda html: (lambda at: html[:at] + html[at:].replace(
            "wasmBinaryFile", "wasmBinaryAddress"))(html.index('id="loader"')),
    }

    @classmethod
    def setUpClass(cls):
        cls.site = tempfile.mkdtemp(prefix="ponyara-start-")
        built = os.path.join(page.SITE, "index.html")
        if os.path.exists(built):
            with open(built, encoding="utf-8") as file:
                html = file.read()
            for name, damage in cls.CASES.items():
                broken = damage(html)
                assert broken != html, name
                with open(os.path.join(cls.site, name), "w", encoding="utf-8") as file:
                    file.write(broken)
            cls.page_file = next(iter(cls.CASES))
            cls.served_files = tuple(cls.CASES)
        super().setUpClass()

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        shutil.rmtree(cls.site, ignore_errors=True)

    def setUp(self):
        pass

    def test_a_page_that_cannot_start_shows_the_start_up_report(self):
        for name in self.CASES:
            with self.subTest(page=name):
                self.page.open(self.server.url + name)
                report = wait_until(lambda: self.page.run(
                    "const r = document.getElementById('report');"
                    "return r && [r.querySelector('h1').textContent,"
                    " r.querySelector('p').innerText.split('\\n')[0]]"), what="the report")
                self.assertEqual(report, [texts.START_FAILURE_TITLE, texts.START_FAILURE_LINE])
                self.assertEqual(self.state()["again"], texts.AGAIN)


def in_engine(case, engine):
    name = {"webkit": "WebKit", "firefox": "Firefox"}[engine] + case.__name__
    return type(name, (case,), {"engine": engine})


WebKitReachTest = in_engine(ReachTest, "webkit")
FirefoxReachTest = in_engine(ReachTest, "firefox")
WebKitStartFailureTest = in_engine(StartFailureTest, "webkit")
FirefoxStartFailureTest = in_engine(StartFailureTest, "firefox")

if __name__ == "__main__":
    unittest.main()
