"""The boxes' alert sounds, recorded by wrapping the page's Web Audio before it loads."""
import moves
from page import PageTest

# Every tone the page starts, with the box open at that moment, and how many keys and
# pointers went down on the page.
RECORDER = """
window.__tones = [];
window.__downs = 0;
for (const kind of ['keydown', 'pointerdown', 'mousedown'])
  addEventListener(kind, () => ++window.__downs, true);
const start = OscillatorNode.prototype.start;
OscillatorNode.prototype.start = function (...args) {
  const box = [...document.querySelectorAll('dialog[open]')].pop();
  window.__tones.push({box: box ? +box.dataset.box : null, wave: this.type,
                       frequency: this.frequency.value, state: this.context.state});
  return start.apply(this, args);
};
"""


def kind(tones):
    """The kind of alert a box's tones make."""
    waves = {tone["wave"] for tone in tones}
    if waves == {"sine"} and len(tones) >= 2:
        return "chime"
    if waves == {"square"} and max(t["frequency"] for t in tones) < 400:
        return "low buzz"
    if waves == {"triangle"} and len(tones) == 1:
        return "ding"
    return f"unknown {tones}"


class SoundTest(PageTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        moves.needs_devtools(cls.driver)
        cls.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                   {"source": RECORDER})

    def tones(self):
        return self.driver.execute_script("return window.__tones")

    def by_box(self):
        boxes = {}
        for tone in self.tones():
            boxes.setdefault(tone["box"], []).append(tone)
        return {box: kind(tones) for box, tones in boxes.items()}

    def test_each_box_after_the_first_click_sounds_its_kind(self):
        moves.play_to_the_end(self)
        # The first box opens before any click, so the browser may keep it silent.
        heard = {box: sound for box, sound in self.by_box().items() if box != 1}
        # Boxes 2-4 and 7-9: the time signal (no icon); 5 and 10: the theme; 11-13: the
        # warning, the apology and the credits.
        signal, theme = "ding", "chime"
        self.assertEqual(heard, {2: signal, 3: signal, 4: signal, 5: theme, 6: signal,
                                 7: signal, 8: signal, 9: signal, 10: theme,
                                 11: "low buzz", 12: "chime", 13: "chime"})

    def test_a_click_with_no_pointer_lets_the_next_box_sound(self):
        click = "document.querySelector('dialog[open] .ok').click()"
        ways = {
            # A screen reader's or voice control's click: the user's act, as the browser
            # counts it, with no key or pointer before it.
            "assistive technology": lambda: self.driver.execute_cdp_cmd(
                "Runtime.evaluate", {"expression": click, "userGesture": True}),
            # A click the browser does not count as the user's: the page still hears it.
            "script": lambda: self.driver.execute_script(click),
        }
        for way, answer in ways.items():
            with self.subTest(way=way):
                self.setUp()  # a fresh page, not yet acted on
                answer()
                self.wait_for(lambda s: s["box"] and self.by_box().get(2), "the second box")
                self.assertEqual(self.by_box(), {2: "ding"})
                self.assertEqual(self.driver.execute_script("return window.__downs"), 0)
