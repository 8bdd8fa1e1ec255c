"""The page where it cannot play and on paper: with scripts off (a file preview, a text
browser, a locked-down browser) it says, in Japanese and with the show's name, that the show
needs JavaScript, readable by a screen reader and with no control beside it; printed, the
window or box in front is whole in the middle of the sheet in its own colours; and the page
is valid HTML with a description of its own."""
import io
import os
import re
import shutil
import subprocess
import tempfile
import unittest

from page import SITE, PageTest, WebKit, browser
from texts import APP_TITLE

PAGE = os.path.join(SITE, "index.html")
# What the page says with scripts off: that the show needs JavaScript.
NEEDS_SCRIPTS = "JavaScript が必要です"


def needs_page(case):
    return unittest.skipUnless(os.path.exists(PAGE), f"no page built in {SITE}")(case)


@needs_page
class WithoutScriptsTest(unittest.TestCase):
    def test_chromium_from_disk_says_the_show_needs_javascript_to_a_screen_reader(self):
        driver = browser()
        try:
            driver.execute_cdp_cmd("Emulation.setScriptExecutionDisabled", {"value": True})
            driver.get("file://" + PAGE)
            nodes = driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
            named = [(n.get("role", {}).get("value"), n.get("name", {}).get("value", ""))
                     for n in nodes if not n.get("ignored")]
            self.assertIn(("heading", APP_TITLE), named)
            said = " ".join(name for role, name in named if role == "StaticText")
            self.assertIn(NEEDS_SCRIPTS, said)
            self.assertIn(APP_TITLE, said)
            controls = [(r, n) for r, n in named if r in ("button", "link", "dialog")]
            self.assertEqual(controls, [])
            # On the page, readable: inside the viewport, in white on the desktop's blue.
            document = driver.execute_cdp_cmd("DOM.getDocument", {})["root"]["nodeId"]
            found = driver.execute_cdp_cmd("DOM.querySelector",
                                           {"nodeId": document, "selector": "#no-script p"})
            box = driver.execute_cdp_cmd("DOM.getBoxModel", {"nodeId": found["nodeId"]})
            xs, ys = box["model"]["content"][0::2], box["model"]["content"][1::2]
            self.assertGreater(min(xs), 0)
            self.assertLess(max(xs), 1024)
            self.assertGreater(max(ys) - min(ys), 10)
        finally:
            driver.quit()

    def test_webkit_shows_the_message_and_no_control(self):
        engine = WebKit(scripts=False)
        try:
            engine.open("file://" + PAGE)
            text = engine.driver.find_element("css selector", "body").text
            self.assertIn(NEEDS_SCRIPTS, text)
            self.assertIn(APP_TITLE, text)
            self.assertNotIn("✕", text)
            self.assertNotIn("もう一度見る", text)
        finally:
            engine.quit()

    @unittest.skipUnless(shutil.which("w3m"), "no text browser (w3m)")
    def test_a_text_browser_reads_the_message_and_no_stray_control(self):
        shown = subprocess.run(["w3m", "-dump", "-T", "text/html", "-I", "UTF-8", "-O", "UTF-8",
                                PAGE], capture_output=True, text=True, check=True).stdout
        self.assertIn(APP_TITLE, shown)
        self.assertIn(NEEDS_SCRIPTS, re.sub(r"\s+", " ", shown).replace("が 必要", "が必要"))
        for stray in ("✕", "もう一度見る", "閉じる"):
            self.assertNotIn(stray, shown)


@needs_page
class ValidPageTest(unittest.TestCase):
    def setUp(self):
        with open(PAGE, encoding="utf-8") as file:
            self.html = file.read()

    def test_the_page_parses_with_no_error(self):
        import html5lib
        parser = html5lib.HTMLParser(strict=False)
        parser.parse(self.html)
        self.assertEqual(parser.errors, [])
        # No noncharacter anywhere, which a valid page cannot hold.
        self.assertIsNone(re.search("[\ufdd0-\ufdef\ufffe\uffff]", self.html))

    def test_a_description_in_japanese_names_the_show(self):
        found = re.findall(r'<meta name="description" content="([^"]+)">', self.html)
        self.assertEqual(len(found), 1)
        self.assertIn(APP_TITLE, found[0])
        self.assertRegex(found[0], "[\u3040-\u30ff]")


@unittest.skipUnless(shutil.which("pdftoppm"), "no pdftoppm (poppler-utils)")
class OnPaperTest(PageTest):
    """Printed on A4 with the browser's defaults (no background graphics asked for)."""

    def sheets(self):
        import base64
        from PIL import Image
        pdf = base64.b64decode(self.driver.execute_cdp_cmd("Page.printToPDF", {
            "paperWidth": 8.27, "paperHeight": 11.69, "printBackground": False})["data"])
        folder = tempfile.mkdtemp(prefix="ponyara-print-")
        try:
            with open(os.path.join(folder, "page.pdf"), "wb") as file:
                file.write(pdf)
            subprocess.run(["pdftoppm", "-r", "48", "-png", "page.pdf", "sheet"], cwd=folder,
                           check=True)
            return [Image.open(os.path.join(folder, name)).convert("RGB").copy()
                    for name in sorted(os.listdir(folder)) if name.endswith(".png")]
        finally:
            shutil.rmtree(folder)

    def expect_whole_in_the_middle(self, what, colour):
        sheets = self.sheets()
        self.assertEqual(len(sheets), 1, f"{what}: {len(sheets)} sheets")
        sheet = sheets[0]
        ink = sheet.point(lambda v: 255 if v < 250 else 0).convert("L").getbbox()
        self.assertIsNotNone(ink, f"{what}: a blank sheet")
        left, top, right, bottom = ink
        width, height = sheet.size
        self.assertGreater(left, 0, what)
        self.assertLess(right, width, what)
        self.assertLessEqual(abs(left - (width - right)), 3, f"{what}: {ink} on {sheet.size}")
        self.assertLessEqual(abs(top - (height - bottom)), 3, f"{what}: {ink} on {sheet.size}")
        # Its own background, not the sheet's white, over a good part of it.
        inked = sheet.crop(ink)
        share = sum(n for n, c in inked.getcolors(1 << 20)
                    if all(abs(a - b) <= 3 for a, b in zip(c, colour))) / (inked.width * inked.height)
        self.assertGreater(share, 0.2, f"{what}: {colour} on {share:.0%} of it")

    def test_a_screen_or_a_box_in_front_prints_whole_in_the_middle_in_its_colours(self):
        # The box in front, then the screen: the window's body in its grey (#f0f0f0), and
        # the strip of the box's button.
        for size in ((1920, 1080), (1366, 768)):
            with self.subTest(size=size):
                self.page.open(self.url)
                self.page.resize(*size)
                self.wait_for(lambda s: s["box"], "the first box")
                self.expect_whole_in_the_middle(f"a box at {size}", (0xf0, 0xf0, 0xf0))
                self.answer_opening()
                self.expect_whole_in_the_middle(f"Form1 at {size}", (0xf0, 0xf0, 0xf0))


if __name__ == "__main__":
    unittest.main()
