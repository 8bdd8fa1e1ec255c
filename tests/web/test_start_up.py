"""The page's first box is open as soon as the page is read, before the program has
started, and the program takes it over: what is pressed on it meanwhile is answered as if
it came after. Copies of the page whose WebAssembly is held back until the case lets it
go, served beside each other, in each of the three engines."""
import html.parser
import os
import shutil
import tempfile
import unittest

import page
import webpage
import texts
from page import PageTest, wait_until

# Before any script of the page: every compile and instantiate waits for ponyaraGo().
HOLD = """<script>
(() => {
  const held = new Promise(go => { globalThis.ponyaraGo = go; });
  for (const name of ["compile", "compileStreaming", "instantiate"]) {
    const original = WebAssembly[name];
    WebAssembly[name] = function(...args) { return held.then(() => original.apply(this, args)); };
  }
})();
</script>"""

# Whether the program has started: it names the page's events only once it runs.
STARTED = "return document.documentElement.hasAttribute('data-waiting')"

OPEN_BOXES = f"return [...document.querySelectorAll('{webpage.OPEN_BOX}')].map(b => [b.dataset.box, b.querySelector('.title').textContent])"


class StartUpTest(PageTest):
    page_file = "held.html"
    served_files = ("held.html",)

    @classmethod
    def setUpClass(cls):
        cls.site = tempfile.mkdtemp(prefix="ponyara-start-up-")
        built = os.path.join(page.SITE, "index.html")
        if os.path.exists(built):
            with open(built, encoding="utf-8") as file:
                html = file.read()
            with open(os.path.join(cls.site, cls.page_file), "w", encoding="utf-8") as file:
                file.write(html.replace("<head>", "<head>" + HOLD, 1))
        super().setUpClass()

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        shutil.rmtree(cls.site, ignore_errors=True)

    def go(self):
        self.page.run("ponyaraGo()")

    def test_the_first_box_is_open_before_the_program_starts(self):
        state = self.state()
        self.assertEqual(state["box"], {"title": texts.TIME_SIGNAL, "text": texts.BEEP,
                                        "icons": [], "focused": True})
        self.assertEqual(state["screens"], [])
        self.assertFalse(self.page.run(STARTED), "the program runs though held back")
        self.go()
        self.settle()
        # Taken over, not opened again: one box, the first.
        self.assertEqual(self.page.run(OPEN_BOXES), [["1", texts.TIME_SIGNAL]])

    def test_a_click_on_its_ok_before_the_start_is_answered_after_it(self):
        self.page.click("dialog[open] .ok")
        self.assertFalse(self.page.run(STARTED))
        self.assertEqual(self.state()["box"]["text"], texts.BEEP, "closed before the program ran")
        self.go()
        # The second beep box is open, the first answered once.
        wait_until(lambda: self.page.run(OPEN_BOXES) == [["2", texts.TIME_SIGNAL]],
                   what="the second box")
        self.assertEqual(self.settle()["box"]["text"], texts.BEEP)
        self.assertEqual(self.page.run(OPEN_BOXES), [["2", texts.TIME_SIGNAL]])

    def test_keys_before_the_start_are_the_programs_after_it(self):
        # Enter presses the focused OK, as it does once the program runs; each key once.
        self.page.press("Enter")
        self.page.press("Enter")
        self.assertFalse(self.page.run(STARTED))
        self.go()
        wait_until(lambda: self.page.run(OPEN_BOXES) == [["3", texts.TIME_SIGNAL]],
                   what="the third box")
        self.assertEqual(self.settle()["box"]["text"], texts.BEEP)
        self.assertEqual(self.page.run(OPEN_BOXES), [["3", texts.TIME_SIGNAL]])


class ScriptsBeforeTheBox(html.parser.HTMLParser):
    """The scripts of a page in the order it is read, each as (runs, its text): a script
    of no type or a JavaScript type runs, one kept as text does not."""

    def __init__(self):
        super().__init__()
        self.scripts, self.reading = [], None

    def handle_starttag(self, tag, attrs):
        if tag == "script":
            kind = dict(attrs).get("type", "")
            self.reading = [kind in ("", "text/javascript", "module"), ""]

    def handle_data(self, data):
        if self.reading is not None:
            self.reading[1] += data

    def handle_endtag(self, tag):
        if tag == "script" and self.reading is not None:
            self.scripts.append(tuple(self.reading))
            self.reading = None


class BeforeTheFirstBoxTest(unittest.TestCase):
    """Nothing of the start-up is run before the first box is open: the browser paints it
    in the first frame it can, as it would the same box in a page without scripts."""

    def test_only_the_templates_are_made_before_the_first_box(self):
        with open(os.path.join(page.SITE, "index.html"), encoding="utf-8") as file:
            reader = ScriptsBeforeTheBox()
            reader.feed(file.read())
        run = [text for runs, text in reader.scripts if runs]
        box = next(i for i, text in enumerate(run) if "ponyaraFirstBox =" in text)
        self.assertEqual(box, 1, "scripts run before the first box")
        self.assertIn('getElementById("templates")', run[0])


def in_engine(case, engine):
    name = {"webkit": "WebKit", "firefox": "Firefox"}[engine] + case.__name__
    return type(name, (case,), {"engine": engine})


WebKitStartUpTest = in_engine(StartUpTest, "webkit")
FirefoxStartUpTest = in_engine(StartUpTest, "firefox")

if __name__ == "__main__":
    unittest.main()
